#include "inspector/tab_set.h"

#include "inspector/draft.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"

#include <algorithm>

namespace zyp::inspector {

using model::DeviceType;

namespace {

bool isShown(model::TabShown shown, const Draft& draft) {
    const auto& roles = draft.device.config.serverRoles;
    switch (shown) {
    case model::TabShown::Always:
        return true;
    case model::TabShown::Managed:
        return model::isManaged(draft.device);
    case model::TabShown::WebRole:
        return roles && model::flagOf(roles->webEnabled);
    case model::TabShown::DnsRole:
        return roles && model::flagOf(roles->dnsEnabled);
    case model::TabShown::DhcpRole:
        return roles && model::flagOf(roles->dhcpEnabled);
    case model::TabShown::FileRole:
        return roles && model::flagOf(roles->fileEnabled);
    }
    return false;
}

} // namespace

std::vector<TabKey> tabsFor(DeviceType type, const Draft& draft) {
    std::vector<TabKey> tabs;
    for (const auto& tab : model::kindOf(type).tabs) {
        if (isShown(tab.shown, draft))
            tabs.push_back(tab.key);
    }
    return tabs;
}

TabKey initialTab(DeviceType type) {
    return model::kindOf(type).firstTab;
}

TabKey shownTab(const std::vector<TabKey>& tabs, TabKey remembered) {
    // The empty test comes first because front() on an empty vector is undefined. A remembered
    // RoleDns whose role is switched off yields General here, while the caller's remembered key
    // stays as it was.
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
    for (const auto& tab : model::kindOf(type).tabs) {
        if (tab.key == key && !tab.icon.empty())
            return tab.icon;
    }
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
        return "server";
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
