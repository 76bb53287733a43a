#pragma once

// What the fuzz targets share: a fixed project key and one pass of the engine over a network,
// asking the questions the window and the checker ask of any network that opens.

#include "editor/derive.h"
#include "files/secure_container.h"
#include "model/global_settings.h"
#include "model/network.h"
#include "scene/canvas_scene.h"
#include "sim/ip_table.h"
#include "sim/network_evaluation.h"
#include "sim/ping_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zyp::fuzz {

// What happens when an invariant breaks. In a fuzz run the process stops, so libFuzzer keeps the
// input that led here; the regression tests replace it with one that records a test failure.
inline void (*&brokenInvariantHandler())(const char*) {
    static void (*handler)(const char*) = [](const char* what) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    };
    return handler;
}

inline void fail(const char* what) {
    brokenInvariantHandler()(what);
}

inline void require(bool condition, const char* what) {
    if (!condition)
        fail(what);
}

// Bytes 1, 2, 3, ... 32: any fixed key will do, the container is only opened by this process.
inline const files::ProjectKey& testKey() {
    static const files::ProjectKey key = [] {
        files::ProjectKey k;
        for (std::size_t i = 0; i < k.bytes.size(); ++i)
            k.bytes[i] = static_cast<unsigned char>(i + 1);
        return k;
    }();
    return key;
}

inline int fixedReplyTime() {
    return 1;
}

// Positions are stored as JSON numbers, which cannot hold infinity or NaN.
inline void requireFinitePositions(const model::Network& network) {
    for (const auto& device : network.devices)
        require(std::isfinite(device.x) && std::isfinite(device.y), "device position finite");
    for (const auto& cable : network.cables) {
        if (!cable.waypoints)
            continue;
        for (const auto& point : *cable.waypoints)
            require(std::isfinite(point.x) && std::isfinite(point.y), "waypoint finite");
    }
}

// Derive, the IP table, a ping and a browse between the first and the last device (by the
// address of the last, when it has one), and the canvas of the whole network.
inline void exerciseNetwork(const model::Network& network, const model::GlobalSettings& settings) {
    const auto derived = editor::derive(network, settings);
    (void)sim::ipTable(network.devices, network.cables, derived.status.assignments,
                       settings.showNetworkWarnings());
    if (network.devices.empty())
        return;

    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    const auto& first = network.devices.front();
    const auto& last = network.devices.back();
    if (const auto* source = evaluation.view.device(first.id)) {
        (void)sim::planPing(evaluation.view, *source, last.id, fixedReplyTime);
        const auto address = last.config.ipAddress.value_or("192.168.1.1");
        (void)sim::planPing(evaluation.view, *source, address, fixedReplyTime);
        if (const auto page = sim::evaluateWebRequest(evaluation.view, *source, address,
                                                      settings.allowEnterpriseRouterWebGui()))
            (void)sim::pageText(evaluation.view, page->page);
        (void)sim::evaluateWebRequest(evaluation.view, *source, last.label, true);
    }

    const editor::Selection selection{{model::DeviceId(first.id)}, {}};
    // The view centred on the first device, as after a click on it.
    const editor::CanvasView view{1, 640 - first.x, 400 - first.y};
    (void)scene::buildCanvasScene({network,
                                   derived,
                                   settings,
                                   selection,
                                   view,
                                   1280,
                                   800,
                                   true,
                                   {},
                                   {},
                                   {},
                                   {},
                                   nullptr,
                                   0,
                                   scene::estimatedTextWidth});
}

} // namespace zyp::fuzz
