#include "inspector/dhcp_role_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

using inspector::ScopeMember;

struct PoolField {
    const char* label;
    ScopeMember member;
    bool maskPlaceholder;
};
constexpr std::array<PoolField, 6> kPoolFields{{
    {"Start IP-reeks", ScopeMember::StartIp, false},
    {"Eind IP-reeks", ScopeMember::EndIp, false},
    {"Subnetmasker (voor clients)", ScopeMember::SubnetMask, true},
    {"Gateway (voor clients)", ScopeMember::Gateway, false},
    {"DNS1 (voor clients)", ScopeMember::Dns, false},
    {"DNS2 (voor clients, optioneel)", ScopeMember::Dns2, false},
}};

} // namespace

DhcpRoleTab::DhcpRoleTab(const InspectorContext& context,
                         const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                         QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* section = new Section(QStringLiteral("server-cog"), QStringLiteral(" DHCP-pool"), this);
    auto* grid = new FieldGrid(section);
    for (std::size_t i = 0; i < kPoolFields.size(); ++i) {
        const auto& pool = kPoolFields[i];
        const QString placeholder = pool.maskPlaceholder
                                        ? qtText(placeholders.mask)
                                        : QString::fromLatin1(inspector::kFallbackIpPlaceholder);
        m_fields[i] = new Ipv4Field(QString::fromUtf8(pool.label), placeholder, grid);
        const auto member = pool.member;
        connect(m_fields[i], &TextField::edited, this, [this, member](const QString& text) {
            if (member == ScopeMember::StartIp)
                m_draft.update(
                    inspector::withDhcpStart(m_draft.draft(), text.toStdString(), m_poolSize));
            else
                m_draft.update(
                    inspector::withServerScopeMember(m_draft.draft(), member, text.toStdString()));
        });
        grid->add(m_fields[i]);
    }
    section->add(grid);
    bodyColumn(this)->addWidget(section);
    refresh(context);
}

void DhcpRoleTab::refresh(const InspectorContext& context) {
    if (context.settings != nullptr)
        m_poolSize = context.settings->dhcpPoolSize();
    const auto& draft = m_draft.draft();
    for (std::size_t i = 0; i < kPoolFields.size(); ++i) {
        const auto member = kPoolFields[i].member;
        // The mask falls back to the server's own without writing it into the scope.
        const auto text = member == ScopeMember::SubnetMask
                              ? inspector::shownDhcpMask(draft)
                              : inspector::scopeMemberText(draft, member);
        m_fields[i]->setText(qtText(text));
    }
}

} // namespace zyp::app
