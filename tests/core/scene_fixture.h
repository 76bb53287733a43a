#pragma once

// A canvas to build scenes from in tests: a network, its derived results and the view state.

#include "editor/derive.h"
#include "network_builder.h"
#include "scene/canvas_scene.h"
#include "scene/hit_test.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zyp::scene::testing {

// Every character is 5 px wide, so text boxes are easy to predict.
inline double fixedWidth(std::string_view text, const Font&) {
    return 5.0 * static_cast<double>(text.size());
}

struct Canvas {
    zyp::testing::NetworkBuilder net;
    editor::Selection selection;
    editor::CanvasView view;
    double width = 1000;
    double height = 700;
    bool showDeviceInfo = true;
    std::optional<DrawingCable> drawing;
    std::optional<MarqueeRect> marquee;
    std::optional<std::string> draggedDeviceId;
    std::optional<DraggedSegment> draggedSegment;
    const editor::PingSession* ping = nullptr;
    double timeMs = 0;
    std::optional<std::string> diagnosedDeviceId;
    editor::Derived derived;

    std::string place(std::string id, double x, double y) {
        auto& device = net.device(id);
        device.x = x;
        device.y = y;
        return id;
    }

    void set(const model::Json& settings) { net.settings = net.settings.merged(settings); }

    // Derives the network afresh, then draws it.
    Scene build() {
        derived = editor::derive(net.network, net.settings);
        return draw();
    }

    // Draws with the derived results as they are, so a test may change them first.
    Scene draw() const {
        return buildCanvasScene({net.network, derived, net.settings, selection, view, width, height,
                                 showDeviceInfo, drawing, marquee, draggedDeviceId, draggedSegment,
                                 ping, timeMs, fixedWidth, diagnosedDeviceId});
    }
};

inline std::vector<const Item*> itemsOf(const std::vector<Item>& items, Role role,
                                        std::string_view owner = {}, std::int64_t index = -1) {
    std::vector<const Item*> out;
    for (const auto& item : items) {
        if (item.role == role && (owner.empty() || item.ownerId == owner) &&
            (index < 0 || item.index == index))
            out.push_back(&item);
    }
    return out;
}

inline std::vector<const Item*> worldItems(const Scene& scene, Role role,
                                           std::string_view owner = {}, std::int64_t index = -1) {
    return itemsOf(scene.world, role, owner, index);
}

// The one item of a role, failing the test when there is not exactly one.
inline const Item& only(const std::vector<const Item*>& items) {
    EXPECT_EQ(items.size(), 1u);
    static const Item none;
    return items.empty() ? none : *items.front();
}

template <class S> const S& as(const Item& item) {
    static const S none{};
    const auto* shape = std::get_if<S>(&item.shape);
    EXPECT_NE(shape, nullptr);
    return shape ? *shape : none;
}

inline std::vector<std::string> textsOf(const std::vector<const Item*>& items) {
    std::vector<std::string> out;
    for (const auto* item : items) {
        if (const auto* text = std::get_if<TextShape>(&item->shape))
            out.push_back(text->text);
    }
    return out;
}

inline std::vector<const HitRegion*> hitsOf(const Scene& scene, HitKind kind,
                                            std::string_view id = {}) {
    std::vector<const HitRegion*> out;
    for (const auto& hit : scene.hits) {
        if (hit.kind == kind && (id.empty() || hit.deviceId == id || hit.cableId == id))
            out.push_back(&hit);
    }
    return out;
}

inline Color hex(std::string_view text) {
    return colorOf(text);
}

} // namespace zyp::scene::testing
