#include "canvas/picture_export.h"

#include "canvas/png_writer.h"
#include "canvas/scene_painter.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zyp::app {

namespace {

// World units are screen pixels at 100 % zoom, 96 to the inch. A viewer that honours a file's
// resolution shows the picture at the canvas's size (the PNG sharp on a screen of twice the
// density).
constexpr int kScreenDpi = 96;
constexpr double kScreenDotsPerMetre = kScreenDpi / 0.0254;

QRectF boundsRect(const scene::Box& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

// The white page and the drawing on it, in world units with the bounds' corner at the origin.
void paintPicture(QPainter& painter, const scene::NetworkPicture& picture) {
    const QRectF bounds = boundsRect(picture.bounds);
    painter.fillRect(QRectF(QPointF(0, 0), bounds.size()), qtColor(picture.scene.background));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(-bounds.topLeft());
    for (const auto& item : picture.scene.world)
        paintItem(painter, item);
}

// Rows of pixels painted at a time: a large picture is painted and encoded band by band, so it
// never has to exist whole in memory, and one band's buffer is reused for all of them.
constexpr int kBandRows = 256;
// Room around an item's extent when deciding whether it reaches a band: antialiased edges and
// text that runs slightly past its box.
constexpr double kBandSlack = 8;

struct PixelSize {
    QSize size;
    double scale = 1;
    int dotsPerMetre = 0;
};

PixelSize pixelSizeOf(const scene::NetworkPicture& picture) {
    const QRectF bounds = boundsRect(picture.bounds);
    const double scale = scene::pictureScaleFor(picture.bounds);
    return {QSize(static_cast<int>(std::ceil(bounds.width() * scale)),
                  static_cast<int>(std::ceil(bounds.height() * scale))),
            scale, static_cast<int>(std::lround(kScreenDotsPerMetre * scale))};
}

// Paints the rows from `top` down into `band` (as many as it holds): the page and the items that
// reach those rows, in their order.
void paintBand(QImage& band, const scene::NetworkPicture& picture, const PixelSize& pixels, int top,
               const std::vector<scene::Box>& extents) {
    band.fill(qtColor(picture.scene.background));
    const double worldTop = picture.bounds.top + top / pixels.scale;
    const double worldBottom = worldTop + band.height() / pixels.scale;
    QPainter painter(&band);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(pixels.scale, pixels.scale);
    painter.translate(-picture.bounds.left, -worldTop);
    const auto& items = picture.scene.world;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (extents[i].bottom + kBandSlack < worldTop || extents[i].top - kBandSlack > worldBottom)
            continue;
        paintItem(painter, items[i]);
    }
}

std::vector<scene::Box> extentsOf(const scene::NetworkPicture& picture) {
    std::vector<scene::Box> extents;
    extents.reserve(picture.scene.world.size());
    for (const auto& item : picture.scene.world)
        extents.push_back(scene::itemExtent(item));
    return extents;
}

std::optional<QByteArray> pngFile(const scene::NetworkPicture& picture) {
    const PixelSize pixels = pixelSizeOf(picture);
    // Opaque: the page is white, and three bytes a pixel are less to compress than four.
    QImage band(pixels.size.width(), std::min(kBandRows, pixels.size.height()),
                QImage::Format_RGB32);
    if (band.isNull())
        return std::nullopt;
    const auto extents = extentsOf(picture);
    PngWriter writer(pixels.size.width(), pixels.size.height(), pixels.dotsPerMetre);
    for (int top = 0; top < pixels.size.height(); top += band.height()) {
        paintBand(band, picture, pixels, top, extents);
        writer.writeRows(band, std::min(band.height(), pixels.size.height() - top));
    }
    return writer.finish();
}

std::optional<QByteArray> svgFile(const scene::NetworkPicture& picture) {
    const QRectF bounds = boundsRect(picture.bounds);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kScreenDpi);
    generator.setSize(bounds.size().toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), bounds.size()));
    generator.setTitle(QStringLiteral("Netwerk"));
    generator.setDescription(QStringLiteral("Gemaakt met ZYP-tool"));
    QPainter painter;
    if (!painter.begin(&generator))
        return std::nullopt;
    paintPicture(painter, picture);
    painter.end();
    return bytes;
}

} // namespace

scene::NetworkPicture networkPicture(const model::Network& network, const editor::Derived& derived,
                                     const model::GlobalSettings& settings, bool showDeviceInfo) {
    return scene::buildNetworkPicture(
        {network, derived, settings, showDeviceInfo, measuredTextWidth});
}

QImage pictureImage(const scene::NetworkPicture& picture) {
    const PixelSize pixels = pixelSizeOf(picture);
    QImage image(pixels.size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(pixels.dotsPerMetre);
    image.setDotsPerMeterY(pixels.dotsPerMetre);
    paintBand(image, picture, pixels, 0, extentsOf(picture));
    return image;
}

std::optional<QByteArray> pictureFile(const scene::NetworkPicture& picture,
                                      editor::PictureFormat format) {
    return format == editor::PictureFormat::Svg ? svgFile(picture) : pngFile(picture);
}

editor::PictureRenderer activeTabPicture(const editor::Workspace& workspace,
                                         const model::GlobalSettings& settings) {
    return [&workspace, &settings](editor::PictureFormat format) -> std::optional<std::string> {
        // A large network's picture takes a moment; the pointer shows the program is busy.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        const auto picture = networkPicture(workspace.live(), workspace.derived(), settings,
                                            workspace.showDeviceInfo());
        const auto file = pictureFile(picture, format);
        return file ? std::optional<std::string>(file->toStdString()) : std::nullopt;
    };
}

} // namespace zyp::app
