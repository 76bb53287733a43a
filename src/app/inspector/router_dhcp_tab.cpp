#include "inspector/router_dhcp_tab.h"

#include "inspector/draft_holder.h"
#include "widgets/fields.h"

#include <QVBoxLayout>

namespace zyp::app {

RouterDhcpTab::RouterDhcpTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* column = bodyColumn(this);
    auto* section = new Section(QStringLiteral("server-cog"), QStringLiteral(" DHCP-server"), this);
    m_enabled = new CheckField(QStringLiteral("Deze DHCP-server is actief voor dit netwerksegment"),
                               section);
    connect(m_enabled, &CheckField::toggled, this, [this](bool on) {
        m_draft.update(inspector::withRouterDhcpEnabled(m_draft.draft(), on));
    });
    section->add(m_enabled);

    using inspector::ScopeMember;
    const std::pair<ScopeMember, QString> members[] = {
        {ScopeMember::StartIp, QStringLiteral("Start IP-reeks")},
        {ScopeMember::EndIp, QStringLiteral("Eind IP-reeks")},
        {ScopeMember::Gateway, QStringLiteral("Gateway (voor clients)")},
        {ScopeMember::Dns, QStringLiteral("DNS1 (voor clients)")},
        {ScopeMember::Dns2, QStringLiteral("DNS2 (voor clients, optioneel)")}};
    m_scope = new FieldGrid(section);
    for (const auto& [member, label] : members) {
        auto* field = new Ipv4Field(label, QStringLiteral("192.168.1.10"), m_scope);
        // Captured by name: clang 14 cannot capture a structured binding.
        connect(field, &TextField::edited, this, [this, scopeMember = member](const QString& text) {
            m_draft.update(
                inspector::withRouterScopeMember(m_draft.draft(), scopeMember, text.toStdString()));
        });
        m_scope->add(field);
        m_fields.emplace_back(member, field);
    }
    section->add(m_scope);
    column->addWidget(section);

    refresh(context);
}

void RouterDhcpTab::refresh(const InspectorContext&) {
    const inspector::Draft& draft = m_draft.draft();
    const auto& roles = draft.config.serverRoles;
    const bool enabled = roles && roles->dhcpEnabled.value_or(false);
    m_enabled->setChecked(enabled);
    // Hidden, not cleared: ticking the box again shows the range typed before.
    m_scope->setVisible(enabled);
    for (const auto& [member, field] : m_fields)
        field->setText(QString::fromStdString(inspector::scopeMemberText(draft, member)));
}

} // namespace zyp::app
