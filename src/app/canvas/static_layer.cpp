#include "canvas/static_layer.h"

#include "canvas/scene_painter.h"
#include "style/palette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zyp::app {

namespace {

// Screen pixels beyond an item's outline that its antialiased edge or a sprite's sub-pixel offset
// may touch.
constexpr double kEdgePixels = 2;

// How far beyond an item's bounds its stroke and shadow reach, in world units.
template <class Shape> double reachOf(const Shape& shape) {
    double reach = shape.stroke ? shape.stroke->width / 2 : 0;
    if (shape.shadow)
        reach =
            std::max(reach, shape.shadow->blur + 1 +
                                std::max(std::abs(shape.shadow->dx), std::abs(shape.shadow->dy)));
    return reach;
}

// The world area an item's paint can touch. Text may run wider than its box: it is centred or
// aligned in the box as it is drawn.
QRectF paintedBounds(const scene::Item& item) {
    const QRectF bounds = itemBounds(item);
    if (const auto* rect = std::get_if<scene::RectShape>(&item.shape)) {
        const double r = reachOf(*rect);
        return bounds.adjusted(-r, -r, r, r);
    }
    if (const auto* circle = std::get_if<scene::CircleShape>(&item.shape)) {
        const double r = reachOf(*circle);
        return bounds.adjusted(-r, -r, r, r);
    }
    if (const auto* text = std::get_if<scene::TextShape>(&item.shape)) {
        const double width = measuredTextWidth(text->text, text->font);
        const double height = std::max(bounds.height(), 2 * text->font.sizePx);
        double left = bounds.center().x() - width / 2;
        if (text->align == scene::HAlign::Left)
            left = bounds.left();
        else if (text->align == scene::HAlign::Right)
            left = bounds.right() - width;
        return bounds.united(QRectF(left, bounds.center().y() - height / 2, width, height));
    }
    return bounds; // a polyline's bounds hold its stroke; an icon stays in its square
}

QRect onCanvas(const QRectF& world, const editor::CanvasView& view) {
    return QRectF(view.panX + world.left() * view.zoom, view.panY + world.top() * view.zoom,
                  world.width() * view.zoom, world.height() * view.zoom)
        .adjusted(-kEdgePixels, -kEdgePixels, kEdgePixels, kEdgePixels)
        .toAlignedRect();
}

// The union of many rectangles, joined in halves: adding them one by one costs the square of
// their number.
QRegion unionOf(const std::vector<QRect>& rects, std::size_t begin, std::size_t end) {
    if (end - begin == 1)
        return QRegion(rects[begin]);
    if (begin == end)
        return {};
    const std::size_t middle = begin + (end - begin) / 2;
    return unionOf(rects, begin, middle).united(unionOf(rects, middle, end));
}

// The tiles of the canvas that the rectangles meet, as a region of one band per row of tiles.
QRegion tilesAround(const std::vector<QRect>& rects, const QRect& canvas) {
    constexpr int kTile = 16;
    const int columns = (canvas.width() + kTile - 1) / kTile;
    const int rows = (canvas.height() + kTile - 1) / kTile;
    std::vector<char> marked(static_cast<std::size_t>(columns * rows), 0);
    for (const QRect& rect : rects) {
        const QRect at = rect.translated(-canvas.topLeft());
        for (int row = at.top() / kTile; row <= at.bottom() / kTile; ++row) {
            for (int column = at.left() / kTile; column <= at.right() / kTile; ++column)
                marked[static_cast<std::size_t>(row * columns + column)] = 1;
        }
    }
    std::vector<QRect> runs;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            if (!marked[static_cast<std::size_t>(row * columns + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && marked[static_cast<std::size_t>(row * columns + column)])
                ++column;
            runs.push_back(QRect(canvas.left() + first * kTile, canvas.top() + row * kTile,
                                 (column - first) * kTile, kTile) &
                           canvas);
        }
    }
    // The runs are already sorted into bands of equal height that do not overlap.
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

// Copies the part of a picture under `rect` (logical pixels) to the same place on the canvas.
void copyBack(QPainter& painter, const QPixmap& picture, const QRect& rect) {
    const qreal ratio = picture.devicePixelRatio();
    painter.drawPixmap(
        QRectF(rect), picture,
        QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
}

// The items of a scene in runs that belong to one owner on one layer, the moving dots left out:
// a device, a cable's path, a cable's controls. Keyed by owner, layer and how many runs of the
// same owner and layer came before, so that the runs of two scenes can be matched.
struct Run {
    std::string key;
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Run> runsOf(const scene::Scene& scene) {
    std::vector<Run> runs;
    std::unordered_map<std::string, int> seen;
    const std::size_t dotsEnd = scene.dotsBegin + scene.dotsCount;
    for (std::size_t i = 0; i < scene.world.size();) {
        if (i == scene.dotsBegin && scene.dotsCount > 0) {
            i = dotsEnd;
            continue;
        }
        const auto& first = scene.world[i];
        std::size_t end = i + 1;
        const std::size_t limit = i < scene.dotsBegin ? scene.dotsBegin : scene.world.size();
        while (end < limit && scene.world[end].ownerId == first.ownerId &&
               scene.world[end].layer == first.layer)
            ++end;
        std::string key = first.ownerId + '\x1f' + std::to_string(static_cast<int>(first.layer));
        const int before = seen[key]++;
        key += '\x1f' + std::to_string(before);
        runs.push_back({std::move(key), i, end});
        i = end;
    }
    return runs;
}

bool sameItems(const scene::Scene& a, const Run& ra, const scene::Scene& b, const Run& rb) {
    return std::equal(a.world.begin() + static_cast<std::ptrdiff_t>(ra.begin),
                      a.world.begin() + static_cast<std::ptrdiff_t>(ra.end),
                      b.world.begin() + static_cast<std::ptrdiff_t>(rb.begin),
                      b.world.begin() + static_cast<std::ptrdiff_t>(rb.end));
}

void addRun(std::vector<QRect>& rects, const scene::Scene& scene, const Run& run,
            const editor::CanvasView& view) {
    for (std::size_t i = run.begin; i < run.end; ++i)
        rects.push_back(onCanvas(paintedBounds(scene.world[i]), view));
}

// Where two scenes of one view differ: the runs whose items changed, came or went, the overlay
// where it changed, and the dots where they were and are. None when a run that stays changed
// places with another: what lies under and over what then differs as well.
std::optional<QRegion> changedRegion(const scene::Scene& before, const scene::Scene& scene,
                                     const editor::CanvasView& view) {
    const auto oldRuns = runsOf(before);
    const auto newRuns = runsOf(scene);
    std::unordered_map<std::string_view, std::size_t> oldAt;
    oldAt.reserve(oldRuns.size());
    for (std::size_t i = 0; i < oldRuns.size(); ++i)
        oldAt.emplace(oldRuns[i].key, i);
    std::vector<char> matched(oldRuns.size(), 0);
    std::vector<QRect> rects;
    std::size_t lastKept = 0;
    bool keptAny = false;
    for (const auto& run : newRuns) {
        const auto found = oldAt.find(run.key);
        if (found == oldAt.end()) {
            addRun(rects, scene, run, view);
            continue;
        }
        const auto& old = oldRuns[found->second];
        matched[found->second] = 1;
        if (!sameItems(before, old, scene, run)) {
            addRun(rects, before, old, view);
            addRun(rects, scene, run, view);
            continue;
        }
        if (keptAny && found->second < lastKept)
            return std::nullopt;
        lastKept = found->second;
        keptAny = true;
    }
    for (std::size_t i = 0; i < oldRuns.size(); ++i) {
        if (!matched[i])
            addRun(rects, before, oldRuns[i], view);
    }
    if (before.overlay != scene.overlay) {
        for (const auto* list : {&before.overlay, &scene.overlay}) {
            for (const auto& item : *list)
                rects.push_back(onCanvas(paintedBounds(item), editor::CanvasView{}));
        }
    }
    // Dots that stayed as they were need no repaint; the others are repainted where they were
    // and are.
    const auto oldDots = dotRects(before, view);
    const auto newDots = dotRects(scene, view);
    for (std::size_t i = 0; i < std::max(oldDots.size(), newDots.size()); ++i) {
        const bool both = i < oldDots.size() && i < newDots.size();
        if (both && before.world[before.dotsBegin + i] == scene.world[scene.dotsBegin + i])
            continue;
        if (i < oldDots.size())
            rects.push_back(oldDots[i]);
        if (i < newDots.size())
            rects.push_back(newDots[i]);
    }
    return unionOf(rects, 0, rects.size());
}

} // namespace

void StaticLayer::rebuild(const scene::Scene& scene, const editor::CanvasView& view, QSize size,
                          qreal ratio) {
    m_below = QPixmap(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                            static_cast<int>(std::ceil(size.height() * ratio))));
    m_below.setDevicePixelRatio(ratio);
    // Opaque, so that a frame copies the picture instead of blending it.
    m_below.fill(palette::kWhite);
    QPainter painter(&m_below);
    paintScene(painter, scene, view, size.width(), size.height(), ScenePart::BelowDots);
    painter.end();
    m_view = view;
    m_size = size;
    m_ratio = ratio;
    indexAbove(scene);
}

void StaticLayer::indexAbove(const scene::Scene& scene) {
    std::vector<QRect> above;
    const std::size_t dotsEnd = scene.dotsBegin + scene.dotsCount;
    for (std::size_t i = dotsEnd; i < scene.world.size(); ++i)
        above.push_back(onCanvas(paintedBounds(scene.world[i]), m_view));
    m_aboveWorldCount = above.size();
    for (const auto& item : scene.overlay)
        above.push_back(onCanvas(paintedBounds(item), editor::CanvasView{}));
    m_above = RectGrid(std::move(above), m_size);
}

QRegion StaticLayer::update(const scene::Scene& before, const scene::Scene& scene,
                            const editor::CanvasView& view, QSize size, qreal ratio) {
    const QRect whole(QPoint(0, 0), size);
    std::optional<QRegion> changed;
    if (fits(size, ratio, view) && before.background == scene.background &&
        before.grid == scene.grid)
        changed = changedRegion(before, scene, view);
    if (!changed) {
        rebuild(scene, view, size, ratio);
        return whole;
    }
    const QRegion dirty = *changed & whole;
    if (!dirty.isEmpty()) {
        // Everything that can reach into the region is drawn there again, in the scene's order,
        // over the background: the same pixels as a picture drawn whole.
        const QRect reach = dirty.boundingRect();
        QPainter painter(&m_below);
        painter.setClipRegion(dirty);
        painter.fillRect(whole, palette::kWhite);
        paintScene(painter, scene, view, size.width(), size.height(), ScenePart::BelowDots,
                   [&](const scene::Item& item) {
                       const QRect area = onCanvas(paintedBounds(item), view);
                       return area.intersects(reach) && dirty.intersects(area);
                   });
    }
    indexAbove(scene);
    return dirty;
}

void StaticLayer::clear() {
    m_below = QPixmap();
    m_above = RectGrid();
    m_size = QSize();
}

bool StaticLayer::fits(QSize size, qreal ratio, const editor::CanvasView& view) const {
    return !m_below.isNull() && size == m_size && ratio == m_ratio && view == m_view;
}

void StaticLayer::paint(QPainter& painter, const scene::Scene& scene, const QRegion& region) const {
    for (const QRect& rect : region)
        copyBack(painter, m_below, rect);
    paintDots(painter, scene, m_view, region.boundingRect());
    const auto above = m_above.meeting(region);
    const std::size_t dotsEnd = scene.dotsBegin + scene.dotsCount;
    painter.setRenderHint(QPainter::Antialiasing, true);
    auto it = above.begin();
    painter.save();
    painter.translate(m_view.panX, m_view.panY);
    painter.scale(m_view.zoom, m_view.zoom);
    for (; it != above.end() && *it < m_aboveWorldCount; ++it) {
        const std::size_t index = dotsEnd + *it;
        if (index < scene.world.size())
            paintItem(painter, scene.world[index]);
    }
    painter.restore();
    for (; it != above.end(); ++it) {
        const std::size_t index = *it - m_aboveWorldCount;
        if (index < scene.overlay.size())
            paintItem(painter, scene.overlay[index]);
    }
}

std::vector<QRect> dotRects(const scene::Scene& scene, const editor::CanvasView& view) {
    std::vector<QRect> rects;
    rects.reserve(scene.dotsCount);
    const auto begin = scene.world.begin() + static_cast<std::ptrdiff_t>(scene.dotsBegin);
    for (auto it = begin; it != begin + static_cast<std::ptrdiff_t>(scene.dotsCount); ++it)
        rects.push_back(onCanvas(itemBounds(*it), view));
    return rects;
}

QRegion movedDotsRegion(const std::vector<QRect>& before, const std::vector<QRect>& after,
                        const QRect& canvas) {
    // A dot whose place on the canvas stayed the same needs nothing drawn, nor does one beside it.
    std::vector<QRect> changed;
    changed.reserve(before.size() + after.size());
    auto add = [&](const QRect& rect) {
        const QRect inside = rect & canvas;
        if (!inside.isEmpty())
            changed.push_back(inside);
    };
    const bool paired = before.size() == after.size();
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!paired || before[i] != after[i])
            add(before[i]);
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!paired || before[i] != after[i])
            add(after[i]);
    }
    // Beyond a few dozen, joining the rectangles exactly costs more than drawing a little beyond
    // them, and every rectangle is another copy and another piece sent to the screen: then whole
    // tiles around the dots are repainted, row by row.
    constexpr std::size_t kMostRects = 64;
    if (changed.size() <= kMostRects)
        return unionOf(changed, 0, changed.size());
    return tilesAround(changed, canvas);
}

} // namespace zyp::app
