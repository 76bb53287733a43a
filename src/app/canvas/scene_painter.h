#pragma once

#include "editor/canvas_view.h"
#include "scene/display_list.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <optional>

class QPainter;

namespace zyp::app {

QColor qtColor(const scene::Color& color);
// The world area an item covers, strokes aside.
QRectF itemBounds(const scene::Item& item);
QFont qtFont(const scene::Font& font);
// Measures text with the fonts the painter uses, so the scene lays labels out as they are drawn.
double measuredTextWidth(std::string_view text, const scene::Font& font);

// A whole scene, or only what lies under its moving dots, for a canvas that keeps that part as a
// picture.
enum class ScenePart { All, BelowDots };

// Paints a scene: background, grid, the world items inside the view transform, then the overlay.
void paintScene(QPainter& painter, const scene::Scene& scene, const editor::CanvasView& view,
                double width, double height, ScenePart part = ScenePart::All);
// The moving dots alone, inside the view transform; with `within` (canvas pixels), only those
// that reach into it.
void paintDots(QPainter& painter, const scene::Scene& scene, const editor::CanvasView& view,
               const std::optional<QRect>& within = std::nullopt);
// One item in the painter's current coordinates.
void paintItem(QPainter& painter, const scene::Item& item);

} // namespace zyp::app
