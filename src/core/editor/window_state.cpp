#include "editor/window_state.h"

namespace zyp::editor {

WindowState withDeviceOpened(WindowState state, const model::DeviceId& deviceId) {
    if (state.inspectorSlots[0].deviceId == deviceId) {
        state.activeSlot = SlotKey::Slot1;
    } else if (state.inspectorSlots[1].deviceId == deviceId) {
        state.activeSlot = SlotKey::Slot2;
    } else {
        auto& slot = state.slot(state.activeSlot);
        slot.deviceId = deviceId;
        slot.docked = false;
    }
    return state;
}

WindowState withSlotFloating(WindowState state, SlotKey key, double x, double y) {
    auto& slot = state.slot(key);
    slot.docked = false;
    slot.floatX = x;
    slot.floatY = y;
    return state;
}

WindowState withoutTab(WindowState state, std::string_view tabId) {
    if (state.closePromptTab == tabId)
        state.closePromptTab.reset();
    if (state.renamingTab == tabId)
        state.renamingTab.reset();
    return state;
}

WindowState withoutStaleReferences(WindowState state, const sim::IdIndex<model::Device>& devices,
                                   const sim::IdIndex<model::Cable>& cables) {
    for (auto& slot : state.inspectorSlots) {
        if (slot.deviceId && !devices.contains(slot.deviceId->str()))
            slot.deviceId.reset();
    }
    if (state.cableInfo && !cables.contains(state.cableInfo->str()))
        state.cableInfo.reset();
    return state;
}

WindowState withoutNetworkViews(WindowState state) {
    for (auto& slot : state.inspectorSlots)
        slot.deviceId.reset();
    state.cableInfo.reset();
    return state;
}

} // namespace zyp::editor
