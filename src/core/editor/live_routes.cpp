#include "editor/live_routes.h"

#include <mutex>
#include <optional>

namespace zyp::editor {

void LiveRoutes::request(const model::Network& live) {
    m_requester({m_layoutGeneration, live.devices, live.cables, m_routing});
}

void LiveRoutes::derive(const model::Network& live, const model::GlobalSettings& settings,
                        const sim::NameLess& less, bool loaded, Derived& derived) {
    if (loaded && m_requester && live.cables.size() > m_loadRoutingLimit) {
        // Every cable of a large network searched afresh would hold the window for seconds.
        derived = deriveSimulation(live, settings, less);
        ++m_layoutGeneration;
        request(live);
        return;
    }
    const std::lock_guard lock(m_routing->mutex);
    // No route was laid since the last derive, and nothing the routes are laid from changed.
    const bool routesLaidHere =
        m_routesReadsGeneration == m_layoutGeneration && m_routesGeneration == m_layoutGeneration;
    if (routesLaidHere && m_routesReads.sameAs(live)) {
        auto routes = std::move(derived.routes);
        auto routingLog = std::move(derived.routingLog);
        derived = deriveSimulation(live, settings, less);
        derived.routes = std::move(routes);
        derived.routingLog = std::move(routingLog);
    } else {
        derived = editor::derive(live, settings, less, &m_routing->scratch, &derived.routes);
        m_routesReads = RoutingReads(live);
    }
    // Whatever was asked of a worker before is out of date now.
    m_routesGeneration = ++m_layoutGeneration;
    m_routesReadsGeneration = m_layoutGeneration;
}

void LiveRoutes::relayout(const model::Network& live, bool dragRunning, Derived& derived) {
    ++m_layoutGeneration;
    if (dragRunning && m_requester) {
        // Routes that fit in the frame follow the pointer at once; the rest go to the worker, as
        // does everything while the worker is still busy with an earlier move. A round that did
        // not fit is most likely followed by another one: that goes to the worker at once rather
        // than after the budget was spent here in vain.
        std::unique_lock lock(m_routing->mutex, std::try_to_lock);
        std::optional<RoutingResult> routing;
        const auto& last = m_routing->scratch;
        if (lock.owns_lock() && !last.gaveUp && last.searchesRun <= m_dragSearchBudget)
            routing = routeAllWithin(live.devices, live.cables, m_routing->scratch,
                                     m_dragSearchBudget, &derived.routes);
        if (routing) {
            derived.routes = std::move(routing->routes);
            derived.routingLog = std::move(routing->log);
            m_routesGeneration = m_layoutGeneration;
        } else {
            if (lock.owns_lock())
                lock.unlock();
            request(live);
        }
    } else {
        const std::lock_guard lock(m_routing->mutex);
        auto routing = routeAll(live.devices, live.cables, m_routing->scratch, &derived.routes);
        derived.routes = std::move(routing.routes);
        derived.routingLog = std::move(routing.log);
        m_routesGeneration = m_layoutGeneration;
    }
}

bool LiveRoutes::accept(std::uint64_t generation, RoutingResult result, Derived& derived) {
    if (generation <= m_routesGeneration || generation > m_layoutGeneration)
        return false;
    derived.routes = std::move(result.routes);
    derived.routingLog = std::move(result.log);
    m_routesGeneration = generation;
    return true;
}

} // namespace zyp::editor
