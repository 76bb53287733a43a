#pragma once

#include <QByteArray>
#include <QRectF>
#include <functional>
#include <type_traits>

class QPainter;

namespace zyp::app {

// Appends a plain value's bytes to a cache key.
template <class T> void appendToKey(QByteArray& key, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Whether the painter writes shapes rather than pixels (an SVG file): such output keeps every
// shape as a shape, so nothing is drawn from a cached picture.
bool paintsVectors(const QPainter& painter);

// Draws a shape from a pixmap kept per look, screen scale and quarter-pixel offset, so that a
// frame blits the canvas's many alike boxes and port circles instead of rasterising each
// antialiased outline again. `worldBounds` covers everything `draw` paints, strokes and shadows
// included; `draw` paints in coordinates whose origin is its top-left corner, and `look` names
// everything it paints apart from the position. Returns false, drawing nothing, when the painter
// rotates or shears, paints vectors, or the shape is too large on screen to keep: the caller then
// draws it itself.
bool drawShapeSprite(QPainter& painter, const QRectF& worldBounds, const QByteArray& look,
                     const std::function<void(QPainter&)>& draw);

} // namespace zyp::app
