// The canvas keeps its network as pictures and, while only the traffic dots move, repaints just
// where the dots were and are. These tests check that this saving never shows a different picture
// than drawing everything again would.
#include "canvas/canvas_widget.h"
#include "canvas/scene_painter.h"
#include "canvas/static_layer.h"
#include "editor/manual_scheduler.h"
#include "files/open_project.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "model/settings_store.h"
#include "office_network.h"
#include "scene/traffic_dots.h"
#include "toolbox/toolbox_panel.h"
#include "widgets/panel_shadow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <optional>

namespace {

using namespace zyp;
using apptest::office;

// Remembers the region of every paint the canvas receives.
class PaintSpy : public QObject {
public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// Counts the paints that reach a widget or anything inside it.
class WidgetPaintCounter : public QObject {
public:
    explicit WidgetPaintCounter(QWidget& widget) : m_widget(widget) {
        qApp->installEventFilter(this);
    }
    ~WidgetPaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget &&
            (widget == &m_widget || m_widget.isAncestorOf(widget)))
            ++count;
        return false;
    }

private:
    QWidget& m_widget;
};

// The canvas paints an opaque picture; translucent shapes blend a step differently on images
// with an alpha channel.
constexpr QImage::Format kCanvasFormat = QImage::Format_RGB32;

// The window on the office network, with the animation clock in the test's hands.
struct Office {
    model::MemorySettingsStore store;
    editor::ManualScheduler clock;
    qint64 now = 1000;
    std::unique_ptr<app::MainWindow> window;
    PaintSpy paints;

    Office() {
        files::KeySources keys;
        keys.environmentValue = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
        window = std::make_unique<app::MainWindow>(
            app::WindowServices{&store, &clock, nullptr, keys, [](std::string_view) {}});
        canvas().setAnimationClock([this] { return now; });
        ws().replaceActiveNetwork(office());
        // Room for the canvas beside the toolbox and the Inspector panel.
        window->resize(1280, 800);
        window->show();
        canvas().installEventFilter(&paints);
        settle();
    }
    editor::Workspace& ws() { return window->controller().workspace(); }
    app::CanvasWidget& canvas() { return window->canvas(); }
    void settle() {
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(!ws().routesPending());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The frame timer's work, `ms` later.
    void frame(qint64 ms) {
        now += ms;
        paints.regions.clear();
        canvas().animationFrame();
        QCoreApplication::processEvents();
    }
    std::vector<scene::Position> dotCentres() const {
        std::vector<scene::Position> centres;
        const auto& s = window->canvas().scene();
        for (std::size_t i = s.dotsBegin; i < s.dotsBegin + s.dotsCount; ++i)
            centres.push_back(std::get<scene::CircleShape>(s.world[i].shape).center);
        return centres;
    }
    QRectF dotOnScreen(scene::Position centre, double slack) {
        const auto& view = ws().view();
        const double r = scene::kDotRadius * view.zoom + slack;
        return {view.panX + centre.x * view.zoom - r, view.panY + centre.y * view.zoom - r, 2 * r,
                2 * r};
    }
    // Everything drawn again from the workspace as it is now, as the canvas did on every frame
    // before it kept pictures.
    QImage fullRepaint() {
        auto& c = canvas();
        const qreal ratio = c.devicePixelRatioF();
        QImage image(c.size() * ratio, kCanvasFormat);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        app::paintScene(painter, c.buildScene(), ws().view(), c.width(), c.height());
        return image;
    }
    QImage shown() {
        const QImage image = canvas().grab().toImage();
        return image.convertToFormat(kCanvasFormat);
    }
};

// The largest difference of one colour channel between two pictures of the same size; -1 when
// the sizes differ.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;

    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(
                {largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                 std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
    }
    return largest;
}

} // namespace

