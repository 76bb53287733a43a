#include "inspector/tab_set.h"

#include "inspector/draft.h"
#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>

namespace zyp::inspector {

using model::DeviceType;

std::vector<TabKey> tabsFor(DeviceType type, const Draft& draft) {
    switch (type) {
    case DeviceType::Pc:
        return {TabKey::Network, TabKey::Ping, TabKey::Prompt, TabKey::Browser, TabKey::Firewall};
    case DeviceType::Server: {
        std::vector<TabKey> tabs{TabKey::General, TabKey::Network, TabKey::Ping, TabKey::Prompt,
                                 TabKey::Firewall};
        const auto& roles = draft.device.config.serverRoles;
        if (roles && model::flagOf(roles->webEnabled))
            tabs.push_back(TabKey::RoleWeb);
        if (roles && model::flagOf(roles->dnsEnabled))
            tabs.push_back(TabKey::RoleDns);
        if (roles && model::flagOf(roles->dhcpEnabled))
            tabs.push_back(TabKey::RoleDhcp);
        if (roles && model::flagOf(roles->fileEnabled))
            tabs.push_back(TabKey::RoleFile);
        return tabs;
    }
    case DeviceType::Switch:
        if (model::isManaged(draft.device))
            return {TabKey::General, TabKey::Vlan};
        return {TabKey::General};
    case DeviceType::RouterConsumer:
        return {TabKey::Network, TabKey::Dhcp, TabKey::Vlan, TabKey::Firewall, TabKey::PortForward};
    case DeviceType::RouterEnterprise:
        return {TabKey::Network, TabKey::Ping, TabKey::Console};
    case DeviceType::Wcd:
        return {TabKey::Network};
    }
    return {TabKey::Network};
}

TabKey initialTab(DeviceType type) {
    return type == DeviceType::Server || type == DeviceType::Switch ? TabKey::General
                                                                    : TabKey::Network;
}

TabKey shownTab(const std::vector<TabKey>& tabs, TabKey remembered) {
    if (tabs.empty() || std::find(tabs.begin(), tabs.end(), remembered) != tabs.end())
        return remembered;
    return tabs.front();
}

std::string_view tabLabel(TabKey key) {
    switch (key) {
    case TabKey::Network:
        return "Netwerk (IP)";
    case TabKey::Ping:
        return "Ping";
    case TabKey::Prompt:
        return "Opdrachtprompt";
    case TabKey::Browser:
        return "Webbrowser";
    case TabKey::Firewall:
        return "Firewall";
    case TabKey::General:
        return "Algemeen";
    case TabKey::Vlan:
        return "VLAN";
    case TabKey::Dhcp:
    case TabKey::RoleDhcp:
        return "DHCP";
    case TabKey::PortForward:
        return "Port Forwarding";
    case TabKey::Console:
        return "Console";
    case TabKey::RoleWeb:
        return "Webserver";
    case TabKey::RoleDns:
        return "DNS";
    case TabKey::RoleFile:
        return "File-server";
    }
    return {};
}

std::string_view tabIcon(DeviceType type, TabKey key) {
    switch (key) {
    case TabKey::Network:
        return "wifi";
    case TabKey::Ping:
        return "terminal";
    case TabKey::Browser:
    case TabKey::RoleWeb:
        return "globe";
    case TabKey::Firewall:
        return "shield";
    case TabKey::General:
        return type == DeviceType::Switch ? "settings" : "server";
    case TabKey::Vlan:
        return "layers";
    case TabKey::Dhcp:
    case TabKey::RoleDhcp:
        return "server-cog";
    case TabKey::PortForward:
        return "arrow-left-right";
    case TabKey::Console:
    case TabKey::Prompt:
        return "square-terminal";
    case TabKey::RoleDns:
        return "signpost";
    case TabKey::RoleFile:
        return "hard-drive";
    }
    return {};
}

} // namespace zyp::inspector
