#include "inspector/tab_factory.h"

#include "inspector/browser_tab.h"
#include "inspector/console_tab.h"
#include "inspector/dhcp_role_tab.h"
#include "inspector/dns_role_tab.h"
#include "inspector/file_role_tab.h"
#include "inspector/firewall_tab.h"
#include "inspector/network_tab.h"
#include "inspector/ping_tab.h"
#include "inspector/port_forward_tab.h"
#include "inspector/prompt_tab.h"
#include "inspector/router_dhcp_tab.h"
#include "inspector/router_vlan_tab.h"
#include "inspector/server_general_tab.h"
#include "inspector/switch_general_tab.h"
#include "inspector/switch_vlan_tab.h"
#include "inspector/web_role_tab.h"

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
    switch (key) {
    // Network, server Algemeen and the role tabs.
    case TabKey::Network:
        return new NetworkTab(context, placeholders, draft, parent);
    case TabKey::RoleWeb:
        return new WebRoleTab(context, draft, parent);
    case TabKey::RoleDns:
        return new DnsRoleTab(context, draft, parent);
    case TabKey::RoleDhcp:
        return new DhcpRoleTab(context, placeholders, draft, parent);
    case TabKey::RoleFile:
        return new FileRoleTab(parent);

    // Firewall, switch and consumer router tabs.
    case TabKey::Firewall:
        return new FirewallTab(context, draft, parent);
    case TabKey::Vlan:
        if (context.device->type == model::DeviceType::Switch)
            return new SwitchVlanTab(context, draft, parent);
        return new RouterVlanTab(context, draft, parent);
    case TabKey::Dhcp:
        return new RouterDhcpTab(context, draft, parent);
    case TabKey::PortForward:
        return new PortForwardTab(context, placeholders, draft, parent);

    // General is the server's or the switch's by device type.
    case TabKey::General:
        if (context.device->type == model::DeviceType::Server)
            return new ServerGeneralTab(context, placeholders, draft, parent);
        if (context.device->type == model::DeviceType::Switch)
            return new SwitchGeneralTab(context, draft, parent);
        break;

    // Testing tabs.
    case TabKey::Ping:
        return new PingTab(context, parent);
    case TabKey::Prompt:
        return new PromptTab(context, parent);
    case TabKey::Browser:
        return new BrowserTab(context, parent);
    case TabKey::Console:
        return new ConsoleTab(context, parent);
    }
    return new EmptyTabBody(parent);
}

} // namespace zyp::app
