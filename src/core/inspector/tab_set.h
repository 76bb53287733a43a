#pragma once

#include "model/device_tab.h"
#include "model/network.h"

#include <string_view>
#include <vector>

namespace zyp::inspector {

struct Draft;

using model::TabKey;

// The tabs in the order the tab bar lists them; server role tabs and the switch's VLAN tab follow
// the draft, not the saved device.
std::vector<TabKey> tabsFor(model::DeviceType type, const Draft& draft);

// The tab a new window shows: "Algemeen" for servers and switches, else "Netwerk (IP)".
TabKey initialTab(model::DeviceType type);

// The window remembers the tab chosen last; while it is not in the list the first tab shows, and
// when it returns it shows again.
TabKey shownTab(const std::vector<TabKey>& tabs, TabKey remembered);

// "Netwerk (IP)", "Algemeen", ... as the tab bar shows them.
std::string_view tabLabel(TabKey key);

// The line icon of a tab (an icon name of the program's icon set).
std::string_view tabIcon(model::DeviceType type, TabKey key);

} // namespace zyp::inspector
