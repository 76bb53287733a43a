#include "canvas/scene_painter.h"

#include "canvas/shape_sprites.h"
#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStaticText>
#include <cmath>
#include <type_traits>

namespace zyp::app {

namespace {

QPainterPath roundedRect(const scene::Box& box, const scene::Corners& r) {
    const QRectF rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
    // No radius may exceed half the shorter side, or neighbouring corners would overlap: in a 100
    // × 20 box a radius of 16 becomes 10. The box must not be inverted, because std::clamp needs a
    // limit of at least 0.
    const double limit = std::min(rect.width(), rect.height()) / 2;
    auto clampRadius = [limit](double v) { return std::clamp(v, 0.0, limit); };
    const double tl = clampRadius(r.topLeft), tr = clampRadius(r.topRight),
                 br = clampRadius(r.bottomRight), bl = clampRadius(r.bottomLeft);
    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    // Qt counts arc angles counter-clockwise from three o'clock, so this arc starts at the top
    // (90) and its sweep of -90 turns clockwise to the right side; the other corners follow in the
    // same direction. With a radius of 0 the line before it already ends in the corner.
    if (tr > 0)
        path.arcTo(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0)
        path.arcTo(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0)
        path.arcTo(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl, -90, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0)
        path.arcTo(rect.left(), rect.top(), 2 * tl, 2 * tl, 180, -90);
    path.closeSubpath();
    return path;
}

QPen qtPen(const scene::Stroke& stroke, bool roundCaps) {
    QPen pen(qtColor(stroke.color), stroke.width);
    pen.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(roundCaps ? Qt::RoundJoin : Qt::MiterJoin);
    if (!stroke.dashes.empty() && stroke.width > 0) {
        // Qt counts dashes in pen widths; round caps add half a width at both ends of a dash.
        QList<qreal> pattern;
        for (std::size_t i = 0; i < stroke.dashes.size(); ++i) {
            // Even entries are dashes and odd ones gaps. With width 2, round caps and dashes of 6
            // and 4, the pattern becomes 6 / 2 - 1 = 2 and 4 / 2 + 1 = 3 pen widths; the caps then
            // bring the visible lengths back to 6 and 4.
            const double cap = roundCaps ? (i % 2 == 0 ? -1.0 : 1.0) : 0.0;
            // A dash no longer than the pen is wide would come out as zero or negative here; the
            // floor keeps it as a dot made of its two caps.
            pattern << std::max(0.01, stroke.dashes[i] / stroke.width + cap);
        }
        pen.setDashPattern(pattern);
    }
    return pen;
}

// The layers of a soft shadow, around the shape's own place.
void paintShadowLayers(QPainter& p, const QPainterPath& path, const scene::Shadow& shadow) {
    // At least one layer, so that a blur of 0 does not divide by zero below.
    const int layers = std::max(1, static_cast<int>(std::ceil(shadow.blur / 3)));
    QColor color = qtColor(shadow.color);
    // The opacity is shared out among the layers: 0.4 over 4 layers gives 0.1 each. All strokes
    // overlap close to the outline and only the widest reaches the outer rim, which makes the
    // shadow fade outwards.
    color.setAlphaF(color.alphaF() / layers);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= layers; ++i) {
        // The width works out as i * blur / layers. A blur of 12 gives 4 layers with pens 3, 6, 9
        // and 12 wide, and as half of a stroke lies outside the outline, the shadow reaches 6
        // beyond it.
        p.setPen(QPen(color, 2.0 * i * shadow.blur / layers / 2));
        p.drawPath(path);
    }
    p.fillPath(path, color);
}

// A soft shadow: a few widening translucent copies of the shape, drawn once per shape size, zoom
// and look into a cached picture, since stroking them again on every frame costs more than the
// rest of a device. Vector output gets the copies themselves.
void paintShadow(QPainter& painter, const QPainterPath& path, const scene::Shadow& shadow) {
    if (paintsVectors(painter)) {
        painter.save();
        painter.translate(shadow.dx, shadow.dy);
        paintShadowLayers(painter, path, shadow);
        painter.restore();
        return;
    }
    const QRectF bounds = path.boundingRect();
    // Pixels of the picture per unit of the shape, from both the zoom and the screen's density, so
    // that the cached picture is as sharp as the screen allows.
    const qreal scale = painter.transform().m11() * painter.device()->devicePixelRatioF();
    // The widest stroke reaches blur / 2 past the outline, so this leaves room for it and its
    // antialiased edge.
    const double spread = shadow.blur + 1;
    const QString key = QStringLiteral("zyp-shadow-%1-%2-%3-%4-%5-%6")
                            .arg(bounds.width())
                            .arg(bounds.height())
                            .arg(shadow.blur)
                            .arg(qtColor(shadow.color).name(QColor::HexArgb))
                            .arg(scale)
                            .arg(path.elementCount());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // A shape of 100 × 40 with a blur of 8 has a spread of 9, which at scale 2 makes a picture
        // of 236 × 116 pixels.
        const QSize size(
            std::max(1, static_cast<int>(std::ceil((bounds.width() + 2 * spread) * scale))),
            std::max(1, static_cast<int>(std::ceil((bounds.height() + 2 * spread) * scale))));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        // Comes after the scaling and so counts in shape units: the outline's top left corner
        // lands at (spread, spread), wherever the shape lies in the scene.
        p.translate(spread - bounds.left(), spread - bounds.top());
        paintShadowLayers(p, path, shadow);
        // The painter must let go of the image before the image is moved away.
        p.end();
        picture = QPixmap::fromImage(std::move(image));
        // The cache may refuse or later drop the picture; this call draws from its own copy either
        // way, and a later miss paints it again.
        QPixmapCache::insert(key, picture);
    }
    // The shadow's offset only moves the target, so it plays no part in the picture or its key.
    // The spread is taken off again here to put the picture back around the outline.
    const QRectF target(bounds.left() - spread + shadow.dx, bounds.top() - spread + shadow.dy,
                        bounds.width() + 2 * spread, bounds.height() + 2 * spread);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
}

