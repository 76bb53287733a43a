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

// Draws a shape from a pixmap kept per look, screen scale and quarter-pixel offset, so that a
// frame blits the canvas's many alike boxes and port circles instead of rasterising each
// antialiased outline again. `worldBounds` covers everything `draw` paints, strokes and shadows
// included; `draw` paints in coordinates whose origin is its top-left corner, and `look` names
// everything it paints apart from the position. Returns false, drawing nothing, when the painter
// rotates or shears or the shape is too large on screen to keep: the caller then draws it itself.
bool drawShapeSprite(QPainter& painter, const QRectF& worldBounds, const QByteArray& look,
                     const std::function<void(QPainter&)>& draw);

} // namespace zyp::app
