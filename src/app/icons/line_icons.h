#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <string_view>

class QPainter;

namespace zyp::app {

// Line icons on a 24 x 24 grid with round 2-unit strokes in one colour. A name is one of the icons
// compiled into the resources (resources/icons.cmake) or "router-enterprise", which is drawn
// here. An unknown name draws nothing. Use from the GUI thread only: results are cached.

// Whether `name` is an icon this program can draw.
bool hasLineIcon(std::string_view name);

// The icon in `tint`, sizePx logical pixels square, sharp on a screen of the given pixel ratio.
// Transparent for an unknown name; null when sizePx is not positive.
QPixmap linePixmap(std::string_view name, int sizePx, const QColor& tint,
                   qreal devicePixelRatio = 1);

// An icon that is drawn afresh for every size and screen; its disabled mode uses 40 % of the
// tint's opacity. Null for an unknown name.
QIcon lineIcon(std::string_view name, const QColor& tint);

// Draws the icon in the largest square centred in `target`, following the painter's transform,
// so it stays sharp at any zoom.
void paintLineIcon(QPainter& painter, std::string_view name, const QRectF& target,
                   const QColor& tint);

} // namespace zyp::app
