#include "icons/line_icons.h"

#include "host/qt_text.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace zyp::app {
namespace {

constexpr std::string_view kRouterEnterprise = "router-enterprise";
constexpr qreal kGrid = 24;
constexpr qreal kStrokeWidth = 2;
constexpr qreal kDisabledOpacity = 0.4;
// Tinted renderers are few (one per icon and colour in use); the bound only guards against a
// caller that animates a colour.
constexpr qsizetype kMaxRenderers = 128;

// Icon names are file names in one resource folder; anything else could reach other resources.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The SVG text of a bundled icon; empty when there is none. Misses are remembered too.
QByteArray svgSource(std::string_view name) {
    static QHash<QString, QByteArray> sources;
    if (!isPlainName(name))
        return {};
    const QString key = qtText(name);
    const auto found = sources.constFind(key);
    if (found != sources.constEnd())
        return *found;
    QByteArray text;
    QFile file(QStringLiteral(":/line-icons/%1.svg").arg(key));
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    sources.insert(key, text);
    return text;
}

// A renderer for the icon with its strokes in `rgb`. The icons stroke with "currentColor", so
// putting the colour into the text lets the renderer draw clean edges in it directly.
QSvgRenderer* tintedRenderer(std::string_view name, QRgb rgb) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const QByteArray source = svgSource(name);
    if (source.isEmpty())
        return nullptr;
    const QString colour = QColor(rgb).name(QColor::HexRgb);
    const QString key = qtText(name) + QLatin1Char('|') + colour;
    const auto found = renderers.constFind(key);
    if (found != renderers.constEnd())
        return found->get();
    if (renderers.size() >= kMaxRenderers)
        renderers.clear();
    QByteArray tinted = source;
    tinted.replace("currentColor", colour.toLatin1());
    auto renderer = std::make_shared<QSvgRenderer>(tinted);
    if (!renderer->isValid())
        return nullptr;
    renderers.insert(key, renderer);
    return renderer.get();
}

QRectF centredSquare(const QRectF& target) {
    const qreal side = std::min(target.width(), target.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(target.center());
    return square;
}

void drawRouterEnterprise(QPainter& painter, const QRectF& square, const QColor& colour) {
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / kGrid, square.height() / kGrid);
    painter.setPen(QPen(colour, kStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(12, 12), 10, 10);
    painter.drawLine(QPointF(12, 5), QPointF(12, 19));
    painter.drawLine(QPointF(5, 12), QPointF(19, 12));
    const QPointF arrowHeads[4][3] = {
        {{9, 8}, {12, 5}, {15, 8}},
        {{9, 16}, {12, 19}, {15, 16}},
        {{8, 9}, {5, 12}, {8, 15}},
        {{16, 9}, {19, 12}, {16, 15}},
    };
    for (const auto& head : arrowHeads)
        painter.drawPolyline(head, 3);
    painter.restore();
}

// Draws the icon fully opaque in the colour's RGB; false for an unknown name.
bool drawOpaque(QPainter& painter, std::string_view name, const QRectF& square, QRgb rgb) {
    if (name == kRouterEnterprise) {
        drawRouterEnterprise(painter, square, QColor(rgb));
        return true;
    }
    QSvgRenderer* renderer = tintedRenderer(name, rgb);
    if (renderer == nullptr)
        return false;
    renderer->render(&painter, square);
    return true;
}

// The icon in the centred square of an image of `pixels`. A translucent tint is applied to the
// finished drawing: strokes meet and overlap at their ends, and painting each one translucent
// would leave darker spots there.
QImage renderImage(std::string_view name, const QSize& pixels, const QColor& tint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = centredSquare(QRectF(QPointF(0, 0), QSizeF(pixels)));
    if (drawOpaque(painter, name, square, tint.rgb()) && tint.alpha() < 255) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, tint.alpha()));
    }
    return image;
}

// How many device pixels one logical unit of the painter covers.
qreal deviceScale(const QPainter& painter) {
    const QTransform& m = painter.deviceTransform();
    return std::sqrt(std::abs(m.m11() * m.m22() - m.m12() * m.m21()));
}

QColor withOpacity(QColor colour, qreal factor) {
    colour.setAlphaF(colour.alphaF() * factor);
    return colour;
}

class LineIconEngine final : public QIconEngine {
public:
    LineIconEngine(std::string name, const QColor& tint) : m_name(std::move(name)), m_tint(tint) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        paintLineIcon(*painter, m_name, rect, tintFor(mode));
    }

    // QIcon asks in device pixels and sets the pixel ratio on the result itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty())
            return {};
        if (size.width() == size.height())
            return linePixmap(m_name, size.width(), tintFor(mode));
        return QPixmap::fromImage(renderImage(m_name, size, tintFor(mode)));
    }

    QIconEngine* clone() const override { return new LineIconEngine(m_name, m_tint); }
    QString key() const override { return QStringLiteral("zyp-line-icon"); }
    QString iconName() override { return QString::fromStdString(m_name); }

private:
    QColor tintFor(QIcon::Mode mode) const {
        return mode == QIcon::Disabled ? withOpacity(m_tint, kDisabledOpacity) : m_tint;
    }

    std::string m_name;
    QColor m_tint;
};

} // namespace

bool hasLineIcon(std::string_view name) {
    return name == kRouterEnterprise || !svgSource(name).isEmpty();
}

QPixmap linePixmap(std::string_view name, int sizePx, const QColor& tint, qreal devicePixelRatio) {
    if (sizePx <= 0)
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QString key = QStringLiteral("zyp-line-icon|%1|%2|%3|%4")
                            .arg(qtText(name))
                            .arg(sizePx)
                            .arg(tint.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const int side = std::max(1, qRound(sizePx * ratio));
    QImage image = renderImage(name, QSize(side, side), tint);
    image.setDevicePixelRatio(ratio);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon lineIcon(std::string_view name, const QColor& tint) {
    if (!hasLineIcon(name))
        return {};
    return QIcon(new LineIconEngine(std::string(name), tint));
}

void paintLineIcon(QPainter& painter, std::string_view name, const QRectF& target,
                   const QColor& tint) {
    const QRectF square = centredSquare(target);
    if (square.isEmpty() || !hasLineIcon(name) || tint.alpha() == 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (tint.alpha() == 255) {
        drawOpaque(painter, name, square, tint.rgb());
    } else {
        const int side = std::max(1, qCeil(square.width() * deviceScale(painter)));
        painter.drawImage(square, renderImage(name, QSize(side, side), tint));
    }
    painter.restore();
}

} // namespace zyp::app
