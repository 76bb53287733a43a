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
      m_label(QString::fromStdString(device.label)), m_draft(inspector::draftFrom(device)),
      m_fields(m_draft) {
    using inspector::ScopeMember;
    auto* column = pageColumn(this, TitleLook::Cyan, QStringLiteral("server-cog"),
                              QStringLiteral("RouterOS Web Management"),
                              QStringLiteral("Gateway & DHCP-server: %1").arg(m_label));

    auto* fields = new FieldGrid(this);
    fields->add(m_fields.text(new Ipv4Field(QStringLiteral("LAN IP-adres (gateway)"), {}, fields),
                              inspector::configField(&model::DeviceConfig::ipAddress)));
    fields->add(m_fields.text(new Ipv4Field(QStringLiteral("DHCP start IP-reeks"), {}, fields),
                              inspector::routerScopeField(ScopeMember::StartIp)));
    fields->add(m_fields.text(new Ipv4Field(QStringLiteral("DHCP eind IP-reeks"), {}, fields),
                              inspector::routerScopeField(ScopeMember::EndIp)));
    m_fields.refresh();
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
    // Merged with the router as it is now: a DNS server or mask saved in the router's window
    // meanwhile must not be undone by this page.
    if (const auto* current = model::deviceById(m_workspace.live(), m_deviceId))
        m_workspace.replaceDevice(
            inspector::savedDevice(*current, m_draft.draft(), inspector::SaveForm::RouterPage));
    m_confirmation->showFor(QStringLiteral(" Instellingen opgeslagen op %1").arg(m_label));
}

} // namespace zyp::app
