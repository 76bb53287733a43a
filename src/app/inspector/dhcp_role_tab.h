#pragma once

#include "inspector/server_roles.h"
#include "inspector/tab_body.h"

#include <array>

namespace zyp::app {

class DraftHolder;
class Ipv4Field;

// The server's DHCP pool. Typing a start fills in the end of a pool of the configured size; the
// end may then be changed freely.
class DhcpRoleTab : public TabBody {
    Q_OBJECT
public:
    DhcpRoleTab(const InspectorContext& context, const inspector::IpPlaceholders& placeholders,
                DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftHolder& m_draft;
    double m_poolSize = 50;
    std::array<Ipv4Field*, 6> m_fields{};
};

} // namespace zyp::app