class CanvasPaintTest : public QObject {
    Q_OBJECT
private slots:
    // A failure to draw shows the guard. It stays through changes that leave the network as it
    // was, and goes once the network is a new one, whatever storage the new lists happen to get.
    void aDrawFailureClearsWhenTheNetworkChanges() {
        Office o;
        bool failing = true;
        o.canvas().setTextMeasure([&failing](std::string_view text, const scene::Font& font) {
            if (failing)
                throw std::runtime_error("meetfout");
            return app::measuredTextWidth(text, font);
        });
        o.canvas().repaint();
        auto* guard = o.canvas().findChild<QWidget*>(QStringLiteral("canvasGuard"));
        QVERIFY(guard && guard->isVisible());

        failing = false;
        o.ws().select({model::DeviceId("d2")}, {});
        o.ws().setView({1.5, 10, 10});
        o.ws().renameTab(o.ws().activeTabId(), "Lokaal 12");
        QVERIFY(guard->isVisible());

        o.ws().togglePower(model::DeviceId("d2"));
        QVERIFY(!guard->isVisible());
        o.canvas().repaint();
        QVERIFY(!guard->isVisible());
    }

    // Changes the canvas does not show leave its picture alone.
    void changesTheCanvasDoesNotShowKeepThePicture() {
        Office o;
        o.paints.regions.clear();
        o.ws().renameTab(o.ws().activeTabId(), "Lokaal 12");
        o.ws().hideExitPrompt();
        QCoreApplication::processEvents();
        QVERIFY(o.paints.regions.empty());
    }

    void aDotsFrameRepaintsOnlyWhereTheDotsWereAndAre() {
        Office o;
        const auto before = o.dotCentres();
        QCOMPARE(before.size(), 3u * 3u); // three PCs reach the router, three dots each
        QVERIFY(o.canvas().animating());
        o.frame(40);
        const auto after = o.dotCentres();
        QVERIFY(after != before);
        QCOMPARE(o.paints.regions.size(), 1u);
        const QRegion painted = o.paints.regions.front();
        QRegion dots;
        for (const auto& centre : before)
            dots += o.dotOnScreen(centre, 3).toAlignedRect();
        for (const auto& centre : after)
            dots += o.dotOnScreen(centre, 3).toAlignedRect();
        QVERIFY2(painted.subtracted(dots).isEmpty(), "painted beyond the dots");
        // Old places are cleared and new ones drawn.
        auto covered = [&](scene::Position centre) {
            return QRegion(o.dotOnScreen(centre, 0).toAlignedRect()).subtracted(painted).isEmpty();
        };
        QVERIFY(std::all_of(before.begin(), before.end(), covered));
        QVERIFY(std::all_of(after.begin(), after.end(), covered));
    }

    // A frame draws only around the dots that moved: a dot that kept its place on the canvas,
    // or lies beyond it, adds nothing. Thousands of dots are joined tile by tile, never into
    // one rectangle over everything between them.
    void aFrameRepaintsOnlyAroundMovedDots() {
        const QRect canvas(0, 0, 1000, 700);
        const std::vector<QRect> before{{10, 10, 12, 12}, {200, 200, 12, 12}, {990, 10, 12, 12},
                                        {2000, 10, 12, 12}};
        auto after = before;
        QVERIFY(app::movedDotsRegion(before, after, canvas).isEmpty());
        after[1].translate(5, 0); // moved
        after[3].translate(5, 0); // moved, but off the canvas
        QCOMPARE(app::movedDotsRegion(before, after, canvas),
                 QRegion(before[1]).united(after[1]));
        // Another number of dots: every old and new place, inside the canvas.
        after.pop_back();
        after.pop_back();
        QCOMPARE(app::movedDotsRegion(before, after, canvas),
                 QRegion(before[0]) + before[1] + (before[2] & canvas) + after[1]);

        // Two crowds of dots in opposite corners.
        std::vector<QRect> many;
        for (int i = 0; i < 300; ++i)
            many.push_back(QRect((i % 20) * 7, (i / 20) * 7, 10, 10));
        for (int i = 0; i < 300; ++i)
            many.push_back(QRect(850 + (i % 20) * 7, 550 + (i / 20) * 7, 10, 10));
        std::vector<QRect> moved;
        for (const QRect& rect : many)
            moved.push_back(rect.translated(2, 1));
        const QRegion region = app::movedDotsRegion(many, moved, canvas);
        for (std::size_t i = 0; i < many.size(); ++i) {
            QVERIFY(region.contains(many[i]));
            QVERIFY(region.contains(moved[i]));
        }
        QVERIFY(canvas.contains(region.boundingRect()));
        QVERIFY(!region.intersects(QRect(300, 200, 400, 300))); // between the crowds
        long area = 0;
        for (const QRect& rect : region)
            area += long(rect.width()) * rect.height();
        QVERIFY(area < 2 * 160 * 130); // each crowd's own extent, with a tile around it
    }

