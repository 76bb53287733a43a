// Rounds of routing that remember the last round: a cable is searched again only when something
// its search depends on may have changed, and otherwise keeps its route. The routes are exactly
// those of routing every cable afresh.
//
// A cable's search depends on its ends and on the flags of its search window: the device boxes
// in the window and the grid edges that cables routed before it use there. So a round collects
// the places that changed (boxes that appeared, disappeared or moved; routes of deleted cables;
// old and new routes of cables whose route changed) and searches a kept cable again only when
// its window meets one of them. Even then the flags its last search read are compared first, at
// the changed places only: when none of them changed, the search would run exactly as before.

#include "editor/cable_routing.h"
#include "editor/route_building.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace zyp::editor {

namespace {

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(Position a, Position b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y);
}

bool sameBits(const Box& a, const Box& b) {
    return sameBits(a.left, b.left) && sameBits(a.top, b.top) && sameBits(a.right, b.right) &&
           sameBits(a.bottom, b.bottom);
}

bool sameBits(const CableEnds& a, const CableEnds& b) {
    return sameBits(a.startPort, b.startPort) && sameBits(a.endPort, b.endPort) &&
           sameBits(a.startAnchor, b.startAnchor) && sameBits(a.endAnchor, b.endAnchor) &&
           a.startSide == b.startSide && a.endSide == b.endSide;
}

bool sameBits(const std::vector<Position>& a, const std::vector<Position>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](Position p, Position q) { return sameBits(p, q); });
}

auto bitsOf(const Box& b) {
    return std::tuple(std::bit_cast<std::uint64_t>(b.left), std::bit_cast<std::uint64_t>(b.top),
                      std::bit_cast<std::uint64_t>(b.right),
                      std::bit_cast<std::uint64_t>(b.bottom));
}

void addBox(GridRectIndex& changed, const Box& box) {
    changed.add(gridRectAround(box.left, box.top, box.right, box.bottom));
}

void addRoute(GridRectIndex& changed, const Route& route) {
    for (std::size_t k = 0; k + 1 < route.anchors.size(); ++k) {
        const Position a = route.anchors[k];
        const Position b = route.anchors[k + 1];
        changed.add(gridRectAround(a.x, a.y, b.x, b.y));
    }
}