// What tells fonts apart, packed in one number.
quint64 fontKey(const scene::Font& font) {
    // The size takes the low 20 bits in sixteenths of a pixel, the weight the bits from 20 and the
    // family bit 40, so the fields stay apart. A size of 13.5 is stored as 216.
    return (static_cast<quint64>(font.family == scene::FontFamily::Mono) << 40) |
           (static_cast<quint64>(font.weight) << 20) |
           static_cast<quint64>(std::lround(font.sizePx * 16));
}

// The Qt font of a scene font, made once.
const QFont& cachedFont(const scene::Font& font) {
    static QHash<quint64, QFont> fonts;
    const quint64 key = fontKey(font);
    auto it = fonts.constFind(key);
    if (it == fonts.constEnd())
        it = fonts.insert(key, qtFont(font));
    // The reference points into the hash, and a later insertion may move the entries. Use it at
    // once, as the callers here do, and do not hold it while asking for another font.
    return *it;
}

// A text and its font as one key: no conversion of the text on a frame that finds it.
QByteArray textKey(std::string_view text, const scene::Font& font) {
    QByteArray key;
    key.reserve(static_cast<qsizetype>(text.size() + sizeof(quint64)));
    appendToKey(key, fontKey(font));
    key.append(text.data(), static_cast<qsizetype>(text.size()));
    return key;
}

// The painter's font, set only when it changes: setting a font resolves it again each time.
void useFont(QPainter& painter, const scene::Font& font) {
    const QFont& wanted = cachedFont(font);
    if (painter.font() != wanted)
        painter.setFont(wanted);
}

// Text laid out once per text and font and kept: shaping every label again on every frame is a
// large part of a paint.
void drawCachedText(QPainter& painter, const QRectF& box, Qt::Alignment align,
                    const std::string& text, const scene::Font& font) {
    struct Laid {
        QStaticText text;
        QSizeF size;
    };
    static QHash<QByteArray, Laid> cache;
    const QByteArray key = textKey(text, font);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Cleared before the insertion, never after it, so that the iterator used below stays
        // valid.
        if (cache.size() > 4000)
            cache.clear();
        QStaticText laid(QString::fromStdString(text));
        // Without this, Qt would guess the format and could read a label containing tags as rich
        // text.
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        // Laid out without a transform, so the size kept beside it is in the text's own units and
        // serves for alignment at any zoom.
        laid.prepare(QTransform(), cachedFont(font));
        it = cache.insert(key, Laid{laid, laid.size()});
    }
    // QStaticText lays itself out again when the painter's font differs from the one it was
    // prepared with, so the font must be set before drawing.
    useFont(painter, font);
    double x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.center().x() - it->size.width() / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - it->size.width();
    // The text is centred vertically whatever the alignment says; only its horizontal part is
    // looked at.
    const double y = box.center().y() - it->size.height() / 2;
    painter.drawStaticText(QPointF(x, y), it->text);
}

