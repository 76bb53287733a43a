#pragma once

#include <string_view>

namespace zyp::model {

// The tabs of a device window. They are listed here, beside the device kinds, because each kind
// names the tabs its window has.
enum class TabKey {
    Network,
    Ping,
    Prompt,
    Browser,
    Firewall,
    General,
    Vlan,
    Dhcp,
    PortForward,
    Console,
    RoleWeb,
    RoleDns,
    RoleDhcp,
    RoleFile
};

// When a tab of a kind's list shows: always, or only while the window's draft has a setting on
// (a managed switch, a server role).
enum class TabShown { Always, Managed, WebRole, DnsRole, DhcpRole, FileRole };

struct KindTab {
    TabKey key;
    TabShown shown = TabShown::Always;
    std::string_view icon = {}; // the kind's own icon for the tab; empty: the tab's usual one
};

} // namespace zyp::model