    // The canvas on screen keeps what earlier paints left outside a frame's region, as a window's
    // backing store does; after several frames it must still equal a full repaint.
    void framesOfDotsAddUpToAFullRepaint() {
        Office o;
        QImage kept = o.shown();
        QCOMPARE(largestDifference(kept, o.fullRepaint()), 0);
        for (int i = 0; i < 6; ++i) {
            o.frame(70);
            QCOMPARE(o.paints.regions.size(), 1u);
            // render() puts the region's bounding box at the target offset.
            const QRegion region = o.paints.regions.front();
            o.canvas().render(&kept, region.boundingRect().topLeft(), region);
        }
        QCOMPARE(largestDifference(kept, o.fullRepaint()), 0);
    }

    // A change draws the kept pictures again where it shows, and repaints only there unless it
    // changes everything: what the screen then shows, the old picture with those repaints over
    // it, is a full repaint to the pixel.
    void aSceneChangeDrawsTheKeptPictureAgain_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("partial");
        QTest::newRow("device moved") << "move" << true;
        QTest::newRow("drag step") << "drag" << true;
        QTest::newRow("switched off") << "power" << true;
        QTest::newRow("cable deleted") << "cable" << true;
        QTest::newRow("device deleted") << "device" << true;
        QTest::newRow("selection") << "select" << true;
        QTest::newRow("zoom") << "zoom" << false;
        QTest::newRow("device info hidden") << "info" << false;
        QTest::newRow("animations off") << "off" << false;
        QTest::newRow("canvas resized") << "resize" << false;
    }
    void aSceneChangeDrawsTheKeptPictureAgain() {
        QFETCH(QString, change);
        QFETCH(bool, partial);
        Office o;
        auto& ws = o.ws();
        const QImage before = o.shown();
        o.paints.regions.clear();
        if (change == "move")
            ws.moveDevices({{model::DeviceId("d4"), model::Point{520, 460, {}}}});
        else if (change == "drag") {
            ws.beginDrag();
            ws.moveDevices({{model::DeviceId("d5"), model::Point{660, 460, {}}}});
        } else if (change == "power")
            ws.togglePower(model::DeviceId("d3"));
        else if (change == "cable")
            ws.deleteCables({model::CableId("d9")});
        else if (change == "device")
            ws.deleteDevices({model::DeviceId("d5")});
        else if (change == "select")
            ws.select({model::DeviceId("d2")}, {});
        else if (change == "zoom")
            o.canvas().zoomIn();
        else if (change == "info")
            ws.setShowDeviceInfo(false);
        else if (change == "off")
            o.window->controller().updateSettings({{"packetAnimationSpeed", "off"}});
        else if (change == "resize")
            o.window->resize(o.window->size() + QSize(60, 40));
        o.settle();
        QRegion painted;
        for (const auto& region : o.paints.regions)
            painted += region;
        const QImage after = o.shown();
        QVERIFY(after != before);
        QCOMPARE(largestDifference(after, o.fullRepaint()), 0);
        if (partial)
            QVERIFY2(!QRegion(o.canvas().rect()).subtracted(painted).isEmpty(),
                     "the whole canvas was painted");
        QImage onScreen(after.size(), kCanvasFormat);
        onScreen.fill(Qt::black);
        QPainter painter(&onScreen);
        painter.drawImage(0, 0, before);
        painter.setClipRegion(painted);
        painter.drawImage(0, 0, after);
        painter.end();
        QCOMPARE(largestDifference(onScreen, after), 0);
        if (change == "drag")
            ws.endDrag();
    }

    // The toolbox casts its shadow on the canvas. A frame whose dots pass under that shadow
    // repaints the canvas and the shadow's picture there, never the toolbox: drawing the panel
    // again on every frame cost far more than the whole canvas.
    void aDotsFrameUnderTheShadowLeavesTheToolboxAlone_data() {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("1280 x 900") << QSize(1280, 900);
        QTest::newRow("800 x 600") << QSize(800, 600);
    }
    void aDotsFrameUnderTheShadowLeavesTheToolboxAlone() {
        QFETCH(QSize, windowSize);
        Office o;
        o.window->resize(windowSize);
        o.settle();
        // A dot on a vertical run of cable, brought to the canvas's left edge.
        const auto first = o.dotCentres();
        o.frame(16);
        const auto second = o.dotCentres();
        std::optional<double> runX;
        for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
            if (first[i].x == second[i].x && first[i].y != second[i].y)
                runX = first[i].x;
        }
        QVERIFY(runX);
        auto view = o.ws().view();
        view.panX = 4 - *runX * view.zoom;
        o.ws().setView(view);
        o.settle();

        auto* toolbox = o.window->findChild<app::ToolboxPanel*>();
        QVERIFY(toolbox);
        WidgetPaintCounter toolboxPaints(*toolbox);
        o.frame(40);
        QCOMPARE(o.paints.regions.size(), 1u);
        const QRect underShadow(0, 0, app::PanelShadow::kReach, o.canvas().height());
        QVERIFY2(o.paints.regions.front().intersects(underShadow), "no dot under the shadow");
        QCOMPARE(toolboxPaints.count, 0);

        // The shadow still darkens the canvas along its whole left edge, and ends.
        const QImage window = o.window->grab().toImage();
        const QImage canvas = o.shown();
        const QPoint origin = o.canvas().mapTo(o.window.get(), QPoint(0, 0));
        auto sum = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
        int shaded = 0;
        for (int y = 2; y < o.canvas().height() - 2; ++y) {
            // Dark ink (a cable, a device's edge) darkens too little to tell.
            const QRgb below = canvas.pixel(1, y);
            if (sum(below) < 300)
                continue;
            QVERIFY2(sum(window.pixel(origin + QPoint(1, y))) < sum(below) - 10,
                     qPrintable(QStringLiteral("no shadow at row %1").arg(y)));
            ++shaded;
        }
        QVERIFY(shaded > o.canvas().height() / 2);
        const int beyond = app::PanelShadow::kReach + app::PanelShadow::kOffsetX;
        QCOMPARE(window.pixel(origin + QPoint(beyond, o.canvas().height() / 2)),
                 canvas.pixel(beyond, o.canvas().height() / 2));
    }

    // The frame timer runs only while dots are shown.
    void theAnimationStopsWithoutDots() {
        Office o;
        QVERIFY(o.canvas().animating());
        o.window->controller().updateSettings({{"packetAnimationSpeed", "off"}});
        o.settle();
        QVERIFY(!o.canvas().animating());
        QVERIFY(o.dotCentres().empty());
        o.window->controller().updateSettings({{"packetAnimationSpeed", "fast"}});
        o.settle();
        QVERIFY(o.canvas().animating());
        o.ws().replaceActiveNetwork({});
        o.settle();
        QVERIFY(!o.canvas().animating());
    }
};

QTEST_MAIN(CanvasPaintTest)
#include "canvas_paint_test.moc"
