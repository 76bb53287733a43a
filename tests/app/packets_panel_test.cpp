#include "../core/network_builder.h"
#include "dialogs/device_traffic_dialog.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/mac_table_section.h"
#include "inspector/packets_panel.h"
#include "inspector/ping_tab.h"
#include "inspector/switch_general_tab.h"
#include "model/mac_address.h"
#include "shell/command_table.h"
#include "shell/floating_dialog.h"
#include "widgets/packet_table.h"
#include "window_harness.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;
using editor::SlotKey;
using inspector::TabKey;

// PC-1 and PC-2 on one switch; PC-1 pings PC-2 for the first time, so ARP comes first. The
// canvas's animation clock is the manual clock, so a dot's place is known to the millisecond.
struct PacketClass {
    Harness h;
    std::string pc1, pc2, sw;

    PacketClass() {
        testing::NetworkBuilder b;
        pc1 = b.pc("PC-1", "192.168.1.10");
        pc2 = b.pc("PC-2", "192.168.1.20");
        sw = b.add("switch", "Switch-1", 0, 200);
        b.device(pc1).x = -200;
        b.device(pc2).x = 200;
        b.cable(pc1, 0, sw, 0);
        b.cable(pc2, 0, sw, 1);
        h.ws().replaceActiveNetwork(b.network);
        h.window->resize(1280, 900);
        h.canvas().setAnimationClock([this] { return static_cast<qint64>(h.clock.now()); });
        QCoreApplication::processEvents();
    }

    app::InspectorWindow& open(const std::string& id, TabKey tab) {
        h.ws().openDevice(model::DeviceId(id));
        QCoreApplication::processEvents();
        auto* window = h.window->inspectors().window(SlotKey::Slot1);
        window->chooseTab(tab);
        QCoreApplication::processEvents();
        return *window;
    }
    app::PacketsPanel& pingAndOpenPanel() {
        auto& window = open(pc1, TabKey::Ping);
        dynamic_cast<app::PingTab*>(window.shownBody())->ping(QStringLiteral("192.168.1.20"));
        auto* panel = window.findChild<app::PacketsPanel*>();
        panel->toggleButton()->click();
        QCoreApplication::processEvents();
        return *panel;
    }
    void advance(int ms) {
        h.clock.advance(ms);
        QCoreApplication::processEvents();
    }
    std::optional<scene::Position> packetDot() {
        h.repaint();
        h.canvas().animationFrame();
        for (const auto& item : h.canvas().scene().world) {
            if (item.role == scene::Role::PacketDot)
                return std::get<scene::CircleShape>(item.shape).center;
        }
        return std::nullopt;
    }
    const std::vector<packets::PacketEvent>& events() { return h.ws().packets().traffic()->events; }
};

class PacketsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void stepMovesOnAndRunsTheDotAlongItsCable();
    void playStepsAtTheChosenSpeedUntilTheLastMessage();
    void pickingARowShowsItsFourLayers_data();
    void pickingARowShowsItsFourLayers();
    void otherDevicesAndTheSwitchShowWhatTheySaw();
};

void PacketsPanelTest::stepMovesOnAndRunsTheDotAlongItsCable() {
    PacketClass c;
    auto& panel = c.pingAndOpenPanel();
    QVERIFY(panel.table()->isVisible());
    QCOMPARE(panel.table()->rowCount(), static_cast<int>(c.events().size()));
    QCOMPARE(panel.table()->item(0, 4)->text(), QStringLiteral("ARP"));
    QVERIFY(panel.layers()->hintLabel()->isVisible());
    QVERIFY2(!c.packetDot(), "no dot before the first step");

    panel.stepButton()->click();
    QCoreApplication::processEvents();
    QCOMPARE(panel.table()->currentRow(), 0);
    QCOMPARE(panel.countLabel()->text(),
             QStringLiteral("1 / %1").arg(static_cast<int>(c.events().size())));
    QVERIFY(panel.layers()->lineLabel(0)->text().contains(QStringLiteral("(iedereen)")));

    // The dot leaves PC-1 and is halfway along the cable when half its travel time has passed.
    const auto& route = c.h.ws().derived().routes.at(c.events().front().cableId).points;
    const auto start = c.packetDot();
    QVERIFY(start);
    QCOMPARE(*start, route.front());
    c.advance(editor::dotTravelMs(editor::ReplaySpeed::Normal) / 2);
    const auto half = c.packetDot();
    QVERIFY(half && *half != route.front() && *half != route.back());
    c.advance(editor::dotTravelMs(editor::ReplaySpeed::Normal));
    QCOMPARE(*c.packetDot(), route.back());

    // The next step starts its own dot at its own sender.
    panel.stepButton()->click();
    QCoreApplication::processEvents();
    QCOMPARE(panel.table()->currentRow(), 1);
    const auto& second = c.events()[1];
    QVERIFY(c.packetDot());
    QCOMPARE(second.fromId, c.sw);
}

