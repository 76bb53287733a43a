#include "editor/settings_form.h"
#include "host/qt_text.h"
#include "settings/number_field.h"
#include "settings/settings_pages.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

PowerSettingsPage::PowerSettingsPage(Store store, QWidget* parent)
    : SettingsPage(std::move(store), parent) {
    rows()->addWidget(
        settingsSubheading(QStringLiteral("Power Management"), QStringLiteral("power"), this));
    m_power = new OptionRow({{QStringLiteral("Aan"), QStringLiteral("on")},
                             {QStringLiteral("Uit"), QStringLiteral("off")}});
    connect(m_power, &OptionRow::chosen, this, [this](const QString& state) {
        // The state is stored as the string itself, "on" or "off", so the option values here are
        // also the stored values. Changing them would change what refresh() has to match.
        this->store({{"defaultPowerState", state.toStdString()}});
    });
    rows()->addWidget(
        labelledRow(QStringLiteral("Beginstatus van nieuw geplaatste apparaten"), m_power, this));

    // The arrows stay between 0 and 10 seconds. Typed text does not pass through those bounds in
    // the field.
    m_bootTime = new NumberField(QStringLiteral("Opstarttijd (seconden)"), 0, 10, this);
    m_bootTime->setObjectName(QStringLiteral("settingsBootTime"));
    m_bootTime->setMaximumWidth(220);
    connect(m_bootTime, &NumberField::edited, this, [this](const QString& text) {
        // Boot time has its own conversion, typedBootTime, where the other number fields use
        // typedNumber. Keep that difference when copying this handler.
        this->store(
            {{"bootTimeSeconds", editor::storedNumber(editor::typedBootTime(text.toStdString()))}});
    });
    rows()->addWidget(m_bootTime);
    rows()->addWidget(hint(QStringLiteral("Hoe lang een apparaat na het inschakelen in de "
                                          "tussenstand \"Opstarten…\" blijft, voordat het "
                                          "daadwerkelijk \"Aan\" wordt en weer netwerkverkeer "
                                          "verwerkt."),
                           this));
}

void PowerSettingsPage::refresh(const model::GlobalSettings& settings) {
    m_power->setValue(qtText(settings.defaultPowerState()));
    m_bootTime->setValue(settings.bootTimeSeconds());
}

} // namespace zyp::app
