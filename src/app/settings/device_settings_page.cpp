#include "editor/settings_form.h"
#include "host/qt_text.h"
#include "settings/number_field.h"
#include "settings/settings_pages.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

DeviceSettingsPage::DeviceSettingsPage(Store store, QWidget* parent)
    : SettingsPage(std::move(store), parent) {
    rows()->addWidget(settingsSubheading(QStringLiteral("Webserver-inhoud"), {}, this));
    m_html = new TextArea(QStringLiteral("Standaard HTML-inhoud voor nieuwe Webservers"), 10, this);
    m_html->setObjectName(QStringLiteral("settingsWebHtml"));
    connect(m_html, &TextArea::edited, this, [this](const QString& text) {
        // Inside this constructor the plain name store means the callback parameter, which has
        // already been moved into the base class. Writing this-> reaches the page's own store()
        // instead.
        this->store({{"defaultWebHtml", text.toStdString()}});
    });
    rows()->addWidget(m_html);
    rows()->addWidget(hint(QStringLiteral("Geldt alleen voor Webservers die je hierna vanuit de "
                                          "toolbox plaatst. Al geplaatste servers blijven "
                                          "ongewijzigd."),
                           this));

    rows()->addWidget(settingsSubheading(QStringLiteral("DHCP"), {}, this));
    // The bounds 1 and 254 limit what the arrows step to. Typed text is passed on as it stands, so
    // a typed 300 still reaches the conversion in the edited handler below.
    m_poolSize = new NumberField(QStringLiteral("Standaard DHCP Pool-grootte (aantal clients)"), 1,
                                 254, this);
    m_poolSize->setObjectName(QStringLiteral("settingsPoolSize"));
    m_poolSize->setMaximumWidth(320);
    connect(m_poolSize, &NumberField::edited, this, [this](const QString& text) {
        this->store(
            {{"dhcpPoolSize", editor::storedNumber(editor::typedNumber(text.toStdString()))}});
    });
    rows()->addWidget(m_poolSize);
    // The start address counts as a client itself, so the example in this text is 100 + 50 - 1 =
    // 149, not 150.
    rows()->addWidget(hint(
        QStringLiteral("Vult een student bij een DHCP-server een Start-IP in, dan wordt het "
                       "Eind-IP automatisch berekend op basis van deze pool-grootte (bijv. .100 + "
                       "50 clients -> .149)."),
        this));

    rows()->addWidget(
        settingsSubheading(QStringLiteral("Firewall"), QStringLiteral("shield"), this));
    m_firewall = new OptionRow({{QStringLiteral("Aan"), QStringLiteral("on")},
                                {QStringLiteral("Uit"), QStringLiteral("off")}});
    connect(m_firewall, &OptionRow::chosen, this, [this](const QString& state) {
        // The setting is a boolean while the row works with the strings "on" and "off". Comparing
        // with "on" means that another string would store false.
        this->store({{"defaultFirewallEnabled", state == QStringLiteral("on")}});
    });
    rows()->addWidget(labelledRow(QStringLiteral("Standaard Firewall-status voor nieuwe servers"),
                                  m_firewall, this));
    rows()->addWidget(hint(
        QStringLiteral("Staat de firewall van een nieuw geplaatste server AAN, dan blokkeert deze "
                       "standaard al het inkomende verkeer totdat je zelf een \"Toestaan\"-regel "
                       "toevoegt op het Firewall-tabblad van die server."),
        this));
}

void DeviceSettingsPage::refresh(const model::GlobalSettings& settings) {
    m_html->setText(qtText(settings.defaultWebHtml()));
    m_poolSize->setValue(settings.dhcpPoolSize());
    // The reverse of the mapping in the chosen handler; both must use the same two strings as the
    // options of the row.
    m_firewall->setValue(settings.defaultFirewallEnabled() ? QStringLiteral("on")
                                                           : QStringLiteral("off"));
}

} // namespace zyp::app
