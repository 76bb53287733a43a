/*
 * Keeps small painted shapes as pixmaps and draws them again wherever the same look appears at the
 * same scale and subpixel position. drawShapeSprite works out the device pixels a shape covers,
 * finds or paints its sprite in one shared cache and returns false when the caller must draw the
 * shape itself. The look passed in must therefore cover everything the draw callback paints.
 */
#include "canvas/shape_sprites.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace zyp::app {

namespace {

// At 4 bytes a pixel the largest sprite takes 256 KiB, so the cache holds at least 192 sprites.
constexpr qint64 kLargestSpritePixels = 256 * 256;
constexpr qint64 kCacheBytes = 48ll * 1024 * 1024;
constexpr int kSubpixelSteps = 4;

struct SpriteCache {
    QHash<QByteArray, QPixmap> sprites;
    qint64 bytes = 0;

    void insert(const QByteArray& key, const QPixmap& sprite) {
        // The key must be new, as it is after the failed lookup in drawShapeSprite; replacing an
        // entry would count its bytes twice.
        const qint64 size = qint64(sprite.width()) * sprite.height() * 4;
        // Looks change with zoom; dropping everything now and then is simpler than an LRU and
        // refills in one frame.
        if (bytes + size > kCacheBytes) {
            sprites.clear();
            bytes = 0;
        }
        sprites.insert(key, sprite);
        bytes += size;
    }
};

SpriteCache& cache() {
    static SpriteCache instance;
    return instance;
}

} // namespace

bool paintsVectors(const QPainter& painter) {
    const auto* engine = painter.paintEngine();
    if (engine == nullptr)
        return false;
    switch (engine->type()) {
    case QPaintEngine::SVG:
    case QPaintEngine::Pdf:
    case QPaintEngine::Picture:
        return true;
    default:
        return false;
    }
}

bool drawShapeSprite(QPainter& painter, const QRectF& worldBounds, const QByteArray& look,
                     const std::function<void(QPainter&)>& draw) {
    const QTransform world = painter.worldTransform();
    // A sprite is upright, so a rotated or sheared painter cannot use it, and vector output should
    // receive paths instead of pixels.
    if (world.type() > QTransform::TxScale || worldBounds.isEmpty() || paintsVectors(painter))
        return false;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal scaleX = world.m11() * ratio;
    const qreal scaleY = world.m22() * ratio;
    const QPointF corner = world.map(worldBounds.topLeft()) * ratio;
    const qreal cellX = std::floor(corner.x());
    const qreal cellY = std::floor(corner.y());
    // Positions snap to quarters of a pixel: 10.3 gives cell 10, step 1 and offset 0.25. A
    // fraction of 0.9 rounds to step 4, a full pixel, which the size below allows for.
    const int stepX = static_cast<int>(std::lround((corner.x() - cellX) * kSubpixelSteps));
    const int stepY = static_cast<int>(std::lround((corner.y() - cellY) * kSubpixelSteps));
    const qreal offsetX = double(stepX) / kSubpixelSteps;
    const qreal offsetY = double(stepY) / kSubpixelSteps;
    const int width = static_cast<int>(std::ceil(worldBounds.width() * scaleX + offsetX)) + 1;
    const int height = static_cast<int>(std::ceil(worldBounds.height() * scaleY + offsetY)) + 1;
    if (width <= 0 || height <= 0 || qint64(width) * height > kLargestSpritePixels)
        return false;

    QByteArray key = look;
    appendToKey(key, scaleX);
    appendToKey(key, scaleY);
    appendToKey(key, stepX);
    appendToKey(key, stepY);
    auto& sprites = cache();
    auto it = sprites.sprites.constFind(key);
    QPixmap sprite;
    if (it != sprites.sprites.constEnd()) {
        sprite = *it;
    } else {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(offsetX, offsetY);
        p.scale(scaleX, scaleY);
        draw(p);
        p.end();
        sprite = QPixmap::fromImage(std::move(image));
        sprites.insert(key, sprite);
    }
    // Marks the sprite as already being in device pixels. With the transform cleared, it lands on
    // whole device pixels and is not resampled.
    sprite.setDevicePixelRatio(ratio);
    painter.setWorldTransform(QTransform());
    painter.drawPixmap(QPointF(cellX / ratio, cellY / ratio), sprite);
    painter.setWorldTransform(world);
    return true;
}

} // namespace zyp::app
