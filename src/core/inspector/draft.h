#pragma once

#include "model/device_kinds.h"
#include "model/network.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zyp::inspector {

inline constexpr std::string_view kDefaultManagementIp =
    model::kindOf(model::DeviceType::Switch).managementIp;

// What a device window edits: a copy of the device taken when the window opens. It is not merged
// with later changes to the device; Save writes it over them. The window's own state (the chosen
// tab, the console's log and mode) stays with the window: nothing of it is ever saved.
struct Draft {
    model::Device device;
    bool operator==(const Draft&) const = default;
};

Draft draftFrom(const model::Device& device);

// Reading values of the draft where the device has none: a switch's 8 ports (1 for a WAN port),
// the default management address. The values are read as they are, not clamped, so a window
// shows what the file holds.
std::int64_t draftPortCount(const Draft& draft);
std::string draftManagementIp(const Draft& draft);

// The name Save gives the device: the trimmed draft name, or the device's own when that is blank.
std::string savedName(const model::Device& device, const Draft& draft);

// Who writes the draft into the network: the window's "Opslaan", or the save button of the page
// a switch or a consumer router serves to the Webbrowser tab.
enum class SaveForm { Window, SwitchPage, RouterPage };

// The device a save writes, from the device as it is now (`saved`) and the draft. Every per-type
// rule of saving lives here.
//
// Window: the draft, except what Save never writes (id, type, place, power, the enterprise
// router's console configuration and members this program does not know: the saved device's).
// The name is trimmed (savedName); `managed` is always written. The port count only for switches
// and WAN ports; the port lists cut to the port count on a switch and to five on a consumer
// router; the management address only for a switch (trimmed, the default when blank). A type
// without them has none. Values are kept as typed otherwise.
//
// SwitchPage: only the two port lists, one entry per port (VLAN 1 and "access" where the draft
// has none).
//
// RouterPage: only the LAN address and the DHCP scope. The scope takes its range from the draft,
// its gateway is the LAN address, its DNS the current scope's (the LAN address when that is
// empty); second DNS, mask and unknown members stay as they are now, not as they were when the
// page opened. The DHCP server keeps its flag (on when absent); other role members are dropped.
model::Device savedDevice(const model::Device& saved, const Draft& draft,
                          SaveForm form = SaveForm::Window);

// "Instellingen van {name} opgeslagen".
std::string savedToast(std::string_view name);

} // namespace zyp::inspector
