// The switch's "Algemeen" and "VLAN" tabs through their widgets: the port count list and the
// loose-cable warning, the port cells and how many of them fit in a row.

#include "inspector/peer_label.h"
#include "inspector/port_cell_layout.h"
#include "inspector/port_settings.h"
#include "model/device_ports.h"
#include "tab_body_harness.h"

#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QtTest>

using namespace zyp;
using testing::OpenTab;

namespace {

// A switch of `ports` ports with a PC on each port index of `cabled`.
struct SwitchNetwork {
    testing::NetworkBuilder builder;
    std::string id;
    // `cabled` holds zero-based port indexes while the tab's texts count from 1, so index 4 is
    // port 5. The port count is set before the cables are laid, and each cable runs from port 0 of
    // its own new PC to the switch.
    explicit SwitchNetwork(std::int64_t ports, const std::vector<std::int64_t>& cabled = {}) {
        id = builder.add("switch", "Switch-1");
        builder.device(id).portCount = ports;
        for (const auto port : cabled)
            builder.cable(builder.dhcpPc("PC" + std::to_string(port)), 0, id, port);
    }
};

// Puts just the port count key in a partial JSON object and merges that into default settings, so
// a test states only the value it varies.
model::GlobalSettings withPortCounts(const std::vector<int>& counts) {
    model::Json partial = model::Json::object();
    partial["availableSwitchPortCounts"] = counts;
    return model::GlobalSettings().merged(partial);
}

// Takes the first shown combo box, so it relies on the port count list coming before any other
// combo box in the tab. `value(0)` gives a null pointer when none is shown.
QComboBox* portCountList(OpenTab& tab) {
    return tab.shown<QComboBox>().value(0);
}

// Matches on the fragment that the singular and plural wordings share, so both "1 aangesloten
// kabel komt" and "2 aangesloten kabels komen" are found.
QStringList warnings(OpenTab& tab) {
    QStringList texts;
    for (auto* label : tab.shown<QLabel>()) {
        if (label->text().contains(QStringLiteral("los te hangen")))
            texts << label->text();
    }
    return texts;
}

// The x of each shown port cell, in port order.
QList<int> cellColumns(OpenTab& tab) {
    QList<int> xs;
    for (auto* frame : tab.shown<QFrame>()) {
        // QLabel derives from QFrame, so a search for frames can also return labels; the object
        // name keeps only the cells.
        if (frame->objectName() == QStringLiteral("portCell"))
            xs << frame->x();
    }
    return xs;
}

} // namespace

class SwitchTabsTest : public QObject {
    Q_OBJECT
private slots:
    void offersAllowedPortCounts_data();
    void offersAllowedPortCounts();
    void warnsAboutCablesASmallerSwitchCuts_data();
    void warnsAboutCablesASmallerSwitchCuts();
    void managedBoxChangesTheHint();
    void typedVlanIsClamped_data();
    void typedVlanIsClamped();
    void trunkHidesButKeepsTheVlan();
    void cellsPerRowFollowTheWidth_data();
    void cellsPerRowFollowTheWidth();
    void portGridRearrangesOnResize();
    void portCountRebuildsTheCells();
    void eachPortNamesWhatIsPluggedIn();
};

void SwitchTabsTest::offersAllowedPortCounts_data() {
    QTest::addColumn<QList<int>>("allowed");
    QTest::addColumn<int>("ports");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("offeredAfter");
    // 8 is not an allowed count but is offered because the switch has it now. Once 16 is chosen,
    // nothing keeps 8 in the list and it disappears.
    QTest::newRow("4 and 16 on an 8-port switch")
        << QList<int>{4, 16} << 8 << QStringList{"4 poorten", "8 poorten", "16 poorten"}
        << "16 poorten" << QStringList{"4 poorten", "16 poorten"};
    // Neither 5 nor 7 is a variant the list knows, so it falls back to 4, 8 and 16. The current 24
    // is added to those and drops out after the choice of 8.
    QTest::newRow("no known variant allowed")
        << QList<int>{5, 7} << 24
        << QStringList{"4 poorten", "8 poorten", "16 poorten", "24 poorten"} << "8 poorten"
        << QStringList{"4 poorten", "8 poorten", "16 poorten"};
    // The setting is deliberately out of order: the entries must come out ascending whatever the
    // order of the setting.
    QTest::newRow("every variant")
        << QList<int>{24, 4, 12, 16, 8} << 12
        << QStringList{"4 poorten", "8 poorten", "12 poorten", "16 poorten", "24 poorten"}
        << "4 poorten"
        << QStringList{"4 poorten", "8 poorten", "12 poorten", "16 poorten", "24 poorten"};
}

