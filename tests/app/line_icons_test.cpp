#include "icons/line_icons.h"
#include "model/device_kinds.h"

#include <QDir>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace {

// Red, green and blue are far apart (124, 58, 237), so swapped channels would show up as a wrong
// colour.
const QColor kTint(0x7c, 0x3a, 0xed);

std::string toStd(const QString& text) {
    return text.toStdString();
}

// Every icon the build compiled into the resources.
QStringList bundledIconNames() {
    QStringList names;
    const QDir folder(QStringLiteral(":/line-icons"));
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.svg")}, QDir::Files))
        names << file.completeBaseName();
    return names;
}

// A pixel is never both solid and stray, and may be neither: soft edges in the right colour count
// only as visible.
struct TintCheck {
    int solid = 0;    // fully opaque pixels in exactly the tint
    int stray = 0;    // clearly visible pixels of another colour
    int maxAlpha = 0; // the most opaque pixel
    int visible = 0;  // pixels with any ink
};

TintCheck inspect(const QImage& image, const QColor& tint) {
    TintCheck check;
    // Without premultiplied alpha the colour channels of a half-transparent pixel can be compared
    // with the tint directly.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const int alpha = qAlpha(pixel);
            check.maxAlpha = std::max(check.maxAlpha, alpha);
            if (alpha > 0)
                ++check.visible;
            // The tolerance absorbs rounding from premultiplied storage. At alpha 96 one stored
            // step is worth 255 / 96, about 2.7 levels, so 3 is enough. At alpha 20 a step would
            // be nearly 13, which is why fainter pixels are not judged by colour.
            const bool sameColour = std::abs(qRed(pixel) - tint.red()) <= 3 &&
                                    std::abs(qGreen(pixel) - tint.green()) <= 3 &&
                                    std::abs(qBlue(pixel) - tint.blue()) <= 3;
            // The tint's own alpha is masked off, so a translucent tint is compared by colour
            // alone.
            if (alpha == 255 && (pixel & 0xffffff) == (tint.rgb() & 0xffffff))
                ++check.solid;
            else if (alpha >= 96 && !sameColour)
                ++check.stray;
        }
    }
    return check;
}

// The largest gap in one channel of one pixel. Premultiplied values make the colour of fully
// transparent pixels drop out. The loops use the size of `a`, so both images must have the same
// size.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest =
                std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// A new QImage holds undefined pixels, so it has to be cleared before painting, or leftovers would