// Boxes that appeared, disappeared or moved. Compared device by device while the list keeps its
// length (a move), else as sorted lists (a device added or deleted).
void addChangedBoxes(GridRectIndex& changed, const std::vector<Box>& before,
                     const std::vector<Box>& now) {
    if (before.size() == now.size()) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (!sameBits(before[i], now[i])) {
                addBox(changed, before[i]);
                addBox(changed, now[i]);
            }
        }
        return;
    }
    auto sorted = [](std::vector<Box> boxes) {
        std::sort(boxes.begin(), boxes.end(),
                  [](const Box& a, const Box& b) { return bitsOf(a) < bitsOf(b); });
        return boxes;
    };
    const auto a = sorted(before);
    const auto b = sorted(now);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && bitsOf(a[i]) < bitsOf(b[j]))) {
            addBox(changed, a[i++]);
        } else if (i == a.size() || bitsOf(b[j]) < bitsOf(a[i])) {
            addBox(changed, b[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

// For each cable in routing order, the record of the last round it continues, if any. Every
// record continues at most one cable, and the records continued keep their order, so that the
// cables routed before a kept cable are, apart from new and deleted ones, the same as last round.
std::vector<std::size_t> matchRecords(const std::vector<const model::Cable*>& order,
                                      const std::vector<CableRecord>& records) {
    std::vector<std::size_t> match(order.size(), kNoRecord);
    std::vector<bool> taken(records.size(), false);
    std::unordered_map<std::string_view, std::size_t> byId;
    std::size_t last = 0;
    bool any = false;
    for (std::size_t j = 0; j < order.size(); ++j) {
        const auto& id = order[j]->id;
        std::size_t m = kNoRecord;
        if (j < records.size() && records[j].id == id) {
            m = j;
        } else {
            if (byId.empty()) {
                byId.reserve(records.size());
                for (std::size_t i = 0; i < records.size(); ++i)
                    byId.emplace(records[i].id, i);
            }
            const auto it = byId.find(id);
            if (it != byId.end())
                m = it->second;
        }
        if (m == kNoRecord || taken[m] || (any && m <= last))
            continue;
        taken[m] = true;
        match[j] = m;
        last = m;
        any = true;
    }
    return match;
}

// Puts a cable's route into the result, taking over the caller's entry when it holds the very
// same route; `taken` remembers which, so that a round that gives up can hand them back.
void putRoute(RouteMap& routes, RouteMap* reusable, std::vector<std::string_view>& taken,
              const std::string& id, const Route& route) {
    if (routes.contains(id))
        return; // a second cable with the id: the first one's route stands
    if (reusable) {
        auto entry = reusable->extract(id);
        if (!entry.empty() && entry.mapped() == route) {
            routes.insert(std::move(entry));
            taken.push_back(id);
            return;
        }
        if (!entry.empty())
            reusable->insert(std::move(entry));
    }
    routes.emplace(id, route);
}

} // namespace

RoutingResult routeAll(const std::vector<model::Device>& devices,
                       const std::vector<model::Cable>& cables, SearchScratch& scratch,
                       RouteMap* reusable) {
    return *routeAllWithin(devices, cables, scratch, std::numeric_limits<std::size_t>::max(),
                           reusable);
}

std::optional<RoutingResult> routeAllWithin(const std::vector<model::Device>& devices,
                                            const std::vector<model::Cable>& cables,
                                            SearchScratch& scratch, std::size_t searchBudget,
                                            RouteMap* reusable) {
    const bool remembered = std::exchange(scratch.remembered, false);
    std::vector<CableRecord> before = std::move(scratch.cables);
    scratch.cables.clear();
    if (!remembered)
        before.clear();

    RoutingResult result;
    auto boxes = obstacleBoxes(devices);
    const auto byId = devicesById(devices);

    GridRectIndex changed;
    if (remembered)
        addChangedBoxes(changed, scratch.boxes, boxes);
    // The index names boxes by their place in the list, so any change of the list renews it.
    if (!remembered || boxes.size() != scratch.boxes.size() || changed.size() > 0)
        scratch.boxIndexFresh = false;
    std::vector<Box> previousBoxes = std::exchange(scratch.boxes, std::move(boxes));

    std::vector<const model::Cable*> order;
    order.reserve(cables.size());
    for (const auto& cable : cables) {
        if (isManual(cable))
            order.push_back(&cable);
    }
    for (const auto& cable : cables) {
        if (!isManual(cable))
            order.push_back(&cable);
    }
    const auto match = matchRecords(order, before);
    {
        std::vector<bool> continued(before.size(), false);
        for (const auto m : match) {
            if (m != kNoRecord)
                continued[m] = true;
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!continued[i] && before[i].routed)
                addRoute(changed, before[i].route);
        }
    }

    if (!scratch.boxIndexFresh) {
        scratch.boxIndex.clear();
        for (const auto& box : scratch.boxes)
            scratch.boxIndex.add(gridRectAround(box.left, box.top, box.right, box.bottom));
        scratch.boxIndexFresh = true;
    }
    // Stamps count the queries of this round only.
    scratch.seenInQuery.assign(scratch.boxes.size(), 0);
    scratch.windowsFilled = 0;
    scratch.searchesRun = 0;
    scratch.searchesSpared = 0;
    scratch.gaveUp = false;
    std::uint32_t query = 0;
    auto gatherNearbyBoxes = [&](const GridRect& area) {
        if (++query == 0) {
            std::fill(scratch.seenInQuery.begin(), scratch.seenInQuery.end(), 0);
            query = 1;
        }
        scratch.nearbyBoxes.clear();
        scratch.boxIndex.forEachNear(area, [&](std::uint32_t entry) {
            if (scratch.seenInQuery[entry] == query)
                return;
            scratch.seenInQuery[entry] = query;
            scratch.nearbyBoxes.push_back(scratch.boxes[entry]);
        });
    };

    // Levels are kept for searches run again, those a change met before and will likely meet
    // again, within the budget, first come first kept.
    std::size_t levelBytes = 0;
    auto withinBudget = [&](KeptLevels& levels) {
        const std::size_t bytes = levels.closedAt.size() * sizeof(levels.closedAt[0]);
        if (levelBytes + bytes > scratch.keptLevelsBudget)
            levels = KeptLevels{};
        else
            levelBytes += bytes;
    };

    // Grid edges of the cables routed so far this round, added only once a search needs them.
    UsedEdges used;
    std::size_t usedUpTo = 0;

    // Whether the flags a kept search read are still those of its window. Only where something
    // changed since the last round can they differ, so only there are they filled and compared,
    // unless a change lies everywhere; `fill` fills the whole window.
    auto sameFlagsReadNow = [&](const SearchWindow& window, const std::vector<std::uint8_t>& kept,
                                const auto& fill) {
        const auto areas = changed.meeting(window.area());
        if (std::any_of(areas.begin(), areas.end(), [](const auto& area) { return !area; })) {
            fill();
            return sameFlagsRead(kept, scratch.flags);
        }
        return std::all_of(areas.begin(), areas.end(), [&](const auto& area) {
            gatherNearbyBoxes(*area);
            return sameFlagsReadWithin(window, *area, scratch.nearbyBoxes, &used, kept,
                                       scratch.partFlags);
        });
    };

    std::vector<CableRecord> records(order.size());
    // Which cables took their route from the last round, to give it back when the budget runs out.
    std::vector<bool> tookRecord(order.size(), false);
    std::vector<std::string_view> taken; // ids of the routes taken over from `reusable`
    auto giveUp = [&](std::size_t routedSoFar) {
        for (const auto id : taken)
            reusable->insert(result.routes.extract(result.routes.find(id)));
        for (std::size_t i = 0; i < routedSoFar; ++i) {
            if (tookRecord[i]) {
                before[match[i]].route = std::move(records[i].route);
                before[match[i]].flags = std::move(records[i].flags);
                before[match[i]].levels = std::move(records[i].levels);
            }
        }
        scratch.cables = std::move(before);
        scratch.boxes = std::move(previousBoxes);
        scratch.boxIndexFresh = false;
        scratch.remembered = remembered;
        scratch.gaveUp = true;
    };
    for (std::size_t j = 0; j < order.size(); ++j) {
        const auto& cable = *order[j];
        CableRecord& rec = records[j];
        CableRecord* const prev = match[j] == kNoRecord ? nullptr : &before[match[j]];
        rec.id = cable.id;
        rec.manual = isManual(cable);
        rec.reusable = true;
        rec.routed = findCableEnds(byId, cable, rec.ends);
        if (rec.manual)
            rec.waypoints = waypointsOf(cable);
        const bool sameEnds = prev && prev->reusable && prev->routed == rec.routed &&
                              prev->manual == rec.manual && sameBits(prev->ends, rec.ends) &&
                              sameBits(prev->waypoints, rec.waypoints);
        if (!rec.routed) {
            if (prev && prev->routed)
                addRoute(changed, prev->route);
            continue;
        }

        bool kept = false;
        if (rec.manual) {
            if (sameEnds) {
                rec.route = std::move(prev->route);
                kept = true;
            } else {
                rec.route = manualRoute(rec.ends, rec.waypoints);
            }
        } else {
            const auto at = searchEndsOf(rec.ends);
            rec.searched = searchWindow(at.start, at.goal, rec.window) == SearchFailure::None;
            auto keepSearch = [&] {
                rec.route = std::move(prev->route);
                rec.flags = std::move(prev->flags);
                rec.levels = std::move(prev->levels);
                rec.byQueue = prev->byQueue;
                rec.flagsBehind = prev->flagsBehind;
                withinBudget(rec.levels);
                if (rec.flagsBehind && rec.levels.closedAt.empty()) {
                    // Without its levels the route can no longer be shown to stand.
                    rec.flags.clear();
                    rec.flagsBehind = false;
                }
                kept = true;
            };
            if (sameEnds && (!rec.searched || !changed.anyMeets(rec.window.area()))) {
                keepSearch();
            } else if (!rec.searched) {
                rec.route = automaticRoute(rec.ends, {});
            } else {
                std::vector<Position> path;
                try {
                    for (; usedUpTo < j; ++usedUpTo) {
                        if (records[usedUpTo].routed)
                            addRouteEdges(used, records[usedUpTo].route);
                    }
                    bool filled = false;
                    auto fill = [&] {
                        gatherNearbyBoxes(rec.window.area());
                        fillSearchFlags(rec.window, scratch.nearbyBoxes, &used, scratch.flags);
                        ++scratch.windowsFilled;
                        filled = true;
                    };
                    bool same = sameEnds && prev->searched && !prev->flagsBehind &&
                                sameFlagsReadNow(rec.window, prev->flags, fill);
                    bool behind = false;
                    if (!same && sameEnds && prev->searched && !prev->levels.closedAt.empty()) {
                        if (!filled)
                            fill();
                        same = behind = sameOutcomeDespiteChanges(rec.window, at.startDirection,
                                                                  at.goalDirection, prev->flags,
                                                                  prev->levels, scratch.flags);
                        scratch.searchesSpared += same ? 1 : 0;
                    }
                    if (same) {
                        keepSearch();
                        rec.flagsBehind = rec.flagsBehind || behind;
                    } else {
                        if (scratch.searchesRun == searchBudget) {
                            giveUp(j);
                            return std::nullopt;
                        }
                        if (!filled)
                            fill();
                        ++scratch.searchesRun;
                        path = searchFilledPath(rec.window, at.startDirection, at.goalDirection,
                                                scratch, prev && prev->byQueue);
                        rec.byQueue = scratch.lastDecidedByQueue;
                        keepFlagsRead(rec.window, scratch, rec.flags);
                        if (sameEnds && prev->searched) {
                            keepLevels(rec.window, scratch, rec.levels);
                            withinBudget(rec.levels);
                        }
                    }
                } catch (const std::exception& e) {
                    result.log.push_back(routingFailedLine(e.what()));
                    rec.reusable = false;
                } catch (...) {
                    result.log.push_back(routingFailedLine("unknown error"));
                    rec.reusable = false;
                }
                if (!kept)
                    rec.route = automaticRoute(rec.ends, std::move(path));
            }
        }
        tookRecord[j] = kept;
        // A route that changed changes the used edges every later cable searches over.
        if (!before.empty() && !kept && !(prev && prev->routed && prev->route == rec.route)) {
            if (prev && prev->routed)
                addRoute(changed, prev->route);
            addRoute(changed, rec.route);
        }
        putRoute(result.routes, reusable, taken, cable.id, rec.route);
    }
    scratch.cables = std::move(records);
    scratch.remembered = true;
    return result;
}

} // namespace zyp::editor
