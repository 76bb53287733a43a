#include "inspector/tab_body.h"

namespace zyp::app {

namespace {

// A tab whose content this window does not have yet.
class EmptyTabBody : public TabBody {
public:
    using TabBody::TabBody;
    void refresh(const InspectorContext&) override {}
};

} // namespace

TabBody* createTabBody(inspector::TabKey key, const InspectorContext& context,
                       const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                       QWidget* parent) {
    using inspector::TabKey;
    (void)context;
    (void)placeholders;
    (void)draft;
    switch (key) {
    // Network, server Algemeen and the role tabs.
    case TabKey::Network:
    case TabKey::RoleWeb:
    case TabKey::RoleDns:
    case TabKey::RoleDhcp:
    case TabKey::RoleFile:
        break;

    // Firewall, switch and consumer router tabs.
    case TabKey::Firewall:
    case TabKey::Vlan:
    case TabKey::Dhcp:
    case TabKey::PortForward:
        break;

    // General is the server's or the switch's by device type.
    case TabKey::General:
        break;

    // Testing tabs.
    case TabKey::Ping:
    case TabKey::Browser:
    case TabKey::Console:
        break;
    }
    return new EmptyTabBody(parent);
}

} // namespace zyp::app