// The order matters: the shadow lies under the fill, and the stroke comes last so that the fill
// does not cover its inner half.
void paintFilledPath(QPainter& painter, const QPainterPath& path,
                     const std::optional<scene::Color>& fill,
                     const std::optional<scene::Stroke>& stroke,
                     const std::optional<scene::Shadow>& shadow) {
    if (shadow)
        paintShadow(painter, path, *shadow);
    if (fill)
        painter.fillPath(path, qtColor(*fill));
    if (stroke && stroke->width > 0)
        painter.strokePath(path, qtPen(*stroke, true));
}

void appendColor(QByteArray& key, const std::optional<scene::Color>& color) {
    // Recording whether there is a colour keeps a shape without a fill apart from one with a fill,
    // whatever is appended next.
    appendToKey(key, color.has_value());
    if (color) {
        appendToKey(key, color->r);
        appendToKey(key, color->g);
        appendToKey(key, color->b);
        appendToKey(key, color->a);
    }
}

// What a filled shape looks like apart from where it is: the key of its sprite.
QByteArray filledLook(char kind, double width, double height,
                      const std::optional<scene::Color>& fill,
                      const std::optional<scene::Stroke>& stroke,
                      const std::optional<scene::Shadow>& shadow) {
    QByteArray key;
    key.reserve(160);
    // The kind keeps a circle and a square of the same size and colours from sharing a sprite.
    key.append(kind);
    appendToKey(key, width);
    appendToKey(key, height);
    appendColor(key, fill);
    appendToKey(key, stroke.has_value());
    if (stroke) {
        appendColor(key, stroke->color);
        appendToKey(key, stroke->width);
        for (const double dash : stroke->dashes)
            appendToKey(key, dash);
    }
    appendToKey(key, shadow.has_value());
    if (shadow) {
        appendToKey(key, shadow->dx);
        appendToKey(key, shadow->dy);
        appendToKey(key, shadow->blur);
        appendColor(key, shadow->color);
    }
    return key;
}

// Room around a shape for its stroke, its shadow and antialiasing.
double filledMargin(const std::optional<scene::Stroke>& stroke,
                    const std::optional<scene::Shadow>& shadow) {
    double margin = 1 + (stroke ? stroke->width / 2 : 0);
    // The shadow needs its blur, its offset and 2 more, one beyond the spread paintShadow uses. A
    // stroke of 2 with a blur of 12 and an offset of (0, 4) gives max(2, 12 + 2 + 4) = 18.
    if (shadow)
        margin = std::max(margin,
                          shadow->blur + 2 + std::max(std::abs(shadow->dx), std::abs(shadow->dy)));
    return margin;
}

// A filled shape through its sprite, or drawn directly when it cannot have one. `shapeAt` gives
// the shape's outline with its bounding box at the given place.
void paintFilledShape(QPainter& painter, QByteArray look, const QRectF& box,
                      const std::function<QPainterPath(const QRectF&)>& shapeAt,
                      const std::optional<scene::Color>& fill,
                      const std::optional<scene::Stroke>& stroke,
                      const std::optional<scene::Shadow>& shadow) {
    const double margin = filledMargin(stroke, shadow);
    const QRectF bounds = box.adjusted(-margin, -margin, margin, margin);
    const bool drawn = drawShapeSprite(painter, bounds, look, [&](QPainter& p) {
        // The sprite's painter has its origin at the corner of the widened bounds, so the shape
        // starts at (margin, margin). Nothing drawn here may depend on the real position, since
        // one sprite serves equal shapes everywhere.
        paintFilledPath(p, shapeAt(QRectF(QPointF(margin, margin), box.size())), fill, stroke,
                        shadow);
    });
    if (!drawn)
        paintFilledPath(painter, shapeAt(box), fill, stroke, shadow);
}

