#pragma once

#include "model/network.h"

#include <cstdint>
#include <vector>

namespace zyp::editor {

inline constexpr double kGridSize = 20;
inline constexpr double kDeviceHeight = 92;
inline constexpr double kStandardWidth = 92;

enum class PortSide { Bottom, Top, Right };

struct PortPlacement {
    double dx = 0;
    double dy = 0;
    PortSide side = PortSide::Bottom;
};

// Round to the grid, halves upwards.
double snapCoordinate(double value);

double deviceWidth(model::DeviceType type, std::int64_t portCount);
PortPlacement portPlacement(model::DeviceType type, std::int64_t portCount, std::int64_t port);

struct Position {
    double x = 0;
    double y = 0;
};

// Puts the device's top and bottom ports on vertical grid lines and its centre on a horizontal one.
Position snapPosition(model::DeviceType type, std::int64_t portCount, double x, double y);

} // namespace zyp::editor
