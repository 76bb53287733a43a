#include "canvas/picture_export.h"

#include "canvas/scene_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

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

std::optional<QByteArray> pngFile(const scene::NetworkPicture& picture) {
    const QImage image = pictureImage(picture);
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The fastest compression: a picture is mostly white and squeezes well anyway, and a large
    // network's picture has tens of millions of pixels.
    constexpr int kFastestCompression = 80;
    if (!image.save(&buffer, "PNG", kFastestCompression))
        return std::nullopt;
    return bytes;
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
    const QRectF bounds = boundsRect(picture.bounds);
    const double scale = scene::pictureScaleFor(picture.bounds);
    const QSize size(static_cast<int>(std::ceil(bounds.width() * scale)),
                     static_cast<int>(std::ceil(bounds.height() * scale)));
    // Opaque: the page is white, and three bytes a pixel are less to compress than four.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDotsPerMetre * scale));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPicture(painter, picture);
    painter.end();
    return image;
}

std::optional<QByteArray> pictureFile(const scene::NetworkPicture& picture,
                                      editor::PictureFormat format) {
    return format == editor::PictureFormat::Svg ? svgFile(picture) : pngFile(picture);
}

editor::PictureRenderer activeTabPicture(const editor::Workspace& workspace,
                                         const model::GlobalSettings& settings) {
    return [&workspace, &settings](editor::PictureFormat format) -> std::optional<std::string> {
        const auto picture = networkPicture(workspace.live(), workspace.derived(), settings,
                                            workspace.showDeviceInfo());
        const auto file = pictureFile(picture, format);
        return file ? std::optional<std::string>(file->toStdString()) : std::nullopt;
    };
}

} // namespace zyp::app