// The outline of a solid line, kept per line: on most frames only a few cables change, and
// working out round joins and caps again is most of what a cable costs.
QPainterPath strokedOutline(const QPolygonF& line, double width, bool roundCaps) {
    static QHash<QByteArray, QPainterPath> outlines;
    // The raw coordinates are the key, so a line that moves by any amount gets a new outline. They
    // are the item's own coordinates, which lets panning and zooming reuse the old one.
    QByteArray key(reinterpret_cast<const char*>(line.constData()),
                   static_cast<qsizetype>(line.size() * sizeof(QPointF)));
    appendToKey(key, width);
    appendToKey(key, roundCaps);
    auto it = outlines.constFind(key);
    if (it != outlines.constEnd())
        return *it;
    // Lines in motion leave outlines behind that are not asked for again; clearing everything
    // bounds them, and those still in use are rebuilt on demand.
    if (outlines.size() > 4000)
        outlines.clear();
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(roundCaps ? Qt::RoundJoin : Qt::MiterJoin);
    QPainterPath path;
    path.addPolygon(line);
    return outlines.insert(key, stroker.createStroke(path)).value();
}

// One tile of the dot pattern on the background, drawn once per look and laid over the canvas as
// a texture in a single pass: thousands of round points, or thousands of tiny tile copies, per
// frame would cost more than the rest of the canvas together.
void paintBackground(QPainter& painter, const scene::Color& background,
                     const std::optional<scene::GridDots>& grid, double width, double height) {
    const QRectF area(0, 0, width, height);
    const bool opaque = background.a >= 1;
    // Dots less than 2 units apart are left out, and the background is then a plain fill.
    if (!grid || grid->spacing < 2) {
        painter.fillRect(area, qtColor(background));
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // A tile can only repeat at whole pixels, so the spacing is rounded to device pixels. A
    // spacing of 24 at ratio 1.5 gives a cell of 36, 3 cells and a tile of 108; a cell wider than
    // 128 makes a tile by itself.
    const int cell = std::max(1, static_cast<int>(std::lround(grid->spacing * ratio)));
    // Several cells per tile, so that the texture repeats seldom.
    const int cells = std::max(1, 128 / cell);
    const int tileSize = cell * cells;
    const QString key = QStringLiteral("zyp-grid-%1-%2-%3-%4-%5")
                            .arg(cell)
                            .arg(grid->radius * ratio)
                            .arg(qtColor(grid->color).name(QColor::HexArgb))
                            .arg(opaque ? qtColor(background).name(QColor::HexArgb) : QString())
                            .arg(tileSize);
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        tile = QPixmap(tileSize, tileSize);
        // An opaque background is part of the tile, so one textured fill paints both it and the
        // dots. A translucent one is laid separately below.
        tile.fill(opaque ? qtColor(background) : QColor(Qt::transparent));
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(qtColor(grid->color));
        // Each dot sits on a cell corner; those on the tile's edges are cut in pieces that the
        // neighbouring tiles complete.
        const double r = grid->radius * ratio;
        // Both ends are included: 3 cells of 36 put dots at 0, 36, 72 and 108. Without the last
        // ones, the dots on the seams would lack the parts belonging to the right and bottom
        // edges.
        for (int i = 0; i <= cells; ++i) {
            for (int j = 0; j <= cells; ++j)
                p.drawEllipse(QPointF(i * cell, j * cell), r, r);
        }
        p.end();
        QPixmapCache::insert(key, tile);
    }
    if (!opaque)
        painter.fillRect(area, qtColor(background));
    painter.save();
    // Takes the device pixel ratio out again, so that a tile pixel covers one device pixel instead
    // of being enlarged on a dense screen.
    painter.scale(1 / ratio, 1 / ratio);
    QBrush texture(tile);
    // The tile is measured in device pixels, so the grid's offset is converted to them as well.
    texture.setTransform(QTransform::fromTranslate((grid->offsetX - grid->spacing) * ratio,
                                                   (grid->offsetY - grid->spacing) * ratio));
    painter.fillRect(QRectF(0, 0, width * ratio, height * ratio), texture);
    painter.restore();
}

} // namespace