void SwitchTabsTest::offersAllowedPortCounts() {
    QFETCH(QList<int>, allowed);
    QFETCH(int, ports);
    QFETCH(QStringList, offered);
    QFETCH(QString, choice);
    QFETCH(QStringList, offeredAfter);
    SwitchNetwork net(ports);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::General,
                withPortCounts({allowed.begin(), allowed.end()}));

    QComboBox* list = portCountList(tab);
    QCOMPARE(OpenTab::entries(list), offered);
    QCOMPARE(list->currentText(), QStringLiteral("%1 poorten").arg(ports));
    OpenTab::choose(list, choice);
    QCOMPARE(QStringLiteral("%1 poorten").arg(inspector::draftPortCount(tab.draft())), choice);
    QCOMPARE(OpenTab::entries(list), offeredAfter);
    QCOMPARE(list->currentText(), choice);
}

void SwitchTabsTest::warnsAboutCablesASmallerSwitchCuts_data() {
    QTest::addColumn<QList<qint64>>("cabled");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("expected");
    // Indexes 4 and 6 both lie beyond the last index of a 4-port switch, which is 3, so two cables
    // are counted.
    QTest::newRow("ports 5 and 7 on 4 ports")
        << QList<qint64>{4, 6} << "4 poorten"
        << QStringList{"2 aangesloten kabels komen los te hangen bij opslaan."};
    // Index 1 survives and only index 7 is cut, which gives a count of one and the singular
    // sentence.
    QTest::newRow("port 8 on 4 ports") << QList<qint64>{1, 7} << "4 poorten"
                                       << QStringList{"1 aangesloten kabel komt los te hangen bij "
                                                      "opslaan."};
    // Guards the boundary: index 3 is port 4 and still exists on a 4-port switch, so no label may
    // appear.
    QTest::newRow("port 4 is the last one kept")
        << QList<qint64>{0, 3} << "4 poorten" << QStringList{};
    QTest::newRow("growing cuts nothing") << QList<qint64>{4, 6} << "16 poorten" << QStringList{};
}

void SwitchTabsTest::warnsAboutCablesASmallerSwitchCuts() {
    QFETCH(QList<qint64>, cabled);
    QFETCH(QString, choice);
    QFETCH(QStringList, expected);
    SwitchNetwork net(8, {cabled.begin(), cabled.end()});
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::General);
    QVERIFY(warnings(tab).isEmpty());

    OpenTab::choose(portCountList(tab), choice);
    QCOMPARE(warnings(tab), expected);

    // Going back to the original count must clear the warning, so it has to follow the current
    // draft and not the fact that a smaller count was once picked.
    OpenTab::choose(portCountList(tab), QStringLiteral("8 poorten"));
    QVERIFY(warnings(tab).isEmpty());
}

void SwitchTabsTest::managedBoxChangesTheHint() {
    SwitchNetwork net(8);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::General);
    const QString managed = QStringLiteral(
        "Managed: het beheer-IP en de VLAN's per poort stel je in op het tabblad 'VLAN'. "
        "Apparaten in verschillende VLAN's kunnen elkaar via deze switch niet rechtstreeks "
        "bereiken.");
    const QString unmanaged =
        QStringLiteral("Unmanaged: alle poorten zitten automatisch in hetzelfde VLAN 1 (één groot "
                       "broadcast-domein), geen instellingen nodig.");
    const auto hints = [&] {
        QStringList texts;
        for (auto* label : tab.shown<QLabel>())
            texts << label->text();
        return texts;
    };
    QVERIFY(hints().contains(unmanaged));
    tab.checkBox(QStringLiteral("Managed switch (geavanceerde functies)"))->click();
    QVERIFY(model::isManaged(tab.draft().device));
    QVERIFY(hints().contains(managed));
    QVERIFY(!hints().contains(unmanaged));
    tab.checkBox(QStringLiteral("Managed switch (geavanceerde functies)"))->click();
    QVERIFY(!model::isManaged(tab.draft().device));
    QVERIFY(hints().contains(unmanaged));
}

