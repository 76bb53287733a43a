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
// The order here is the order on screen, and the size must match m_fields, which is walked with
// the same index.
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
    : TabBody(parent), m_fields(draft) {
    auto* section = new Section(QStringLiteral("server-cog"), QStringLiteral(" DHCP-pool"), this);
    auto* grid = new FieldGrid(section);
    for (const auto& pool : kPoolFields) {
        const QString placeholder = pool.maskPlaceholder
                                        ? qtText(placeholders.mask)
                                        : QString::fromLatin1(inspector::kFallbackIpPlaceholder);
        grid->add(m_fields.text(new Ipv4Field(QString::fromUtf8(pool.label), placeholder, grid),
                                inspector::serverScopeField(pool.member, m_poolSize)));
    }
    section->add(grid);
    bodyColumn(this)->addWidget(section);
    refresh(context);
}

void DhcpRoleTab::refresh(const InspectorContext& context) {
    if (context.settings != nullptr)
        m_poolSize = context.settings->dhcpPoolSize();
    m_fields.refresh();
}

} // namespace zyp::app
