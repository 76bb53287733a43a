/*
 * Works out how wide a device is, where its ports sit and how places fall on the grid. A device's
 * position is its centre, and port placements are offsets from it, with positive `dy` downwards.
 * `portPlacement` is the base for port positions, sides and snapping. Its spacing must agree with
 * `deviceWidth`, or ports end up off centre or outside the device.
 */
#include "editor/device_geometry.h"

#include "model/device_ports.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zyp::editor {

namespace {

constexpr std::int64_t kPortsPerBlock = 4;
constexpr double kPortPitch = 20;
constexpr double kSwitchColumnPitch = 100;
constexpr double kSwitchInfoWidth = 92;
constexpr double kFirstPortGap = 12 + 7;
constexpr double kPortDy = kDeviceHeight / 2;

// Up to 4 ports form a single row; beyond that, blocks of 4 are stacked in pairs. So 24 ports make
// 6 blocks in 3 columns, and 20 ports make 5 blocks, also in 3 columns.
std::int64_t switchColumns(std::int64_t ports) {
    const auto blocks = (ports + kPortsPerBlock - 1) / kPortsPerBlock;
    return ports <= kPortsPerBlock ? blocks : (blocks + 1) / 2;
}

// Blocks alternate between top and bottom before moving a column to the right. With 24 ports the
// width is 390 and `x0` is -84; port 13 is slot 1 of block 3, in column 1 at the bottom, so it
// sits at (36, 20).
PortPlacement switchPort(std::int64_t portCount, std::int64_t port) {
    const double width = deviceWidth(model::DeviceType::Switch, portCount);
    const double x0 = -width / 2 + kSwitchInfoWidth + kFirstPortGap;
    const auto block = port / kPortsPerBlock;
    const auto slot = port % kPortsPerBlock;
    if (portCount <= kPortsPerBlock)
        return {x0 + kSwitchColumnPitch * static_cast<double>(block) +
                    kPortPitch * static_cast<double>(slot),
                0, PortSide::Bottom};
    const auto column = block / 2;
    const bool top = block % 2 == 0;
    return {x0 + kSwitchColumnPitch * static_cast<double>(column) +
                kPortPitch * static_cast<double>(slot),
            top ? -20.0 : 20.0, top ? PortSide::Top : PortSide::Bottom};
}

} // namespace

// Halves go up for negative values too, where `std::round` would go away from zero, so snapping
// works alike on both sides of the origin.
double snapCoordinate(double value) {
    return std::floor(value / kGridSize + 0.5) * kGridSize;
}

double finiteCoordinate(double value) {
    // `clamp` would let NaN through, so it is caught first. Infinities become the largest finite
    // value.
    if (std::isnan(value))
        return 0;
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::clamp(value, -kLargest, kLargest);
}

double deviceWidth(model::DeviceType type, std::int64_t portCount) {
    switch (type) {
    case model::DeviceType::RouterConsumer:
        return 140;
    case model::DeviceType::Switch: {
        const auto columns = static_cast<double>(switchColumns(portCount));
        // The 60 per column and the 40 between columns add up to `kSwitchColumnPitch`; change them
        // together.
        return kSwitchInfoWidth + 38 + 60 * columns + 40 * (columns - 1);
    }
    case model::DeviceType::Wcd:
        return std::max(kStandardWidth, static_cast<double>(portCount - 1) * 20 + 40);
    default:
        return kStandardWidth;
    }
}

PortPlacement portPlacement(model::DeviceType type, std::int64_t portCount, std::int64_t port) {
    const PortPlacement fallback{0, kPortDy, PortSide::Bottom};
    // A port number outside the range still gets a place, at the bottom centre, so callers need no
    // check of their own.
    if (port < 0 || port >= portCount)
        return fallback;
    switch (type) {
    case model::DeviceType::Pc:
        return fallback;
    case model::DeviceType::Server:
        return port == 0 ? fallback : PortPlacement{kPortDy, 0, PortSide::Right};
    case model::DeviceType::RouterConsumer:
        return port == 0 ? PortPlacement{-60, kPortDy, PortSide::Bottom}
                         : PortPlacement{-20 + 20 * static_cast<double>(port - 1), kPortDy,
                                         PortSide::Bottom};
    case model::DeviceType::RouterEnterprise:
        return {-20 + 20 * static_cast<double>(port), kPortDy, PortSide::Bottom};
    case model::DeviceType::Wcd:
        // Centres the row: 3 ports sit at -20, 0 and 20, but 2 ports at -10 and 10.
        return {-static_cast<double>(portCount - 1) * 10 + 20 * static_cast<double>(port), kPortDy,
                PortSide::Bottom};
    case model::DeviceType::Switch:
        return switchPort(portCount, port);
    }
    return fallback;
}

// Puts the ports on the grid rather than the centre. With a grid of 20 and the first port at -10,
// `k` is 10: x = 37 becomes 30, which places that port at 20.
Position snapPosition(model::DeviceType type, std::int64_t portCount, double x, double y) {
    double k = 0;
    for (std::int64_t port = 0; port < portCount; ++port) {
        const auto placement = portPlacement(type, portCount, port);
        // A port on the right side is passed over, as its cable leaves sideways. With no other
        // port `k` stays 0 and the centre itself is snapped.
        if (placement.side != PortSide::Right) {
            // `fmod` keeps the sign of its input, so the grid size is added and the remainder
            // taken again to bring `k` into the range from 0 up to one grid step.
            k = std::fmod(std::fmod(-placement.dx, kGridSize) + kGridSize, kGridSize);
            break;
        }
    }
    return {snapCoordinate(x - k) + k, snapCoordinate(y)};
}

Box obstacleBox(const model::Device& device) {
    const double halfWidth = deviceWidth(device.type, model::portCountOf(device)) / 2;
    const double halfHeight = kDeviceHeight / 2;
    return {device.x - halfWidth - kObstacleMargin, device.y - halfHeight - kObstacleMargin,
            device.x + halfWidth + kObstacleMargin, device.y + halfHeight + kObstacleMargin};
}

Position portPosition(const model::Device& device, std::int64_t port) {
    const auto placement = portPlacement(device.type, model::portCountOf(device), port);
    return {device.x + placement.dx, device.y + placement.dy};
}

PortSide portSide(const model::Device& device, std::int64_t port) {
    return portPlacement(device.type, model::portCountOf(device), port).side;
}

} // namespace zyp::editor
