/*
 * Builds a network of devices and cables from a seed, with device and waypoint coordinates in
 * steps of 20. One std::mt19937 is passed by reference through the helpers, so adding or
 * reordering a draw changes the networks that existing seeds give. The devices must be complete
 * before the cables, which pick their ends from the device list.
 */
#pragma once

// Crowded random networks for the tests that compare routes with routes laid afresh.

#include "editor/device_geometry.h"
#include "model/device_ports.h"
#include "model/network.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zyp::testing {

struct RandomNetwork {
    std::vector<model::Device> devices;
    std::vector<model::Cable> cables;
};

inline model::Device randomDevice(std::mt19937& rng, std::string id, double extent) {
    constexpr model::DeviceType kTypes[] = {model::DeviceType::Pc,
                                            model::DeviceType::Switch,
                                            model::DeviceType::RouterConsumer,
                                            model::DeviceType::RouterEnterprise,
                                            model::DeviceType::Wcd,
                                            model::DeviceType::Server};
    auto uniform = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const int cells = static_cast<int>(extent / 20);
    model::Device d;
    d.id = std::move(id);
    // The upper bound 5 is the last index of kTypes; a type added there is not drawn until the
    // bound grows with it.
    d.type = kTypes[uniform(0, 5)];
    if (d.type == model::DeviceType::Switch)
        d.portCount = uniform(4, 48);
    // Both bounds are included: an extent of 400 gives 20 cells, so x runs from 0 to 400.
    d.x = uniform(0, cells) * 20.0;
    d.y = uniform(0, cells) * 20.0;
    return d;
}

inline std::vector<model::Point> randomWaypoints(std::mt19937& rng, double extent) {
    auto uniform = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const int cells = static_cast<int>(extent / 20);
    std::vector<model::Point> waypoints;
    for (int w = uniform(1, 3); w > 0; --w)
        waypoints.push_back({uniform(0, cells) * 20.0, uniform(0, cells) * 20.0, {}});
    return waypoints;
}

inline model::Cable randomCable(std::mt19937& rng, std::string id,
                                const std::vector<model::Device>& devices, double extent) {
    auto uniform = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // With no devices last would be -1, and uniform(0, -1) breaks the distribution's rule that low
    // is at most high, so a cable needs at least one device.
    const auto last = static_cast<int>(devices.size()) - 1;
    const auto& a = devices[static_cast<std::size_t>(uniform(0, last))];
    // Drawn independently of the first end, so a cable may join a device to itself.
    const auto& b = devices[static_cast<std::size_t>(uniform(0, last))];
    model::Cable c;
    c.id = std::move(id);
    c.from = {a.id, uniform(0, static_cast<int>(model::portCountOf(a)) - 1), {}};
    c.to = {b.id, uniform(0, static_cast<int>(model::portCountOf(b)) - 1), {}};
    if (uniform(0, 7) == 0)
        c.waypoints = randomWaypoints(rng, extent);
    return c;
}

// Devices on random grid positions, some on top of or right next to each other, switches with
// many ports, cables between random ports and now and then a hand-laid one.
inline RandomNetwork randomNetwork(std::uint32_t seed, int deviceCount, int cableCount,
                                   double extent) {
    std::mt19937 rng(seed);
    auto uniform = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    RandomNetwork net;
    for (int i = 0; i < deviceCount; ++i) {
        auto d = randomDevice(rng, "d" + std::to_string(i), extent);
        // The i > 0 test comes first because the first device has no earlier one to pick; after
        // that the draw hits one time in ten.
        if (i > 0 && uniform(0, 9) == 0) { // on or right next to an earlier device
            const auto& other = net.devices[static_cast<std::size_t>(uniform(0, i - 1))];
            // The shift is not clamped to the extent: other.x of 0 with a draw of -2 gives -40.
            d.x = other.x + uniform(-2, 2) * 20.0;
            d.y = other.y + uniform(-1, 1) * 20.0;
        }
        net.devices.push_back(std::move(d));
    }
    for (int i = 0; i < cableCount; ++i)
        net.cables.push_back(randomCable(rng, "c" + std::to_string(i), net.devices, extent));
    return net;
}

} // namespace zyp::testing
