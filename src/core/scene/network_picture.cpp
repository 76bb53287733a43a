#include "scene/network_picture.h"

#include "scene/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace zyp::scene {

// A polyline must have at least one point here, because its box starts from the front point;
// pictureBounds skips empty ones before it calls this.
Box itemExtent(const Item& item) {
    return std::visit(
        [](const auto& shape) -> Box {
            using T = std::decay_t<decltype(shape)>;
            const auto edged = [](Box box, const std::optional<Stroke>& stroke,
                                  const std::optional<Shadow>& shadow) {
                const double half = stroke ? stroke->width / 2 : 0;
                box = {box.left - half, box.top - half, box.right + half, box.bottom + half};
                if (!shadow)
                    return box;
                // The shadow is the stroked box moved by dx and dy and widened by blur; min and
                // max keep the shape itself covered. With dy 2 and blur 8 the bottom moves out by
                // 10 and the top by 6.
                return Box{std::min(box.left, box.left + shadow->dx - shadow->blur),
                           std::min(box.top, box.top + shadow->dy - shadow->blur),
                           std::max(box.right, box.right + shadow->dx + shadow->blur),
                           std::max(box.bottom, box.bottom + shadow->dy + shadow->blur)};
            };
            if constexpr (std::is_same_v<T, RectShape>) {
                return edged(shape.box, shape.stroke, shape.shadow);
            } else if constexpr (std::is_same_v<T, CircleShape>) {
                const auto& c = shape.center;
                return edged({c.x - shape.radius, c.y - shape.radius, c.x + shape.radius,
                              c.y + shape.radius},
                             shape.stroke, shape.shadow);
            } else if constexpr (std::is_same_v<T, TextShape>) {
                return shape.box;
            } else if constexpr (std::is_same_v<T, IconShape>) {
                const double half = shape.size / 2;
                return {shape.center.x - half, shape.center.y - half, shape.center.x + half,
                        shape.center.y + half};
            } else {
                Box box{shape.points.front().x, shape.points.front().y, shape.points.front().x,
                        shape.points.front().y};
                for (const auto& p : shape.points)
                    box = {std::min(box.left, p.x), std::min(box.top, p.y),
                           std::max(box.right, p.x), std::max(box.bottom, p.y)};
                const double half = shape.stroke.width / 2;
                return {box.left - half, box.top - half, box.right + half, box.bottom + half};
            }
        },
        item.shape);
}

namespace {

bool drawsNothing(const Item& item) {
    const auto* line = std::get_if<PolylineShape>(&item.shape);
    return item.opacity <= 0 || (line && line->points.empty());
}

} // namespace

Box pictureBounds(const std::vector<Item>& items, double margin) {
    // Starts unset rather than as a zero box, which would pull the origin into the bounds of a
    // drawing that lies far from it.
    std::optional<Box> all;
    for (const auto& item : items) {
        if (drawsNothing(item))
            continue;
        const Box box = itemExtent(item);
        all = all ? Box{std::min(all->left, box.left), std::min(all->top, box.top),
                        std::max(all->right, box.right), std::max(all->bottom, box.bottom)}
                  : box;
    }
    return grown(all.value_or(Box{}), margin);
}

// The tightest of three limits wins. Bounds of 10000 by 10000 with 2 wanted give 1.6 by side and
// 0.8 by area, so 0.8. Sides shorter than 1 count as 1, which keeps empty bounds from dividing by
// zero.
double pictureScaleFor(const Box& bounds, double wanted) {
    const double width = std::max(1.0, bounds.right - bounds.left);
    const double height = std::max(1.0, bounds.bottom - bounds.top);
    const double bySide = kMaxPictureSide / std::max(width, height);
    const double byArea = std::sqrt(kMaxPicturePixels / (width * height));
    return std::min({wanted, bySide, byArea});
}

NetworkPicture buildNetworkPicture(const PictureInput& input) {
    // Settings as the canvas reads them, but without moving dots: a picture stands still.
    const auto settings = input.settings.merged({{"packetAnimationSpeed", "off"}});
    const editor::Selection nothingSelected;
    // A canvas without a size leaves nothing out for being out of view; no gesture, no ping, no
    // ring.
    const SceneInput canvas{input.network,
                            input.derived,
                            settings,
                            nothingSelected,
                            editor::CanvasView{},
                            0,
                            0,
                            input.showDeviceInfo,
                            std::nullopt,
                            std::nullopt,
                            std::nullopt,
                            std::nullopt,
                            nullptr,
                            0,
                            input.measure,
                            std::nullopt};
    NetworkPicture picture;
    picture.scene = buildCanvasScene(canvas);
    auto& scene = picture.scene;
    scene.background = colorOf(look::kWhite);
    scene.grid.reset();
    scene.overlay.clear();
    scene.hits.clear();
    scene.animating = false;
    // Route handles and reset buttons are for editing, not for the drawing.
    std::erase_if(scene.world, [](const Item& item) { return item.layer == Layer::CableControls; });
    scene.dotsBegin = scene.world.size();
    scene.dotsCount = 0;
    picture.bounds = pictureBounds(scene.world, kPictureMargin);
    return picture;
}

} // namespace zyp::scene
