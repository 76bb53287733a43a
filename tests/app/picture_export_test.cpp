// The picture of a network: its size follows the network, nothing of the editing shows in it,
// the BESTAND row writes PNG or SVG as the chosen name says, and the command line writes one or
// says why not.
#include "canvas/picture_export.h"
#include "files/document_text.h"
#include "host/picture_command.h"
#include "office_network.h"
#include "shell/menu_bar.h"
#include "window_harness.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

using namespace zyp;

using apptest::office;

scene::NetworkPicture pictureOf(const model::Network& network) {
    const model::GlobalSettings settings;
    return app::networkPicture(network, editor::derive(network, settings), settings, true);
}

QSize expectedSize(const scene::Box& bounds) {
    return {static_cast<int>(std::ceil((bounds.right - bounds.left) * scene::kPictureScale)),
            static_cast<int>(std::ceil((bounds.bottom - bounds.top) * scene::kPictureScale))};
}

bool isWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// A picture's pixels as the file holds them.
QImage decoded(const std::string& file) {
    return QImage::fromData(QByteArray::fromStdString(file), "PNG")
        .convertToFormat(QImage::Format_ARGB32);
}

class PictureExportTest : public QObject {
    Q_OBJECT

private slots:
    void sizeFollowsTheNetwork_data() {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("spread");
        QTest::newRow("as drawn") << 0.0 << 0.0;
        QTest::newRow("far left and up") << -3000.0 << 0.0;
        QTest::newRow("one PC far to the right") << 0.0 << 900.0;
    }

    void sizeFollowsTheNetwork() {
        QFETCH(double, dx);
        QFETCH(double, spread);
        auto network = office();
        for (auto& device : network.devices) {
            device.x += dx;
            device.y += dx / 2;
        }
        network.devices.back().x += spread;
        const auto picture = pictureOf(network);
        const QImage image = app::pictureImage(picture);
        const auto& b = picture.bounds;
        QCOMPARE(image.size(), expectedSize(b));
        // The width is the network's, wherever it lies: PC-1 and PC-3 are the outermost devices.
        const double span = network.devices[4].x - network.devices[2].x;
        QVERIFY(b.right - b.left > span + 2 * scene::kPictureMargin);
        QVERIFY(b.right - b.left < span + 2 * scene::kPictureMargin + 200);

        // White margin all round; each device drawn where the picture puts it.
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        QVERIFY(isWhite(pixels.pixel(2, 2)));
        QVERIFY(isWhite(pixels.pixel(pixels.width() - 3, pixels.height() - 3)));
        for (const auto& device : network.devices) {
            const auto box = editor::obstacleBox(device); // the footprint and a clearance
            const double border = box.left + editor::kObstacleMargin + 1;
            const int x = static_cast<int>((border - b.left) * scene::kPictureScale);
            const int y =
                static_cast<int>(((box.top + box.bottom) / 2 - b.top) * scene::kPictureScale);
            QVERIFY2(!isWhite(pixels.pixel(x, y)), device.label.c_str()); // its border
        }

        // The file is painted and encoded a band of rows at a time; it holds exactly the picture
        // painted whole, seams and all.
        QVERIFY(pixels.height() > 512);
        const auto png = app::pictureFile(picture, editor::PictureFormat::Png);
        QVERIFY(png.has_value());
        QCOMPARE(decoded(png->toStdString()), pixels);

        // The SVG has the same size in world units.
        const auto svg = app::pictureFile(picture, editor::PictureFormat::Svg);
        QVERIFY(svg.has_value());
        const QString text = QString::fromUtf8(*svg);
        QVERIFY(text.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(b.right - b.left).arg(b.bottom - b.top)));
        QVERIFY(text.contains(QStringLiteral("PC-1")));
        QVERIFY(!text.contains(QStringLiteral("<image"))); // shapes stay shapes
    }

    // The row after the JSON export, with a selected device and cable and the pointer over a
    // device: the picture is the same as without them, pixel for pixel.
    void selectionAndHoverNeverShow() {
        apptest::Harness h;
        h.ws().replaceActiveNetwork(office());
        h.repaint();
        auto& menus = h.window->menus();
        auto* row = menus.action(QStringLiteral("Exporteer als afbeelding…"));
        QVERIFY(row != nullptr);
        QVERIFY(row->isEnabled());
        const auto* json = menus.action(QStringLiteral("Netwerk als JSON (.json)..."));
        const auto rows = json->associatedObjects();
        QVERIFY(!rows.isEmpty());
        const auto fileRows = qobject_cast<QMenu*>(rows.front())->actions();
        QCOMPARE(fileRows.indexOf(row), fileRows.indexOf(json) + 1);

        h.host.nextPath = "/klas/zonder.png";
        row->trigger();
        const QImage plain = decoded(h.host.files.at("/klas/zonder.png"));
        QVERIFY(!plain.isNull());
        const QImage canvasPlain = h.canvas().grab().toImage();

        h.ws().select({editor::DeviceId("d3")}, {editor::CableId("d8")});
        QTest::mouseMove(&h.canvas(), h.screenOf({640, 460}));
        h.repaint();
        QVERIFY(h.canvas().grab().toImage() != canvasPlain); // the canvas does show them
        h.host.nextPath = "/klas/met.png";
        row->trigger();
        QCOMPARE(decoded(h.host.files.at("/klas/met.png")), plain);

        h.host.nextPath = "/klas/met.svg";
        row->trigger();
        QVERIFY(h.host.files.at("/klas/met.svg").starts_with("<?xml"));
        QVERIFY(h.host.messages.empty());
    }

    void commandLineWritesAPictureOrSaysWhyNot_data() {
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("png") << "net.png" << QStringList{} << 0;
        QTest::newRow("svg") << "net.svg" << QStringList{} << 0;
        QTest::newRow("tab of a single network") << "net.png" << QStringList{"--tab", "X"} << 2;
        QTest::newRow("missing folder") << "geen/map/net.png" << QStringList{} << 1;
        QTest::newRow("no such file") << "net.png" << QStringList{"--file", "weg.json"} << 3;
    }

    void commandLineWritesAPictureOrSaysWhyNot() {
        QFETCH(QString, out);
        QFETCH(QStringList, extra);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("netwerk.json"));
        QFile json(file);
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QByteArray::fromStdString(files::writeTabDocument(office())));
        json.close();
        QString input = file;
        if (extra.size() == 2 && extra.front() == QLatin1String("--file")) {
            input = dir.filePath(extra.back());
            extra.clear();
        }
        const QString path = dir.filePath(out);
        QCOMPARE(app::runPictureExport(QStringList{path, input} + extra), exitCode);
        QCOMPARE(QFile::exists(path), exitCode == 0);
        if (exitCode != 0 || !out.endsWith(QLatin1String(".png")))
            return;
        QCOMPARE(QImage(path).size(), expectedSize(pictureOf(office()).bounds));
    }
};

} // namespace

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
