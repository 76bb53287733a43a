#include "canvas/static_layer.h"

#include "canvas/scene_painter.h"

#include <QPainter>
#include <cmath>

namespace zyp::app {

namespace {

// Room around an item's bounds for strokes, glows and shadows, as the full paint culls with.
constexpr double kItemMargin = 24;

QRect onCanvas(const QRectF& world, const editor::CanvasView& view) {
    const QRectF grown = world.adjusted(-kItemMargin, -kItemMargin, kItemMargin, kItemMargin);
    return QRectF(view.panX + grown.left() * view.zoom, view.panY + grown.top() * view.zoom,
                  grown.width() * view.zoom, grown.height() * view.zoom)
        .toAlignedRect();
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
    m_below.fill(Qt::white);
    QPainter painter(&m_below);
    paintScene(painter, scene, view, size.width(), size.height(), ScenePart::BelowDots);
    painter.end();

    std::vector<QRect> above;
    const std::size_t dotsEnd = scene.dotsBegin + scene.dotsCount;
    for (std::size_t i = dotsEnd; i < scene.world.size(); ++i)
        above.push_back(onCanvas(itemBounds(scene.world[i]), view));
    m_aboveWorldCount = above.size();
    for (const auto& item : scene.overlay)
        above.push_back(itemBounds(item)
                            .adjusted(-kItemMargin, -kItemMargin, kItemMargin, kItemMargin)
                            .toAlignedRect());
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
    paintDots(painter, scene, m_view);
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

QRegion dotsRegion(const scene::Scene& scene, const editor::CanvasView& view) {
    // A pixel beyond the circle for antialiasing, and one for a sprite's sub-pixel offset.
    constexpr double kEdge = 2;
    QRegion region;
    const auto begin = scene.world.begin() + static_cast<std::ptrdiff_t>(scene.dotsBegin);
    for (auto it = begin; it != begin + static_cast<std::ptrdiff_t>(scene.dotsCount); ++it) {
        const auto* dot = std::get_if<scene::CircleShape>(&it->shape);
        if (!dot)
            continue;
        const double x = view.panX + dot->center.x * view.zoom;
        const double y = view.panY + dot->center.y * view.zoom;
        const double r = dot->radius * view.zoom + kEdge;
        region += QRectF(x - r, y - r, 2 * r, 2 * r).toAlignedRect();
    }
    return region;
}

} // namespace zyp::app