void PacketsPanelTest::playStepsAtTheChosenSpeedUntilTheLastMessage() {
    PacketClass c;
    auto& panel = c.pingAndOpenPanel();
    panel.speedBox()->setCurrentIndex(static_cast<int>(editor::ReplaySpeed::Fast));
    QCOMPARE(c.h.ws().packets().speed(), editor::ReplaySpeed::Fast);
    panel.playButton()->click();
    QCoreApplication::processEvents();
    QCOMPARE(panel.playButton()->text(), QStringLiteral(" Pauze"));
    QCOMPARE(panel.table()->currentRow(), 0);
    c.advance(editor::stepIntervalMs(editor::ReplaySpeed::Fast));
    QCOMPARE(panel.table()->currentRow(), 1);

    // Pause holds it; playing on reaches the last message and stops there.
    panel.playButton()->click();
    c.advance(5000);
    QCOMPARE(panel.table()->currentRow(), 1);
    panel.playButton()->click();
    const int last = static_cast<int>(c.events().size()) - 1;
    c.advance(last * editor::stepIntervalMs(editor::ReplaySpeed::Fast));
    QCOMPARE(panel.table()->currentRow(), last);
    QCOMPARE(panel.playButton()->text(), QStringLiteral(" Afspelen"));
    QVERIFY(!panel.stepButton()->isEnabled());
    QCOMPARE(panel.table()->item(last, 4)->text(), QStringLiteral("ICMP"));
}

void PacketsPanelTest::pickingARowShowsItsFourLayers_data() {
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("internet");
    QTest::addColumn<QString>("transport");
    QTest::newRow("ARP question") << "ARP"
                                  << "(iedereen)"
                                  << "geen IP-pakket"
                                  << "—";
    QTest::newRow("echo request") << "ICMP"
                                  << "(PC-1, eth0)"
                                  << "Van 192.168.1.10 naar 192.168.1.20, TTL 64"
                                  << "geen poorten";
}

void PacketsPanelTest::pickingARowShowsItsFourLayers() {
    QFETCH(QString, protocol);
    QFETCH(QString, link);
    QFETCH(QString, internet);
    QFETCH(QString, transport);
    PacketClass c;
    auto& panel = c.pingAndOpenPanel();
    int row = 0;
    while (row < panel.table()->rowCount() && panel.table()->item(row, 4)->text() != protocol)
        ++row;
    QVERIFY(row < panel.table()->rowCount());
    panel.table()->setCurrentCell(row, 5);
    QCoreApplication::processEvents();
    QCOMPARE(c.h.ws().packets().picked(), std::optional<std::size_t>(row));
    QVERIFY2(panel.layers()->lineLabel(0)->text().contains(link),
             qPrintable(panel.layers()->lineLabel(0)->text()));
    QVERIFY2(panel.layers()->lineLabel(1)->text().contains(internet),
             qPrintable(panel.layers()->lineLabel(1)->text()));
    QVERIFY2(panel.layers()->lineLabel(2)->text().contains(transport),
             qPrintable(panel.layers()->lineLabel(2)->text()));
    QVERIFY(!panel.layers()->lineLabel(3)->text().isEmpty());
    QVERIFY(!panel.layers()->droppedLabel()->isVisible());
}

void PacketsPanelTest::otherDevicesAndTheSwitchShowWhatTheySaw() {
    PacketClass c;
    auto& panel = c.pingAndOpenPanel();
    panel.stepButton()->click();
    QCoreApplication::processEvents();

    // The switch window's table holds what the first frame taught it: PC-1 on port 1.
    auto& window = c.open(c.sw, TabKey::General);
    auto* table = window.findChild<app::MacTableSection*>()->table();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QString::fromStdString(model::macAddress(c.pc1, 0)));

    // PC-2's own panel shows nothing of PC-1's test; "Verkeer van dit apparaat" lists what PC-2
    // sent and received.
    auto& other = c.open(c.pc2, TabKey::Ping);
    auto* otherPanel = other.findChild<app::PacketsPanel*>();
    otherPanel->setOpen(true);
    QCoreApplication::processEvents();
    QVERIFY(otherPanel->emptyLabel()->isVisible());
    c.h.ws().select({model::DeviceId(c.pc2)}, {});
    QVERIFY(c.h.window->commands().run(editor::CommandId::DeviceTraffic));
    QCoreApplication::processEvents();
    auto* view = c.h.window->findChild<app::DeviceTrafficView*>();
    QVERIFY(view && view->isVisible());
    const auto mine = editor::eventsOf(c.events(), c.pc2);
    QCOMPARE(view->table()->rowCount(), static_cast<int>(mine.size()));
    QVERIFY(view->introLabel()->text().contains(QStringLiteral("PC-2")));
    c.h.ws().select({}, {});
    QVERIFY(!c.h.window->commands().enabled(editor::CommandId::DeviceTraffic));
}

} // namespace

QTEST_MAIN(PacketsPanelTest)
#include "packets_panel_test.moc"
