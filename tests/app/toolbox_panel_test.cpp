/*
 * Checks the toolbox panel against the item catalogue, mostly by walking toolboxCategories()
 * instead of repeating its keys and labels. Tests of clicks, folding and the network summary use a
 * bare panel that is not shown and ask isVisibleTo what a user would see. The last two tests put
 * the panel in a styled window, grab it as an image and read pixels, which covers painting and
 * layout that widget properties do not tell about. setNetworkSummary feeds both the connection
 * line and the legend.
 */
#include "editor/toolbox_drop.h"
#include "model/placement.h"
#include "style/palette.h"
#include "toolbox/toolbox_panel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using zyp::app::ToolboxPanel;
using zyp::app::ToolboxSummary;

namespace {

// Passes the length along, since a string_view need not end in a zero byte.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Null for an unknown key. Rows of a folded category are found too, because the search does not
// look at visibility.
QAbstractButton* itemRow(const ToolboxPanel& panel, const QString& key) {
    for (auto* row : panel.findChildren<QAbstractButton*>(QStringLiteral("toolboxItem"))) {
        if (row->property("itemKey").toString() == key)
            return row;
    }
    return nullptr;
}

QAbstractButton* categoryHeader(const ToolboxPanel& panel, const QString& key) {
    for (auto* header : panel.findChildren<QAbstractButton*>(QStringLiteral("toolboxCategory"))) {
        if (header->property("categoryKey").toString() == key)
            return header;
    }
    return nullptr;
}

// Keeps the order in which findChildren returns the labels. The callers compare whole lists, so a
// change of order fails as well as a missing entry.
QStringList visibleLegend(const ToolboxPanel& panel) {
    QStringList texts;
    for (auto* label : panel.findChildren<QLabel*>(QStringLiteral("toolboxLegendEntry"))) {
        if (label->isVisibleTo(&panel))
            texts << label->text();
    }
    return texts;
}

QStringList visibleLegendColours(const ToolboxPanel& panel) {
    QStringList colours;
    for (auto* dot : panel.findChildren<QWidget*>(QStringLiteral("toolboxLegendDot"))) {
        // Reads the dot's "colour" property, not its painted pixels. name() gives lower-case
        // #rrggbb, so expected values must be written that way.
        if (dot->isVisibleTo(&panel))
            colours << dot->property("colour").value<QColor>().name();
    }
    return colours;
}

// The panel as the window holds it: beside the canvas, in an area with a style sheet of its own.
struct PanelInWindow {
    QWidget area;
    // Owned by `area` through Qt's parent link, so it goes when the struct does and must not be
    // deleted separately.
    ToolboxPanel* panel = nullptr;

