#pragma once

#include "editor/device_geometry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zyp::editor {

// The computed route of one cable; never stored in a file.
struct Route {
    std::vector<Position> points;  // what is drawn: port, anchors, other port, simplified
    std::vector<Position> anchors; // the editable part; segment k runs from anchors[k] to [k + 1]
    bool manual = false;
    bool operator==(const Route&) const = default;
};

using RouteMap = std::map<std::string, Route, std::less<>>;

} // namespace zyp::editor
