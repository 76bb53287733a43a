/*
 * Builds the label and value rows that describe one cable, from the network and the status derived
 * from it. The cable is found by its id and the devices by the ids in its two ends; if one of
 * these lookups fails there are no rows.
 */
#include "editor/cable_info.h"

#include "editor/cable_routing.h"
#include "model/device_ports.h"

namespace zyp::editor {

std::optional<CableInfoRows> cableInfoRows(const model::Network& network, const Derived& derived,
                                           std::string_view cableId) {
    const model::Cable* cable = nullptr;
    for (const auto& c : network.cables) {
        if (c.id == cableId) {
            cable = &c;
            break;
        }
    }
    if (!cable)
        return std::nullopt;
    const auto* from = model::deviceById(network, model::deviceIdOf(cable->from));
    const auto* to = model::deviceById(network, model::deviceIdOf(cable->to));
    // Has to come before the rows are built, because both pointers are dereferenced there to read
    // the device's label and interface name.
    if (!from || !to)
        return std::nullopt;
    auto end = [](const model::Device& device, const model::CableEnd& side) {
        return device.label + " — " + model::interfaceName(device, model::portIndexOf(side));
    };
    // Only the network status counts here, unlike the cable's colour.
    const bool active = derived.status.activeCableIds.contains(cable->id);
    return CableInfoRows{
        {"Van", end(*from, cable->from)},
        {"Naar", end(*to, cable->to)},
        {"Status", active ? "Actief (verkeer)" : "Geen actieve verbinding"},
        {"Verloop", isManual(*cable) ? "Handmatig gelegd" : "Automatisch"},
    };
}

} // namespace zyp::editor