// count as ink.
QImage transparentImage(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

class LineIconsTest : public QObject {
    Q_OBJECT
private slots:
    void bundlesTheIconOfEveryDevice() {
        QVERIFY2(!bundledIconNames().isEmpty(), "no line icons in the resources");
        for (const auto& entry : zyp::model::kDeviceKinds)
            QVERIFY2(zyp::app::hasLineIcon(entry.icon), entry.icon.data());
        QVERIFY(zyp::app::hasLineIcon(zyp::model::kManagedSwitchIcon));
    }

    void drawsInTheTint_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : bundledIconNames())
            QTest::newRow(qPrintable(name)) << name;
        // This icon is drawn in code, not read from an SVG, so it gets a row of its own beside the
        // folder's list.
        QTest::newRow("router-enterprise") << QStringLiteral("router-enterprise");
    }

    // Every pixel with real ink is the tint: a colour left in the drawing shows up as stray.
    void drawsInTheTint() {
        QFETCH(QString, name);
        const QPixmap pixmap = zyp::app::linePixmap(toStd(name), 24, kTint);
        QCOMPARE(pixmap.size(), QSize(24, 24));
        const TintCheck check = inspect(pixmap.toImage(), kTint);
        // A blank pixmap has no stray pixels either; asking for some solid ones keeps it from
        // passing.
        QVERIFY2(check.solid >= 8, qPrintable(QString::number(check.solid)));
        QCOMPARE(check.stray, 0);

        const QIcon icon = zyp::app::lineIcon(toStd(name), kTint);
        QVERIFY(!icon.isNull());
        QCOMPARE(inspect(icon.pixmap(QSize(20, 20)).toImage(), kTint).stray, 0);
    }

    void drawsTheRouterEnterpriseGlyph() {
        const QImage image = zyp::app::linePixmap("router-enterprise", 48, kTint).toImage();
        // Points are given on the icon's 24-unit grid. At 48 px each unit is two pixels, so (9.5,
        // 7.5) reads pixel (19, 15). Only full opacity counts as ink, which leaves out soft edges.
        const auto inked = [&image](qreal gridX, qreal gridY) {
            return qAlpha(image.pixel(qFloor(gridX * 2), qFloor(gridY * 2))) == 255;
        };
        QVERIFY(inked(12, 2));    // top of the circle
        QVERIFY(inked(22, 12));   // right of the circle
        QVERIFY(inked(12, 12));   // crossing of the arrows
        QVERIFY(inked(9.5, 7.5)); // upper arrow head
        QVERIFY(!inked(7, 17));   // between circle and arrows
        QVERIFY(!inked(0.5, 0.5));
    }

    void drawsAtTheScreensPixelRatio() {
        const QPixmap pixmap = zyp::app::linePixmap("monitor", 14, kTint, 2);
        // The size is asked for in logical pixels: 14 at ratio 2 gives 28 real ones.
        QCOMPARE(pixmap.size(), QSize(28, 28));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QVERIFY(inspect(pixmap.toImage(), kTint).solid > 0);
        QVERIFY(zyp::app::linePixmap("monitor", 0, kTint).isNull());
    }

    // A translucent tint applies to the whole icon: where strokes overlap it stays as faint.
    void translucentTintIsEvenOverTheIcon_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("svg icon with joined strokes") << QStringLiteral("network");
        QTest::newRow("drawn icon") << QStringLiteral("router-enterprise");
    }

    void translucentTintIsEvenOverTheIcon() {
        QFETCH(QString, name);
        QColor faint = kTint;
        faint.setAlpha(102);
        // Strokes painted one over another at alpha 102 would add up where they cross: 102 + 102 ×
        // 0.6 is about 163. A maximum of exactly 102 shows that the tint's opacity was applied
        // once, to the finished drawing.
        QCOMPARE(inspect(zyp::app::linePixmap(toStd(name), 24, faint).toImage(), faint).maxAlpha,
                 102);

        QImage painted = transparentImage(QSize(24, 24));
        QPainter painter(&painted);
        zyp::app::paintLineIcon(painter, toStd(name), QRectF(0, 0, 24, 24), faint);
        painter.end();
        QCOMPARE(inspect(painted, faint).maxAlpha, 102);

        const QIcon icon = zyp::app::lineIcon(toStd(name), kTint);
        const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
        // The disabled look comes from the opaque tint at 40 %, and 0.4 × 255 is again 102.
        QCOMPARE(inspect(disabled, kTint).maxAlpha, 102);
    }

    // Painting under a zoom draws the vectors at the zoomed size, not an enlarged small bitmap.
    void paintingFollowsTheZoom_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("alpha");
        QTest::newRow("svg icon") << QStringLiteral("server") << 255;
        QTest::newRow("drawn icon") << QStringLiteral("router-enterprise") << 255;
        QTest::newRow("translucent") << QStringLiteral("server") << 128;
    }

    void paintingFollowsTheZoom() {
        QFETCH(QString, name);
        QFETCH(int, alpha);
        QColor tint = kTint;
        tint.setAlpha(alpha);
        QImage zoomed = transparentImage(QSize(96, 96));
        QPainter painter(&zoomed);
        // 24 units at scale 4 cover 96 pixels, the size of the direct drawing below. A 24 px
        // bitmap blown up four times would have blurred edges and miss the limit of 8, which
        // leaves room for small differences in smoothing.
        painter.scale(4, 4);
        zyp::app::paintLineIcon(painter, toStd(name), QRectF(0, 0, 24, 24), tint);
        painter.end();
        const QImage direct = zyp::app::linePixmap(toStd(name), 96, tint).toImage();
        QVERIFY(largestDifference(zoomed, direct) <= 8);
    }

    void paintsInTheCentredSquareOfTheTarget() {
        QImage wide = transparentImage(QSize(72, 24));
        QPainter painter(&wide);
        zyp::app::paintLineIcon(painter, "monitor", QRectF(0, 0, 72, 24), kTint);
        painter.end();
        // In a 72 × 24 target the centred square runs from x = 24 to 47. The left third must stay
        // empty, so an icon that is stretched or aligned left fails.
        const TintCheck outside = inspect(wide.copy(0, 0, 24, 24), kTint);
        const TintCheck inside = inspect(wide.copy(24, 0, 24, 24), kTint);
        QCOMPARE(outside.visible, 0);
        QVERIFY(inside.solid > 0);
    }

    void unknownNamesDrawNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("not an icon") << QStringLiteral("no-such-icon");
        QTest::newRow("empty") << QString();
        QTest::newRow("upper case") << QStringLiteral("Monitor");
        // Joined to the folder, this path would lead back to an existing icon. A name has to be
        // refused as a name, even when a file could be found through it.
        QTest::newRow("path out of the folder") << QStringLiteral("../line-icons/monitor");
        QTest::newRow("licence file") << QStringLiteral("LICENSE");
    }

    void unknownNamesDrawNothing() {
        QFETCH(QString, name);
        const std::string text = toStd(name);
        QVERIFY(!zyp::app::hasLineIcon(text));
        QVERIFY(zyp::app::lineIcon(text, kTint).isNull());

        // An unknown name still gives a pixmap of the requested size, fully transparent, while
        // lineIcon() gives a null icon.
        const QPixmap pixmap = zyp::app::linePixmap(text, 16, kTint);
        QCOMPARE(pixmap.size(), QSize(16, 16));
        QCOMPARE(inspect(pixmap.toImage(), kTint).visible, 0);

        QImage painted = transparentImage(QSize(16, 16));
        QPainter painter(&painted);
        zyp::app::paintLineIcon(painter, text, QRectF(0, 0, 16, 16), kTint);
        painter.end();
        QCOMPARE(inspect(painted, kTint).visible, 0);
    }
};

QTEST_MAIN(LineIconsTest)
#include "line_icons_test.moc"