QRectF itemBounds(const scene::Item& item) {
    return std::visit(
        [](const auto& shape) -> QRectF {
            using T = std::decay_t<decltype(shape)>;
            auto box = [](const scene::Box& b) {
                return QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top);
            };
            if constexpr (std::is_same_v<T, scene::RectShape> ||
                          std::is_same_v<T, scene::TextShape>) {
                return box(shape.box);
            } else if constexpr (std::is_same_v<T, scene::CircleShape>) {
                return QRectF(shape.center.x - shape.radius, shape.center.y - shape.radius,
                              2 * shape.radius, 2 * shape.radius);
            } else if constexpr (std::is_same_v<T, scene::IconShape>) {
                return QRectF(shape.center.x - shape.size / 2, shape.center.y - shape.size / 2,
                              shape.size, shape.size);
            } else {
                // What remains is a line through points; one without points gets an empty
                // rectangle, which paintScene then passes over.
                if (shape.points.empty())
                    return {};
                double left = shape.points.front().x, right = left;
                double top = shape.points.front().y, bottom = top;
                for (const auto& p : shape.points) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    top = std::min(top, p.y);
                    bottom = std::max(bottom, p.y);
                }
                // A straight stretch has no area; give it the stroke's.
                const double w = shape.stroke.width;
                // A level line from (0, 10) to (50, 10) with width 3 gets the bounds (-3, 7) with
                // size 56 × 6. With no height at all, intersects in paintScene would be false and
                // the line would vanish.
                return QRectF(left - w, top - w, right - left + 2 * w, bottom - top + 2 * w);
            }
        },
        item.shape);
}

QColor qtColor(const scene::Color& color) {
    // The colour channels run from 0 to 255 but the alpha already from 0 to 1, so only the
    // channels are divided.
    return QColor::fromRgbF(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f,
                            static_cast<float>(color.a));
}

QFont qtFont(const scene::Font& font) {
    // The two base fonts are looked up on the first call and copied afterwards, so a later change
    // of the interface font is not picked up.
    static const QFont sans(interfaceFontFamily());
    static const QFont mono = monospaceFont();
    QFont out = font.family == scene::FontFamily::Mono ? mono : sans;
    // Qt takes whole pixel sizes above 0 only: 12.4 becomes 12, 12.5 becomes 13 and anything
    // smaller than 1 becomes 1.
    out.setPixelSize(std::max(1, static_cast<int>(std::lround(font.sizePx))));
    out.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    return out;
}

double measuredTextWidth(std::string_view text, const scene::Font& font) {
    // Widths are kept per text: the scene measures every label on every frame.
    static QHash<QByteArray, double> widths;
    const QByteArray key = textKey(text, font);
    if (const auto it = widths.constFind(key); it != widths.constEnd())
        return *it;
    if (widths.size() > 8000)
        widths.clear();
    // Uses the same cached font as drawCachedText, without any zoom, so the widths agree with the
    // drawn labels in the scene's own units.
    const double width = QFontMetricsF(cachedFont(font)).horizontalAdvance(qtText(text));
    widths.insert(key, width);
    return width;
}

