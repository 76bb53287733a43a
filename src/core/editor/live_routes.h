#pragma once

#include "editor/derive.h"
#include "editor/route_worker.h"
#include "model/global_settings.h"
#include "model/network.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace zyp::editor {

// The routes of the live network: computed on the spot, or handed to a requester (a worker
// thread) while a pointer move of a drag needs more route searches than fit in a frame, and for
// a network loaded with more cables than the load limit. The canvas then draws the last routes it
// has until `accept` brings newer ones. Layouts are numbered, so that an answer for an older one
// is ignored. The searches are shared with the requester, so that either side continues from the
// last round of the other.
class LiveRoutes {
public:
    using Requester = std::function<void(RouteRequest)>;
    // How many route searches a pointer move may run here; tests set it to see both ways.
    void setDragSearchBudget(std::size_t searches) { m_dragSearchBudget = searches; }
    void setLoadRoutingLimit(std::size_t cables) { m_loadRoutingLimit = cables; }
    void setRequester(Requester requester) { m_requester = std::move(requester); }

    // Everything derived from `live` after a change the simulation reads. `loaded`: the network
    // was replaced as a whole (opened, restored, a tab shown). `derived` holds the results shown
    // until now, whose routes the searches may reuse.
    void derive(const model::Network& live, const model::GlobalSettings& settings,
                const sim::NameLess& less, bool loaded, Derived& derived);
    // Only places changed (devices moved, routes laid by hand): the routes of the new layout.
    void relayout(const model::Network& live, bool dragRunning, Derived& derived);
    // An answer for a request; false, and ignored, when routes of a later layout are already
    // shown.
    bool accept(std::uint64_t generation, RoutingResult result, Derived& derived);
    // Whether the routes shown are those of an earlier layout than the live one.
    bool pending() const { return m_routesGeneration != m_layoutGeneration; }

private:
    void request(const model::Network& live);

    std::shared_ptr<SharedSearchScratch> m_routing = std::make_shared<SharedSearchScratch>();
    Requester m_requester;
    std::size_t m_dragSearchBudget = 24;
    std::size_t m_loadRoutingLimit = std::numeric_limits<std::size_t>::max();
    std::uint64_t m_layoutGeneration = 0; // counts layouts of the live network
    std::uint64_t m_routesGeneration = 0; // the layout the routes shown belong to
    // What the routes of the last derive were laid from, and the layout that derive gave.
    RoutingReads m_routesReads;
    std::uint64_t m_routesReadsGeneration = 0;
};

} // namespace zyp::editor