void SwitchTabsTest::typedVlanIsClamped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    // The stored value stays within 1 to 4094: 0 and -3 rise to 1, 5000 drops to 4094. Text that
    // is no number, or no text, is stored as 1.
    QTest::newRow("0") << "0" << qint64(1);
    QTest::newRow("-3") << "-3" << qint64(1);
    QTest::newRow("5000") << "5000" << qint64(4094);
    QTest::newRow("20") << "20" << qint64(20);
    QTest::newRow("not a number") << "abc" << qint64(1);
    QTest::newRow("emptied") << "" << qint64(1);
}

void SwitchTabsTest::typedVlanIsClamped() {
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    SwitchNetwork net(8);
    net.builder.device(net.id).managed = true;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);

    // Port 6 on a switch whose lists are empty: ports 1 to 5 get VLAN 1, modes stay unset.
    const auto vlanInputs = tab.inputs(QString());
    QCOMPARE(vlanInputs.size(), 8);
    OpenTab::type(vlanInputs[5], typed);
    const std::vector<std::optional<std::int64_t>> expected{1, 1, 1, 1, 1, stored};
    QCOMPARE(tab.draft().device.portVlans, std::optional(expected));
    QVERIFY(!tab.draft().device.portModes.has_value());
}

void SwitchTabsTest::trunkHidesButKeepsTheVlan() {
    SwitchNetwork net(8);
    net.builder.device(net.id).managed = true;
    // Shorter than the port count on purpose; index 1, port 2, holds VLAN 20 and the remaining
    // ports have no entry.
    net.builder.device(net.id).portVlans = std::vector<std::optional<std::int64_t>>{1, 20};
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);
    const auto all = [&] {
        int count = 0;
        for (auto* label : tab.shown<QLabel>())
            count += label->text() == QStringLiteral("ALLE");
        return count;
    };
    QCOMPARE(all(), 0);

    QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("T"))[1], Qt::LeftButton);
    QCOMPARE(inspector::draftPortMode(tab.draft(), 1), std::string("trunk"));
    QCOMPARE(all(), 1);
    // The trunk port shows "ALLE" in place of its input, so seven of the eight fields remain,
    // while the draft still holds 20 for it.
    QCOMPARE(tab.inputs(QString()).size(), 7);
    QCOMPARE(inspector::draftPortVlan(tab.draft(), 1), std::int64_t(20));

    QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("A"))[1], Qt::LeftButton);
    QCOMPARE(all(), 0);
    // With the field back, index 1 is port 2 again and shows the kept VLAN.
    QCOMPARE(tab.inputs(QString()).value(1)->text(), QStringLiteral("20"));
}

void SwitchTabsTest::cellsPerRowFollowTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // n cells need n * 62 + (n - 1) * 6 pixels, so two need 130 and 129 still gives one. At 320
    // four fit (266) and five don't (334); at 840 twelve fit (810) and thirteen don't (878). A
    // width below 62 still gets one column.
    QTest::newRow("narrower than one cell") << 40 << 1;
    QTest::newRow("one cell") << 129 << 1;
    QTest::newRow("two cells and a gap") << 130 << 2;
    QTest::newRow("docked window") << 320 << 4;
    QTest::newRow("wide window") << 840 << 12;
}

