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

// A file may place a device anywhere a number reaches, but sums of such places can overflow; an
// infinite position could not be written to a file that opens again. Infinities become the
// largest finite value of their sign, and a NaN becomes 0.
double finiteCoordinate(double value);

double deviceWidth(model::DeviceType type, std::int64_t portCount);
PortPlacement portPlacement(model::DeviceType type, std::int64_t portCount, std::int64_t port);

struct Position {
    double x = 0;
    double y = 0;
    bool operator==(const Position&) const = default;
};

// Puts the device's top and bottom ports on vertical grid lines and its centre on a horizontal one.
Position snapPosition(model::DeviceType type, std::int64_t portCount, double x, double y);

// The device's box grown by a margin; cables run around it and never through it.
inline constexpr double kObstacleMargin = 10;

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const Box&) const = default;
};

Box obstacleBox(const model::Device& device);

// World position and exit side of a device's port; a port the device does not have sits at the
// bottom centre, as every port index must be drawable.
Position portPosition(const model::Device& device, std::int64_t port);
PortSide portSide(const model::Device& device, std::int64_t port);

} // namespace zyp::editor
