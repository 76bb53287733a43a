#include "inspector/router_dhcp_tab.h"

#include "inspector/draft_holder.h"
#include "widgets/fields.h"

#include <QVBoxLayout>

namespace zyp::app {

RouterDhcpTab::RouterDhcpTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft), m_fields(draft) {
    auto* column = bodyColumn(this);
    auto* section = new Section(QStringLiteral("server-cog"), QStringLiteral(" DHCP-server"), this);
    section->add(m_fields.flag(
        new CheckField(QStringLiteral("Deze DHCP-server is actief voor dit netwerksegment"),
                       section),
        inspector::routerDhcpField()));

    using inspector::ScopeMember;
    const std::pair<ScopeMember, QString> members[] = {
        {ScopeMember::StartIp, QStringLiteral("Start IP-reeks")},
        {ScopeMember::EndIp, QStringLiteral("Eind IP-reeks")},
        {ScopeMember::Gateway, QStringLiteral("Gateway (voor clients)")},
        {ScopeMember::Dns, QStringLiteral("DNS1 (voor clients)")},
        {ScopeMember::Dns2, QStringLiteral("DNS2 (voor clients, optioneel)")}};
    m_scope = new FieldGrid(section);
    for (const auto& [member, label] : members)
        m_scope->add(m_fields.text(new Ipv4Field(label, QStringLiteral("192.168.1.10"), m_scope),
                                   inspector::routerScopeField(member)));
    section->add(m_scope);
    column->addWidget(section);

    refresh(context);
}

void RouterDhcpTab::refresh(const InspectorContext&) {
    m_fields.refresh();
    // Hidden, not cleared: ticking the box again shows the range typed before.
    m_scope->setVisible(inspector::routerDhcpField().read(m_draft.draft()));
}

} // namespace zyp::app