    explicit PanelInWindow(int height) {
        area.setObjectName(QStringLiteral("editorArea"));
        // The selector matches only the area itself, so the panel gets no background from this
        // rule and has to paint its own white.
        area.setStyleSheet(QStringLiteral("#editorArea { background: %1; }")
                               .arg(zyp::app::palette::css(zyp::app::palette::kSlate100)));
        auto* row = new QHBoxLayout(&area);
        row->setContentsMargins(0, 0, 0, 0);
        panel = new ToolboxPanel(&area);
        row->addWidget(panel);
        // The stretch takes the 200 px beyond the panel's width, so the panel's right edge lies
        // inside the window.
        row->addStretch();
        area.resize(ToolboxPanel::kWidth + 200, height);
        area.show();
    }
};

// The first and last rows of `area` in `image` that hold a pixel unlike the area's corner.
std::pair<int, int> inkRows(const QImage& image, const QRect& area, const QPoint& blankCorner) {
    // The corner sets what counts as blank, so it must lie inside the image and be free of ink. On
    // an inked corner, background and ink would swap roles.
    const QRgb blank = image.pixel(blankCorner);
    int first = -1;
    int last = -1;
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != blank) {
                // Only the first inked row sets `first`, while `last` moves along with each one.
                // Ink in rows 104 to 111 gives {104, 111}.
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    // Both values are still -1 when the whole area has the corner's colour. Callers must check for
    // that before they calculate with the rows.
    return {first, last};
}

// `ancestor` must be a parent of `widget`, directly or further up, as mapTo requires. The result
// matches pixels in a grab of `ancestor` at a device pixel ratio of 1.
QRect areaIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

// Item and category labels come from the catalogue, but status texts, legend texts and their
// colours are written out here and have to change together with the panel.
class ToolboxPanelTest : public QObject {
    Q_OBJECT
private slots:
    void showsEveryCategoryAndItemWithItsLabel() {
        ToolboxPanel panel;
        QCOMPARE(panel.width(), ToolboxPanel::kWidth);
        QStringList headerOrder;
        for (auto* header : panel.findChildren<QAbstractButton*>(QStringLiteral("toolboxCategory")))
            headerOrder << header->text();
        QStringList expectedOrder;
        int itemCount = 0;
        for (const auto& category : zyp::model::toolboxCategories()) {
            expectedOrder << qs(category.label);
            for (const auto& item : category.items) {
                ++itemCount;
                QAbstractButton* row = itemRow(panel, qs(item.itemKey));
                QVERIFY2(row != nullptr, item.itemKey.data());
                QCOMPARE(row->text(), qs(item.label));
                QCOMPARE(row->toolTip(), qs(zyp::editor::kToolboxItemTooltip));
                QVERIFY(row->isVisibleTo(&panel));
                QCOMPARE(row->cursor().shape(), Qt::OpenHandCursor);
            }
        }
        QCOMPARE(headerOrder, expectedOrder);
        // The loop above only proves that each catalogue item has a row. The count also catches
        // rows the catalogue does not know and rows made twice.
        QCOMPARE(panel.findChildren<QAbstractButton*>(QStringLiteral("toolboxItem")).size(),
                 itemCount);
    }

    void emptyCategoryStartsClosedAndOpensOnItsNote() {
        ToolboxPanel panel;
        const QString notes = QStringLiteral("aantekeningen-vormen");
        auto* note = panel.findChild<QLabel*>(QStringLiteral("toolboxEmptyNote"));
        // The note exists while its category is closed and is only hidden, so it can be looked up
        // before the click.
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(), QStringLiteral("Binnenkort beschikbaar"));
        QVERIFY(!panel.isCategoryOpen(notes));
        QVERIFY(!note->isVisibleTo(&panel));

        QTest::mouseClick(categoryHeader(panel, notes), Qt::LeftButton);
        QVERIFY(panel.isCategoryOpen(notes));
        QVERIFY(note->isVisibleTo(&panel));
    }

    void headerClickFoldsAndUnfoldsItsItems() {
        ToolboxPanel panel;
        const QString servers = QStringLiteral("servers");
        // The same pointer is used after folding and unfolding, so the test relies on rows being
        // hidden and shown, not deleted and made again.
        QAbstractButton* dns = itemRow(panel, QStringLiteral("server-dns"));
        QVERIFY(panel.isCategoryOpen(servers));

        QTest::mouseClick(categoryHeader(panel, servers), Qt::LeftButton);
        QVERIFY(!panel.isCategoryOpen(servers));
        QVERIFY(!dns->isVisibleTo(&panel));
        QVERIFY(itemRow(panel, QStringLiteral("pc"))->isVisibleTo(&panel)); // others stay open

        panel.setCategoryOpen(servers, true);
        QVERIFY(dns->isVisibleTo(&panel));
        // Opening from code must leave the header checked, as a click would, or header and items
        // would disagree.
        QVERIFY(categoryHeader(panel, servers)->isChecked());
    }

    void clickEmitsTheItemKey_data() {
        QTest::addColumn<QString>("key");
        for (const auto& category : zyp::model::toolboxCategories()) {
            for (const auto& item : category.items)
                QTest::newRow(item.itemKey.data()) << qs(item.itemKey);
        }
    }