void paintItem(QPainter& painter, const scene::Item& item) {
    if (item.opacity <= 0)
        return;
    const double previousOpacity = painter.opacity();
    // Multiplied, so an opacity set by the caller still counts. It is not part of a sprite's look:
    // sprites are painted at full strength and fade when drawn, so a fading shape keeps using the
    // same one.
    painter.setOpacity(previousOpacity * item.opacity);
    std::visit(
        [&painter](const auto& shape) {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, scene::RectShape>) {
                const QRectF box(shape.box.left, shape.box.top, shape.box.right - shape.box.left,
                                 shape.box.bottom - shape.box.top);
                QByteArray look = filledLook('r', box.width(), box.height(), shape.fill,
                                             shape.stroke, shape.shadow);
                // filledLook knows nothing of corners; without this, boxes differing only in their
                // rounding would share one sprite.
                appendToKey(look, shape.radius);
                paintFilledShape(
                    painter, std::move(look), box,
                    [&](const QRectF& at) {
                        return roundedRect({at.left(), at.top(), at.right(), at.bottom()},
                                           shape.radius);
                    },
                    shape.fill, shape.stroke, shape.shadow);
            } else if constexpr (std::is_same_v<T, scene::CircleShape>) {
                const double d = 2 * shape.radius;
                const QRectF box(shape.center.x - shape.radius, shape.center.y - shape.radius, d,
                                 d);
                paintFilledShape(
                    painter, filledLook('c', d, d, shape.fill, shape.stroke, shape.shadow), box,
                    [](const QRectF& at) {
                        QPainterPath path;
                        path.addEllipse(at);
                        return path;
                    },
                    shape.fill, shape.stroke, shape.shadow);
            } else if constexpr (std::is_same_v<T, scene::PolylineShape>) {
                // A single point makes no line. This return, like the one below, leaves only the
                // visitor, so the opacity is still restored at the end.
                if (shape.points.size() < 2)
                    return;
                QPolygonF line;
                line.reserve(static_cast<qsizetype>(shape.points.size()));
                for (const auto& p : shape.points)
                    line << QPointF(p.x, p.y);
                if (shape.stroke.dashes.empty()) {
                    // A solid line is filled as a ready outline from the cache, whereas a dashed
                    // one is stroked by its pen on each paint.
                    painter.fillPath(strokedOutline(line, shape.stroke.width, shape.roundCaps),
                                     qtColor(shape.stroke.color));
                    return;
                }
                painter.setBrush(Qt::NoBrush);
                painter.setPen(qtPen(shape.stroke, shape.roundCaps));
                painter.drawPolyline(line);
            } else if constexpr (std::is_same_v<T, scene::TextShape>) {
                // The text takes its colour from the pen, so labels differing only in colour share
                // one cached layout.
                painter.setPen(qtColor(shape.color));
                const QRectF box(shape.box.left, shape.box.top, shape.box.right - shape.box.left,
                                 shape.box.bottom - shape.box.top);
                Qt::Alignment align = Qt::AlignVCenter;
                align |= shape.align == scene::HAlign::Left    ? Qt::AlignLeft
                         : shape.align == scene::HAlign::Right ? Qt::AlignRight
                                                               : Qt::AlignHCenter;
                drawCachedText(painter, box, align, shape.text, shape.font);
            } else if constexpr (std::is_same_v<T, scene::IconShape>) {
                const QRectF target(shape.center.x - shape.size / 2,
                                    shape.center.y - shape.size / 2, shape.size, shape.size);
                paintLineIcon(painter, shape.name, target, qtColor(shape.color));
            }
        },
        item.shape);
    painter.setOpacity(previousOpacity);
}

void paintScene(QPainter& painter, const scene::Scene& scene, const editor::CanvasView& view,
                double width, double height, ScenePart part) {
    // BelowDots ends before the first dot; world items from there on and the overlay are left out,
    // and paintDots can add the dots on top.
    const std::size_t last = part == ScenePart::BelowDots ? scene.dotsBegin : scene.world.size();
    // Painted before the view transform is set, because the size is that of the canvas and the
    // grid carries its own offset and spacing.
    paintBackground(painter, scene.background, scene.grid, width, height);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.translate(view.panX, view.panY);
    painter.scale(view.zoom, view.zoom);
    // Items wholly outside the visible part of the world are not drawn at all; the margin covers
    // stroke widths, glows and shadows.
    constexpr double kMargin = 24;
    const auto visible = editor::visibleWorldRect(view, width, height);
    const QRectF shown(visible.left - kMargin, visible.top - kMargin,
                       visible.right - visible.left + 2 * kMargin,
                       visible.bottom - visible.top + 2 * kMargin);
    for (std::size_t i = 0; i < last; ++i) {
        const auto& item = scene.world[i];
        if (shown.intersects(itemBounds(item)))
            paintItem(painter, item);
    }
    // Drops the pan and zoom, so the overlay is placed in canvas coordinates and keeps its size at
    // any zoom.
    painter.restore();
    if (part == ScenePart::All) {
        for (const auto& item : scene.overlay)
            paintItem(painter, item);
    }
}

void paintDots(QPainter& painter, const scene::Scene& scene, const editor::CanvasView& view,
               const std::optional<QRect>& within) {
    if (scene.dotsCount == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.translate(view.panX, view.panY);
    painter.scale(view.zoom, view.zoom);
    // The same area in world units, a little larger for the dots' antialiased edges.
    std::optional<QRectF> area;
    if (within) {
        const double slack = 2 / view.zoom;
        area = QRectF((within->left() - view.panX) / view.zoom,
                      (within->top() - view.panY) / view.zoom, within->width() / view.zoom,
                      within->height() / view.zoom)
                   .adjusted(-slack, -slack, slack, slack);
    }
    const auto begin = scene.world.begin() + static_cast<std::ptrdiff_t>(scene.dotsBegin);
    for (auto it = begin; it != begin + static_cast<std::ptrdiff_t>(scene.dotsCount); ++it) {
        if (!area || area->intersects(itemBounds(*it)))
            paintItem(painter, *it);
    }
    painter.restore();
}

} // namespace zyp::app
