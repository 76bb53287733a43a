#pragma once

#include "canvas/rect_grid.h"
#include "editor/canvas_view.h"
#include "scene/display_list.h"

#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <vector>

class QPainter;

namespace zyp::app {

// What lies under the moving dots (background, grid, cables), kept as one picture at the screen's
// pixel ratio, with an index of where the items over the dots (devices, route controls, overlays)
// lie. While only the dots move, a frame copies the picture back around the dots and draws the
// dots and the few items over them there, instead of drawing the whole network again. The items
// over the dots are drawn onto the canvas itself, never kept in a translucent picture, so text and
// edges blend exactly as in a full repaint.
class StaticLayer {
public:
    // Draws the picture of this scene for a canvas of `size` logical pixels and indexes the items
    // over its dots.
    void rebuild(const scene::Scene& scene, const editor::CanvasView& view, QSize size,
                 qreal ratio);
    void clear();
    // Whether the picture shows a scene for this canvas size, pixel ratio and view.
    bool fits(QSize size, qreal ratio, const editor::CanvasView& view) const;

    // The canvas inside `region` (logical pixels): the picture, the scene's dots, then the items
    // over them. `scene` is the one the layer was built from, with its dots moved since. The
    // painter must clip to `region`, as a widget's paint event does: items reaching beyond it must
    // not be drawn again over themselves there.
    void paint(QPainter& painter, const scene::Scene& scene, const QRegion& region) const;

private:
    QPixmap m_below;
    // The items over the dots: the world items after the dots, counted from the dots' end so that
    // a frame with a different number of dots still finds them, then the overlay items.
    RectGrid m_above;
    std::size_t m_aboveWorldCount = 0;
    editor::CanvasView m_view;
    QSize m_size;
    qreal m_ratio = 0;
};

// Where the scene's dots lie on the canvas, one rectangle a dot, their antialiased edges included.
std::vector<QRect> dotRects(const scene::Scene& scene, const editor::CanvasView& view);
// What a frame repaints on a canvas of the given rectangle when the dots moved from `before` to
// `after`: where a dot was and is, leaving out the dots that stayed in place (with lists of one
// length, a dot is the one at the same position in both).
QRegion movedDotsRegion(const std::vector<QRect>& before, const std::vector<QRect>& after,
                        const QRect& canvas);

} // namespace zyp::app
