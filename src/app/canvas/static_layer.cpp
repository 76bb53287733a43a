#include "canvas/static_layer.h"

#include "canvas/scene_painter.h"
#include "style/palette.h"

#include <QPainter>
#include <cmath>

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

    std::vector<QRect> above;
    const std::size_t dotsEnd = scene.dotsBegin + scene.dotsCount;
    for (std::size_t i = dotsEnd; i < scene.world.size(); ++i)
        above.push_back(onCanvas(paintedBounds(scene.world[i]), view));
    m_aboveWorldCount = above.size();
    for (const auto& item : scene.overlay)
        above.push_back(onCanvas(paintedBounds(item), editor::CanvasView{}));
    m_above = RectGrid(std::move(above), size);
    m_view = view;
    m_size = size;
    m_ratio = ratio;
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
