#pragma once

// The program's colours. Every widget takes its colours from here; the canvas scene's own
// constants are the source of the shades they share, so the panels and the canvas cannot drift
// apart. Greys are named by their slate shade and the accents by hue and shade, because one shade
// serves several roles (#e2e8f0 is a border, a divider and a hover background).

#include "packets/packet_layers.h"

#include <QColor>
#include <QString>

namespace zyp::app::palette {

extern const QColor kWhite;
extern const QColor kBlack;

extern const QColor kSlate50;
extern const QColor kSlate100;
extern const QColor kSlate200;
extern const QColor kSlate300;
extern const QColor kSlate400;
extern const QColor kSlate500;
extern const QColor kSlate600;
extern const QColor kSlate700;
extern const QColor kSlate800;
extern const QColor kSlate900;

extern const QColor kRed50;
extern const QColor kRed100;
extern const QColor kRed200;
extern const QColor kRed300;
extern const QColor kRed600;
extern const QColor kRed700;
extern const QColor kRed800;

extern const QColor kGreen50;
extern const QColor kGreen200;
extern const QColor kGreen300;
extern const QColor kGreen400;
extern const QColor kGreen600;
extern const QColor kGreen700;
extern const QColor kGreen800;

extern const QColor kAmber50;
extern const QColor kAmber200;
extern const QColor kAmber500;
extern const QColor kAmber600;
extern const QColor kAmber700;
extern const QColor kAmber800;

extern const QColor kGreen500;

extern const QColor kCyan50;
extern const QColor kCyan100;
extern const QColor kCyan300;
extern const QColor kCyan600;
extern const QColor kCyan700;
extern const QColor kSky100;

// A trace of blue, lighter than blue 50: the active Inspector slot's frame.
extern const QColor kBlue25;
extern const QColor kBlue50;
extern const QColor kBlue100;
extern const QColor kBlue300;
extern const QColor kBlue600;
extern const QColor kBlue700;

extern const QColor kViolet600;

// What is selected: devices and cables on the canvas, the chosen row of a list.
extern const QColor kSelection;

// A message's colour by the layer it is about, as its dot on the canvas has it.
QColor layerColour(packets::Layer layer);

// The shade laid over the window behind a dialog.
extern const QColor kBackdrop;

// `colour` with its alpha set to `alpha` (0 transparent to 255 opaque).
QColor withAlpha(QColor colour, int alpha);

// The colour as a style sheet value: "#1e293b", or "#661e293b" (alpha first) when translucent.
QString css(const QColor& colour);

// A style sheet with its placeholders %1, %2, ... filled with the colours in that order.
template <typename... Colours> QString sheet(const QString& text, const Colours&... colours) {
    return text.arg(css(colours)...);
}

} // namespace zyp::app::palette
