#pragma once

// The steps every round of routing takes for one cable, shared by the plain and the remembering
// rounds so that both lay exactly the same routes.

#include "editor/route.h"
#include "editor/route_search.h"
#include "model/network.h"
#include "sim/segment_graph.h"

#include <string_view>
#include <vector>

namespace zyp::editor {

std::vector<Box> obstacleBoxes(const std::vector<model::Device>& devices);

// Devices by id, the first of equal ids, as everywhere else.
using DevicesById = sim::DeviceIndex;
DevicesById devicesById(const std::vector<model::Device>& devices);

// False when one of the cable's devices does not exist; the cable then gets no route.
bool findCableEnds(const DevicesById& devices, const model::Cable& cable, CableEnds& ends);

// The start and goal of a cable's search, and its directions.
struct SearchEnds {
    Position start;
    Position goal;
    int startDirection = kDown;
    int goalDirection = kUp;
};
SearchEnds searchEndsOf(const CableEnds& ends);

std::vector<Position> waypointsOf(const model::Cable& cable);

Route manualRoute(const CableEnds& ends, const std::vector<Position>& waypoints);
// `path` is what the search found; empty when it failed, and the fallback is laid instead.
Route automaticRoute(const CableEnds& ends, std::vector<Position> path);

// Marks the grid edges the route's anchors cover.
void addRouteEdges(UsedEdges& used, const Route& route);

} // namespace zyp::editor
