#include "editor/settings_form.h"
#include "host/qt_text.h"
#include "settings/settings_pages.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

SimulationSettingsPage::SimulationSettingsPage(Store store, QWidget* parent)
    : SettingsPage(std::move(store), parent) {
    // Joins a check box to one boolean setting: ticking the labels box stores
    // showCableInterfaceLabels as true and nothing else. The lambda keeps only the pointer `key`,
    // so callers must pass text that lives as long as the page, as the string literals below do.
    const auto storeFlag = [this](CheckField* box, const char* key) {
        connect(box, &CheckField::toggled, this, [this, key](bool on) {
            this->store({{key, on}});
        });
    };
    rows()->addWidget(settingsSubheading(QStringLiteral("Weergave op canvas"), {}, this));
    m_labels = new CheckField(
        QStringLiteral("Permanent interface-labels tonen bij kabels (bijv. eth0, Fa0/1)"), this);
    storeFlag(m_labels, "showCableInterfaceLabels");
    rows()->addWidget(m_labels);

    m_speed = new ChoiceField(QStringLiteral("Pakket-animatiesnelheid"), this);
    m_speed->setObjectName(QStringLiteral("settingsAnimationSpeed"));
    m_speed->setMaximumWidth(320);
    // Pairs of shown text and stored value, in that order; the value is what comes back in
    // `chosen` and is stored as a string.
    std::vector<std::pair<QString, QString>> speeds;
    for (const auto& choice : editor::animationSpeedChoices())
        speeds.emplace_back(qtText(choice.text), qtText(choice.value));
    m_speed->setChoices(speeds);
    connect(m_speed, &ChoiceField::chosen, this, [this](const QString& speed) {
        this->store({{"packetAnimationSpeed", speed.toStdString()}});
    });
    rows()->addWidget(m_speed);

    m_warnings = new CheckField(
        QStringLiteral("Toon netwerkwaarschuwingen en IP-conflicten op canvas"), this);
    storeFlag(m_warnings, "showNetworkWarnings");
    rows()->addWidget(m_warnings);
    rows()->addWidget(hint(
        QStringLiteral("Schakel uit om visuele conflictindicatoren te verbergen voor studenten."),
        this));

    rows()->addWidget(settingsSubheading(QStringLiteral("Kabelgedrag"), {}, this));
    m_autoMdix =
        new CheckField(QStringLiteral("Automatische kabeltype-selectie (Auto-MDIX)"), this);
    storeFlag(m_autoMdix, "autoMdix");
    rows()->addWidget(m_autoMdix);
    // Starts empty because the wording depends on the setting; refresh() fills it in.
    m_autoMdixHint = hint(QString(), this);
    rows()->addWidget(m_autoMdixHint);
}

void SimulationSettingsPage::refresh(const model::GlobalSettings& settings) {
    m_labels->setChecked(settings.showCableInterfaceLabels());
    m_speed->setValue(qtText(settings.packetAnimationSpeed()));
    m_warnings->setChecked(settings.showNetworkWarnings());
    m_autoMdix->setChecked(settings.autoMdix());
    const auto mdixHint = qtText(editor::autoMdixHint(settings.autoMdix()));
    // The text is set only when it differs, which spares the label a new layout on refreshes that
    // leave this setting alone.
    if (m_autoMdixHint->text() != mdixHint)
        m_autoMdixHint->setText(mdixHint);
}

} // namespace zyp::app
