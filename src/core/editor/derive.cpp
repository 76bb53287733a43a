#include "editor/derive.h"

#include "model/device_config.h"
#include "model/device_ports.h"

#include <algorithm>
#include <bit>

namespace zyp::editor {

RoutingReads::Place RoutingReads::placeOf(const model::Device& device) {
    return {device.id, device.type, std::bit_cast<std::uint64_t>(device.x),
            std::bit_cast<std::uint64_t>(device.y), model::portCountOf(device)};
}

RoutingReads::RoutingReads(const model::Network& network) : m_cables(network.cables) {
    m_devices.reserve(network.devices.size());
    for (const auto& device : network.devices)
        m_devices.push_back(placeOf(device));
}

bool RoutingReads::sameAs(const model::Network& network) const {
    if (network.devices.size() != m_devices.size() || !(network.cables == m_cables))
        return false;
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        const auto& device = network.devices[i];
        const auto& place = m_devices[i];
        if (device.id != place.id || device.type != place.type ||
            std::bit_cast<std::uint64_t>(device.x) != place.xBits ||
            std::bit_cast<std::uint64_t>(device.y) != place.yBits ||
            model::portCountOf(device) != place.portCount)
            return false;
    }
    return true;
}

Derived deriveSimulation(const model::Network& network, const model::GlobalSettings& settings,
                         const sim::NameLess& less) {
    Derived derived;
    derived.usableCables = sim::usableCables(network.cables, network.devices, settings.autoMdix());
    derived.segmentGraph = sim::buildGraph(derived.usableCables, network.devices);
    derived.status =
        sim::networkStatus(network.devices, derived.usableCables, derived.segmentGraph);
    derived.deviceStatuses =
        sim::deviceStatuses(network.devices, network.cables, derived.usableCables,
                            derived.segmentGraph, derived.status);
    if (settings.showNetworkWarnings()) {
        // Conflicts look at every cable: a cable without signal still joins a broadcast domain.
        // With every cable carrying a signal and no cable left out for power, that is the graph
        // built above.
        const bool graphHoldsEveryCable = derived.usableCables.size() == network.cables.size() &&
                                          !derived.segmentGraph.leftOutUnpowered();
        derived.conflicts =
            sim::conflictEntries(network.devices, network.cables, derived.status.assignments, less,
                                 graphHoldsEveryCable ? &derived.segmentGraph : nullptr);
        derived.conflictDeviceTooltips = sim::conflictDeviceTooltips(derived.conflicts);
        derived.conflictCableIds =
            sim::conflictCableIds(derived.conflicts, network.devices, network.cables);
        derived.conflictMessages = sim::conflictMessages(derived.conflicts);
    }
    derived.outOfBandInUse = std::any_of(network.devices.begin(), network.devices.end(),
                                         [](const auto& d) { return model::oobEnabled(d); });
    return derived;
}

Derived derive(const model::Network& network, const model::GlobalSettings& settings,
               const sim::NameLess& less, SearchScratch* routingScratch, RouteMap* reusableRoutes) {
    auto derived = deriveSimulation(network, settings, less);
    auto routing = routingScratch
                       ? routeAll(network.devices, network.cables, *routingScratch, reusableRoutes)
                       : routeAll(network.devices, network.cables);
    derived.routes = std::move(routing.routes);
    derived.routingLog = std::move(routing.log);
    return derived;
}

} // namespace zyp::editor