    void clickEmitsTheItemKey() {
        QFETCH(QString, key);
        ToolboxPanel panel;
        QSignalSpy clicked(&panel, &ToolboxPanel::itemClicked);
        QSignalSpy dragged(&panel, &ToolboxPanel::dragStarted);
        QTest::mouseClick(itemRow(panel, key), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), key);
        // A press can be the start of a click or of a drag. Without any movement in between, only
        // the click may be reported.
        QCOMPARE(dragged.size(), 0);
    }

    // What the canvas reads from a drop must name the item that was dragged.
    void dragDataIsReadBackByTheDrop() {
        for (const auto& category : zyp::model::toolboxCategories()) {
            for (const auto& item : category.items) {
                const auto data = zyp::app::toolboxMimeData(qs(item.itemKey));
                // Pins the exact text, prefix included. The round trip below would still pass if
                // writer and reader changed their format together.
                QCOMPARE(data->text(), QStringLiteral("lanlab-toolbox:") + qs(item.itemKey));
                // Nothing is passed as the second argument, so the item has to come from the text
                // alone.
                const auto* dropped =
                    zyp::editor::droppedItem(data->text().toStdString(), std::nullopt);
                QVERIFY(dropped != nullptr);
                QCOMPARE(qs(dropped->itemKey), qs(item.itemKey));
            }
        }
    }

    void connectionStatusFollowsTheRouteCount_data() {
        QTest::addColumn<int>("routes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor grey(0x94, 0xa3, 0xb8);
        const QColor green(0x16, 0xa3, 0x4a);
        QTest::newRow("none") << 0 << QStringLiteral("Nog geen actieve LAN-verbinding") << grey;
        // One route has a singular text of its own, so the rows for 1 and 3 cover both word forms.
        QTest::newRow("one") << 1 << QStringLiteral("1 actieve LAN-verbinding, verkeer loopt")
                             << green;
        QTest::newRow("three") << 3 << QStringLiteral("3 actieve LAN-verbindingen, verkeer loopt")
                               << green;
    }

    void connectionStatusFollowsTheRouteCount() {
        QFETCH(int, routes);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        ToolboxPanel panel;
        // Coming from another count shows that the line is rewritten, not only set once.
        panel.setNetworkSummary({routes == 0 ? 2u : 0u, false});
        // With 0 routes the line first shows the text for 2, otherwise the text for none, so text
        // and colour both have to change. The cast is needed because braces do not allow a
        // narrowing conversion from int.
        panel.setNetworkSummary({static_cast<std::size_t>(routes), false});
        auto* status = panel.findChild<QLabel*>(QStringLiteral("toolboxConnectionStatus"));
        QCOMPARE(status->text(), text);
        QCOMPARE(status->palette().color(QPalette::WindowText), colour);
    }

    void legendShowsTheManagementNetworkOnlyWhileInUse() {
        ToolboxPanel panel;
        const QStringList statuses{QStringLiteral("Geen kabel aangesloten"),
                                   QStringLiteral("Kabel actief, nog geen geldig IP of route"),
                                   QStringLiteral("Verbonden met geldig IP-adres")};
        const QStringList colours{QStringLiteral("#dc2626"), QStringLiteral("#f59e0b"),
                                  QStringLiteral("#16a34a")};
        QCOMPARE(visibleLegend(panel), statuses);
        QCOMPARE(visibleLegendColours(panel), colours);

        // The route count stays 0, so only the flag can bring in the fourth entry. Its dot must
        // appear together with its text.
        panel.setNetworkSummary({0, true});
        QCOMPARE(visibleLegend(panel),
                 statuses + QStringList{QStringLiteral("Out-of-Band (OOB) beheernetwerk (mgmt0)")});
        QCOMPARE(visibleLegendColours(panel), colours + QStringList{QStringLiteral("#2563eb")});

        panel.setNetworkSummary({0, false});
        QCOMPARE(visibleLegend(panel), statuses);
    }

    // White from top to bottom, also where the scroller's content and the spare room below it
    // lie, with the border line at the right edge.
    void panelIsWhiteAtAnyHeight_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("scrolling") << 600;
        QTest::newRow("spare room") << 1400;
    }

    void panelIsWhiteAtAnyHeight() {
        QFETCH(int, height);
        PanelInWindow window(height);
        QVERIFY(QTest::qWaitForWindowExposed(&window.area));
        const QImage image = window.panel->grab().toImage();
        QCOMPARE(image.height(), height);
        // At a height of 600 this reads rows 4, 300 and 596: close to both ends and in the middle.
        for (const int y : {4, height / 2, height - 4})
            QCOMPARE(image.pixelColor(6, y), zyp::app::palette::kWhite);
        // Columns count from 0, so kWidth - 1 is the panel's last column, where the border line
        // lies.
        QCOMPARE(image.pixelColor(ToolboxPanel::kWidth - 1, height / 2),
                 zyp::app::palette::kSlate200);
    }

    // The connection status and every legend entry keep their mark beside the first line of
    // their text, however much spare height the panel has.
    void marksStayBesideTheirTextAtAnyHeight_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<std::size_t>("routes");
        // QTest checks at run time that each value has exactly its column's type. A plain 0 would
        // be an int and not match std::size_t.
        QTest::newRow("short, no traffic") << 600 << std::size_t{0};
        QTest::newRow("tall, no traffic") << 1400 << std::size_t{0};
        QTest::newRow("tall, traffic") << 1400 << std::size_t{3};
        QTest::newRow("very tall, traffic") << 2400 << std::size_t{1};
    }

    void marksStayBesideTheirTextAtAnyHeight() {
        QFETCH(int, height);
        QFETCH(std::size_t, routes);
        PanelInWindow window(height);
        // The flag is true in every row, so all legend entries are in use and the visibility check
        // in the loop can hold for each of them.
        window.panel->setNetworkSummary({routes, true});
        QVERIFY(QTest::qWaitForWindowExposed(&window.area));
        const ToolboxPanel& panel = *window.panel;

        std::vector<std::pair<QWidget*, QLabel*>> lines{
            {panel.findChild<QWidget*>(QStringLiteral("toolboxConnectionIcon")),
             panel.findChild<QLabel*>(QStringLiteral("toolboxConnectionStatus"))}};
        // Dots and texts are paired by index, so the panel must create them in the same order. The
        // size check guards only against a missing partner.
        const auto dots = panel.findChildren<QWidget*>(QStringLiteral("toolboxLegendDot"));
        const auto texts = panel.findChildren<QLabel*>(QStringLiteral("toolboxLegendEntry"));
        QCOMPARE(dots.size(), texts.size());
        for (qsizetype i = 0; i < dots.size(); ++i)
            lines.emplace_back(dots[i], texts[i]);

        const QImage image = window.panel->grab().toImage();
        for (const auto& [mark, text] : lines) {
            QVERIFY(mark != nullptr && text != nullptr);
            QVERIFY2(text->isVisibleTo(&panel), qPrintable(text->text()));
            // Scrolled out of sight at the short height: nothing to see there.
            const QRect markArea = areaIn(mark, &panel);
            const QRect textArea = areaIn(text, &panel);
            // Image rows run from 0 to height - 1. At a height of 600, a text whose last row is
            // 600 or more is skipped, because its pixels cannot all be read.
            if (textArea.bottom() >= image.height())
                continue;
            // The blank sample is the top left corner for the mark and the top right one for the
            // text. Each of these has to stay free of ink.
            const auto [markTop, markBottom] = inkRows(image, markArea, markArea.topLeft());
            const auto [textTop, textBottom] = inkRows(image, textArea, textArea.topRight());
            // Without this check an unpainted pair would pass: all rows would be -1, the middle -1
            // too, and that lies within the range tested below.
            QVERIFY2(markTop >= 0 && textTop >= 0, qPrintable(text->text()));
            const int markMiddle = (markTop + markBottom) / 2;
            // A mark in rows 104 to 111 has its middle at 107. With text ink from row 103 and a
            // font height of 16, rows 103 to 119 are allowed. `textBottom` plays no part, so a
            // wrapped second line does not widen the range.
            QVERIFY2(markMiddle >= textTop && markMiddle <= textTop + text->fontMetrics().height(),
                     qPrintable(QStringLiteral("%1: mark %2-%3, text from %4")
                                    .arg(text->text())
                                    .arg(markTop)
                                    .arg(markBottom)
                                    .arg(textTop)));
        }
    }
};

QTEST_MAIN(ToolboxPanelTest)
#include "toolbox_panel_test.moc"
