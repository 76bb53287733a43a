#include "inspector/device_pages/router_page.h"

#include "inspector/device_pages/page_frame.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

RouterPage::RouterPage(const model::Device& device, editor::Workspace& workspace,
                       editor::Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_deviceId(device.id),
      m_label(QString::fromStdString(device.label)) {
    model::DhcpScope opened;
    if (const model::DhcpScope* scope = model::dhcpScopeOf(device))
        opened = *scope;
    auto* column = pageColumn(this, TitleLook::Cyan, QStringLiteral("server-cog"),
                              QStringLiteral("RouterOS Web Management"),
                              QStringLiteral("Gateway & DHCP-server: %1").arg(m_label));

    auto* fields = new FieldGrid(this);
    m_lanAddress = new Ipv4Field(QStringLiteral("LAN IP-adres (gateway)"), {}, fields);
    m_lanAddress->setText(QString::fromStdString(model::textOf(device.config.ipAddress)));
    m_startIp = new Ipv4Field(QStringLiteral("DHCP start IP-reeks"), {}, fields);
    m_startIp->setText(QString::fromStdString(model::textOf(opened.startIp)));
    m_endIp = new Ipv4Field(QStringLiteral("DHCP eind IP-reeks"), {}, fields);
    m_endIp->setText(QString::fromStdString(model::textOf(opened.endIp)));
    fields->add(m_lanAddress);
    fields->add(m_startIp);
    fields->add(m_endIp);
    column->addWidget(fields);

    column->addWidget(hint(
        QStringLiteral("Apparaten op het LAN die dit IP als gateway hebben, kunnen hiermee ook "
                       "buiten hun eigen subnet komen (NAT), bijvoorbeeld naar de "
                       "internetaansluiting op de WAN-poort."),
        this));

    auto* saveButton = pageSaveButton(QStringLiteral(" Wijzigingen opslaan"), this);
    connect(saveButton, &QPushButton::clicked, this, &RouterPage::save);
    column->addWidget(saveButton);
    m_confirmation = new SaveConfirmation(scheduler, this);
    column->addWidget(m_confirmation);
}

void RouterPage::save() {
    // The rest of the scope as it is now, not as it was when the page opened: a DNS server or
    // mask saved in the router's window meanwhile must not be undone by this page.
    model::DhcpScope current;
    if (const auto* device = model::deviceById(m_workspace.live(), m_deviceId))
        if (const model::DhcpScope* scope = model::dhcpScopeOf(*device))
            current = *scope;
    const std::string lan = m_lanAddress->text().toStdString();
    model::DhcpScope scope;
    scope.startIp = m_startIp->text().toStdString();
    scope.endIp = m_endIp->text().toStdString();
    scope.gateway = lan;
    const std::string& dns = model::textOf(current.dns);
    scope.dns = dns.empty() ? lan : dns;
    scope.dns2 = current.dns2;
    scope.subnetMask = current.subnetMask;
    scope.kept = current.kept; // members this program does not know survive the save
    m_workspace.applyRouterLan(m_deviceId, lan, std::move(scope));
    m_confirmation->showFor(QStringLiteral(" Instellingen opgeslagen op %1").arg(m_label));
}

} // namespace zyp::app
