/*
 * Compares the panels' colour constants with the canvas's, and checks that the text css() writes
 * for a colour survives Qt's style sheet parser. Each test function runs once per row of its _data
 * function and fetches the row's values by column name. No window is shown; a bare QLabel serves
 * as the reader of the style sheet.
 */
#include "scene/scene_builder.h"
#include "scene/traffic_dots.h"
#include "style/palette.h"

#include <QLabel>
#include <QtTest>

namespace palette = zyp::app::palette;

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    // The panels and the canvas must show the same shade where they share one.
    void sharedShadesAreTheCanvasShades_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("scene");
        namespace look = zyp::scene::look;
        // The column is declared as QString and a row's values must have exactly the column's
        // type, so the canvas's string views are converted first.
        const auto text = [](std::string_view hex) { return QString::fromLatin1(hex); };
        QTest::newRow("white") << palette::kWhite << text(look::kWhite);
        QTest::newRow("slate 200") << palette::kSlate200 << text(look::kBorderGrey);
        QTest::newRow("slate 400") << palette::kSlate400 << text(look::kPale);
        QTest::newRow("slate 500") << palette::kSlate500 << text(look::kMuted);
        QTest::newRow("slate 600") << palette::kSlate600 << text(look::kSlate);
        QTest::newRow("slate 800") << palette::kSlate800 << text(look::kInk);
        QTest::newRow("red 600") << palette::kRed600 << text(look::kDanger);
        QTest::newRow("green 600") << palette::kGreen600 << text(zyp::scene::kTrafficDotColor);
        QTest::newRow("amber 500") << palette::kAmber500 << text(look::kWanAmber);
        QTest::newRow("blue 600") << palette::kBlue600 << text(look::kSelectionBlue);
        // Compared with the same canvas shade as blue 600, so those two palette entries must also
        // stay equal to each other.
        QTest::newRow("selection") << palette::kSelection << text(look::kSelectionBlue);
    }

    void sharedShadesAreTheCanvasShades() {
        QFETCH(QColor, colour);
        QFETCH(QString, scene);
        QCOMPARE(palette::css(colour), scene);
    }

    // What css() writes, Qt's style sheets must read back as the same colour: a translucent
    // value read with the wrong alpha scale would vanish or turn solid.
    void styleSheetsReadTheSameColour_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("opaque") << palette::kSlate800;
        // An alpha of 102 out of 255 is 40 percent.
        QTest::newRow("disabled text") << palette::withAlpha(palette::kSlate800, 102);
        QTest::newRow("veil") << palette::withAlpha(palette::kSlate50, 240);
        QTest::newRow("backdrop") << palette::kBackdrop;
    }

    void styleSheetsReadTheSameColour() {
        QFETCH(QColor, colour);
        QLabel label;
        label.setStyleSheet(palette::sheet(QStringLiteral("QLabel { color: %1; }"), colour));
        // The label is never shown, and a style sheet reaches a widget's palette only on
        // polishing; without this call the default text colour would be compared.
        label.ensurePolished();
        // rgba() includes the alpha channel, which a comparison of rgb() would miss.
        QCOMPARE(label.palette().color(QPalette::WindowText).rgba(), colour.rgba());
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