void SwitchTabsTest::cellsPerRowFollowTheWidth() {
    QFETCH(int, width);
    QFETCH(int, columns);
    QWidget host;
    auto* layout = new app::PortCellLayout(62, 6, &host);
    for (int i = 0; i < 24; ++i) {
        auto* cell = new QWidget(&host);
        cell->setMinimumHeight(40);
        layout->addWidget(cell);
    }
    // Setting the geometry directly places the cells at once, so the host need not be shown and no
    // events have to be processed.
    layout->setGeometry(QRect(0, 0, width, 1000));
    const QRect first = layout->itemAt(0)->geometry();
    const QRect last = layout->itemAt(columns - 1)->geometry();
    const QRect wrapped = layout->itemAt(columns)->geometry();
    QCOMPARE(last.y(), first.y());
    QCOMPARE(wrapped.y(), first.y() + first.height() + 6);
    QCOMPARE(wrapped.x(), 0);
    // With a single column, item 1 sits on the next row, and the cell may be narrower than 62, so
    // neither check applies.
    if (columns > 1) {
        QCOMPARE(layout->itemAt(1)->geometry().x(), first.width() + 6);
        QVERIFY(first.width() >= 62);
    }
    // `right()` is x + width - 1, hence the strict comparison. The maximum lets a lone 62-pixel
    // cell stick out of a 40-pixel layout.
    QVERIFY(last.right() < std::max(width, 62));
    // Division rounded up: 24 cells in 4 columns make 27 / 4 = 6 rows, so the height is six cells
    // plus five gaps of 6.
    const int rows = (24 + columns - 1) / columns;
    QCOMPARE(layout->heightForWidth(width), rows * first.height() + (rows - 1) * 6);
}

void SwitchTabsTest::portGridRearrangesOnResize() {
    SwitchNetwork net(24);
    net.builder.device(net.id).managed = true;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);

    // Activating the layout applies the new size immediately, so the positions are current when
    // read. Cells in one column share an x, so the number of distinct x values is the number of
    // columns.
    const auto perRow = [&](int width) {
        tab.body().resize(width, tab.heightAt(width));
        tab.body().layout()->activate();
        const auto xs = cellColumns(tab);
        return static_cast<int>(QSet<int>(xs.begin(), xs.end()).size());
    };
    const int narrow = perRow(360);
    const int wide = perRow(880);
    QVERIFY(narrow >= 4);
    QVERIFY(wide > narrow);
    // Returning to the first width must give the first result, so the arrangement may not depend
    // on the widths that came before.
    QCOMPARE(perRow(360), narrow);
    // Fewer rows make a shorter tab; the height of a single column of cells must not leak into
    // the tab's minimum.
    QVERIFY(tab.heightAt(880) < tab.heightAt(360));
    QVERIFY(tab.body().minimumSizeHint().height() <= tab.heightAt(880));
}

void SwitchTabsTest::portCountRebuildsTheCells() {
    SwitchNetwork net(8);
    net.builder.device(net.id).managed = true;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);
    QCOMPARE(cellColumns(tab).size(), 8);
    auto next = tab.draft();
    next.device.portCount = 16;
    tab.holder().update(next);
    QCOMPARE(cellColumns(tab).size(), 16);
    QVERIFY(tab.inputs(QString()).size() == 16);
}

// Under P1 … P8 the name of the device at the other end of the cable, shortened to the cell with
// the whole name in the tooltip; a dash for a free port. Rebuilt cells keep saying it.
void SwitchTabsTest::eachPortNamesWhatIsPluggedIn() {
    SwitchNetwork net(8, {1, 4});
    net.builder.device(net.id).managed = true;
    const auto laptop = net.builder.dhcpPc("Laptop van juf Anneke de Vries");
    net.builder.cable(laptop, 0, net.id, 7);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);
    const auto peers = [&] {
        QStringList names;
        for (auto* peer : tab.shown<app::PeerLabel>())
            names << peer->peer();
        return names;
    };
    const QStringList expected{"", "PC1", "", "", "PC4", "", "", "Laptop van juf Anneke de Vries"};
    QCOMPARE(peers(), expected);
    const auto shown = tab.shown<app::PeerLabel>();
    QCOMPARE(shown[0]->shownText(), QStringLiteral("—"));
    QCOMPARE(shown[0]->toolTip(), QStringLiteral("Niets aangesloten"));
    QCOMPARE(shown[1]->shownText(), QStringLiteral("PC1"));
    QVERIFY(shown[7]->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(shown[7]->toolTip(), QStringLiteral("Aangesloten: Laptop van juf Anneke de Vries"));

    auto next = tab.draft();
    next.device.portCount = 16;
    tab.holder().update(next);
    QCOMPARE(peers().mid(0, 8), expected);
    QCOMPARE(peers().size(), 16);
    QCOMPARE(peers().back(), QString());
}

// Supplies a `main` that sets up the Qt application before the tests run. The moc include below it
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(SwitchTabsTest)
#include "switch_tabs_test.moc"
