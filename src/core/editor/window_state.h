#pragma once

#include "model/ids.h"
#include "model/network.h"
#include "sim/text_index.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::editor {

enum class SlotKey { Slot1, Slot2 };

struct InspectorSlot {
    std::optional<model::DeviceId> deviceId;
    bool docked = true;
    double floatX = 0;
    double floatY = 0;
};

// The dialogs of the window; each is open or not.
enum class Dialog { IpTable, Settings, Help, About };

// What the window shows besides the network: its dialogs and prompts, the tab being renamed, the
// two device windows and the cable info panel. A plain value; the workspace holds one, changes it
// through the functions below and tells its listener.
struct WindowState {
    std::array<InspectorSlot, 2> inspectorSlots{
        {{std::nullopt, true, 420, 90}, {std::nullopt, true, 420, 420}}};
    SlotKey activeSlot = SlotKey::Slot1;
    std::array<bool, 4> openDialogs{};
    // The tab whose name is being edited in the tab bar.
    std::optional<std::string> renamingTab;
    // The dirty tab whose close asks first.
    std::optional<std::string> closePromptTab;
    bool exitPrompt = false;
    std::optional<model::CableId> cableInfo;

    const InspectorSlot& slot(SlotKey key) const {
        return inspectorSlots[key == SlotKey::Slot1 ? 0 : 1];
    }
    InspectorSlot& slot(SlotKey key) { return inspectorSlots[key == SlotKey::Slot1 ? 0 : 1]; }
    bool isOpen(Dialog dialog) const { return openDialogs[static_cast<std::size_t>(dialog)]; }
};

// A device already shown in a slot makes that slot active; otherwise the active slot shows it,
// floating.
WindowState withDeviceOpened(WindowState state, const model::DeviceId& deviceId);
WindowState withSlotFloating(WindowState state, SlotKey key, double x, double y);
// A tab that is gone is neither renamed nor asked about.
WindowState withoutTab(WindowState state, std::string_view tabId);
// Device windows and cable info let go of devices and cables the network no longer has.
WindowState withoutStaleReferences(WindowState state, const sim::IdIndex<model::Device>& devices,
                                   const sim::IdIndex<model::Cable>& cables);
// What shows of one network only: no device windows and no cable info.
WindowState withoutNetworkViews(WindowState state);

} // namespace zyp::editor
