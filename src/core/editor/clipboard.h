#pragma once

#include "editor/device_geometry.h"
#include "model/id_counter.h"
#include "model/ids.h"
#include "model/network.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zyp::editor {

struct Clipboard {
    model::Network content; // copies, independent of every network
    bool filled = false;
};

// The selected devices in network order, with every cable whose two ends are among them.
model::Network copySelection(const model::Network& network,
                             const std::vector<model::DeviceId>& deviceIds);

// "PC-1" with PC-2 in use gives PC-3; "Kantoor" gives "Kantoor-1".
std::string nextFreeName(std::string_view label, const std::unordered_set<std::string>& inUse);

struct PasteResult {
    model::Network network;                 // the network with the copies appended
    std::vector<model::DeviceId> deviceIds; // the new devices, to select
    model::Network movedClipboard;          // the clipboard moved by the same offset
};

// Copies of the clipboard's devices and cables with new ids and free names, moved by (20, 20),
// or with the middle of the group snapped onto `at`. None when the clipboard holds no devices.
std::optional<PasteResult> paste(const model::Network& network, const model::Network& clipboard,
                                 std::optional<Position> at, model::IdCounter& ids);

} // namespace zyp::editor
