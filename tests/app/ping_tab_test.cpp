#include "../core/network_builder.h"
#include "inspector/console_view.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/ping_tab.h"
#include "inspector/send_row.h"
#include "inspector/typed_target.h"
#include "inspector_tab_fixture.h"
#include "widgets/fields.h"
#include "window_harness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;
using editor::SlotKey;
using inspector::TabKey;

// What a console shows as its single line while it has no session of its own to display.
constexpr auto kPlaceholder = "C:\\>_";

// Two PCs, a web server and a managed switch with a management address, all on the switch;
// PC-3 takes its address by DHCP and gets none.
struct PingClass {
    Harness h;
    // Ids as the builder returned them, kept because open() looks devices up by id, not by label.
    std::string pc1;
    std::string pc2;

    PingClass() {
        testing::NetworkBuilder b;
        pc1 = b.pc("PC-1", "192.168.1.10");
        pc2 = b.pc("PC-2", "192.168.1.20");
        const auto pc3 = b.dhcpPc("PC-3");
        const auto sw = b.add("switch", "Switch-1");
        b.managed(sw, {1, 1, 1, 1, 1, 1, 1, 1});
        // This address is what earns the switch a shortcut button in shortcutsPingTheirAddress().
        b.device(sw).managementIp = "192.168.1.2";
        const auto server = b.addStatic("server-web", "Webserver-1", "192.168.1.30");
        b.cable(pc1, 0, sw, 0);
        b.cable(pc2, 0, sw, 1);
        b.cable(pc3, 0, sw, 2);
        b.cable(server, 0, sw, 3);
        h.ws().replaceActiveNetwork(b.network);
        h.window->resize(1280, 900);
        QCoreApplication::processEvents();
    }

    // Opens the device in the given slot, docks it and brings its ping tab forward. The slot is
    // activated first so that openDevice() lands in it, and the events are processed before the
    // slot's window is asked for. Two calls with different slots give two tabs side by side, as
    // otherDevicesShowThePlaceholder() needs.
    app::PingTab& open(const std::string& id, SlotKey slot) {
        h.ws().activateSlot(slot);
        h.ws().openDevice(model::DeviceId(id));
        h.ws().dockSlot(slot);
        QCoreApplication::processEvents();
        auto* window = h.window->inspectors().window(slot);
        window->chooseTab(TabKey::Ping);
        return *dynamic_cast<app::PingTab*>(window->shownBody());
    }
    // Moves the harness's clock, not real time, then lets the event loop deliver what that set
    // off, so a test can read the console straight after.
    void advance(int ms) {
        h.clock.advance(ms);
        QCoreApplication::processEvents();
    }
};

// Empty parts are kept, so even an empty console gives a list of one, holding an empty string; the
// sizes the tests compare include the header line.
QStringList linesOf(const app::PingTab& tab) {
    return tab.console()->toPlainText().split(QLatin1Char('\n'));
}

QLineEdit* fieldOf(app::PingTab& tab) {
    return tab.findChild<app::SendRow*>()->input();
}

QPushButton* pingButton(app::PingTab& tab) {
    return tab.findChild<app::SendRow*>()->button();
}

// Matches the whole text and skips hidden buttons. A null result is how the tests establish that a
// device is not offered.
QPushButton* shortcut(app::PingTab& tab, const QString& text) {
    for (auto* button : tab.findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace

class PingTabTest : public QObject {
    Q_OBJECT

private slots:
    // Lines arrive one per 650 ms through the clock, never before; the field keeps its text.
    void unknownAddressPlaysOutOnTheClock() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        QCOMPARE(linesOf(tab), QStringList{kPlaceholder});
        QTest::keyClicks(fieldOf(tab), QStringLiteral("  192.168.1.99 "));
        QTest::keyClick(fieldOf(tab), Qt::Key_Return);
        // The header comes at once, without the clock, and names the address without the spaces
        // typed around it.
        QCOMPARE(linesOf(tab), QStringList{"Pingen naar 192.168.1.99 met 32 bytes data:"});
        QCOMPARE(fieldOf(tab)->text(), QStringLiteral("  192.168.1.99 "));
        // Before step k there are k lines on screen. At 649 ms that is still so; the next
        // millisecond adds line k + 1, so the last of the four arrives at 2600 ms.
        for (int k = 1; k <= 4; ++k) {
            c.advance(649);
            QCOMPARE(linesOf(tab).size(), k);
            c.advance(1);
            QCOMPARE(linesOf(tab).size(), k + 1);
            QCOMPARE(linesOf(tab).last(), QStringLiteral("Kan de bestemmingshost niet vinden."));
        }
        // The session outlives its last line by one more step: it is still running at 2600 ms and
        // done at 3250 ms, without adding a line.
        QCOMPARE(c.h.ws().pingSession()->status, editor::PingSession::Running);
        c.advance(650);
        QCOMPARE(c.h.ws().pingSession()->status, editor::PingSession::Done);
        QCOMPARE(linesOf(tab).size(), 5);
    }

    void blankFieldStartsNothing() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        QVERIFY(!pingButton(tab)->isEnabled());
        QTest::keyClicks(fieldOf(tab), QStringLiteral("   "));
        QVERIFY(!pingButton(tab)->isEnabled());
        // Return reaches the ping by another way than the button, so a disabled button alone would
        // not prove that blanks are refused.
        QTest::keyClick(fieldOf(tab), Qt::Key_Return);
        QVERIFY(!c.h.ws().pingSession());
        QCOMPARE(linesOf(tab), QStringList{kPlaceholder});
        // Typed after the three spaces already there, so the field holds them in front of the name
        // and still counts as filled.
        QTest::keyClicks(fieldOf(tab), QStringLiteral("PC-2"));
        QVERIFY(pingButton(tab)->isEnabled());
        QTest::mouseClick(pingButton(tab), Qt::LeftButton);
        QVERIFY(c.h.ws().pingSession());
    }

    // Every other device with an address, then the switch's management address; a click pings.
    void shortcutsPingTheirAddress() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        // PC-1 is the source itself and PC-3 has no address, so neither is offered.
        QVERIFY(!shortcut(tab, "PC-1"));
        QVERIFY(!shortcut(tab, "PC-3"));
        QVERIFY(shortcut(tab, "Webserver-1"));
        auto* management = shortcut(tab, "Switch-1 (beheer)");
        QVERIFY(management);
        QCOMPARE(management->toolTip(), QStringLiteral("192.168.1.2"));
        auto* pc2 = shortcut(tab, "PC-2");
        QVERIFY(pc2);
        QCOMPARE(pc2->toolTip(), QStringLiteral("192.168.1.20"));
        QTest::mouseClick(pc2, Qt::LeftButton);
        // The click also puts the address in the field, while the header adds the name of the
        // device that owns it.
        QCOMPARE(fieldOf(tab)->text(), QStringLiteral("192.168.1.20"));
        QCOMPARE(linesOf(tab), QStringList{"Pingen naar PC-2 [192.168.1.20] met 32 bytes data:"});
        // Five steps of 650 ms: four replies and the end of the session.
        c.advance(3250);
        const auto lines = linesOf(tab);
        QCOMPARE(lines.size(), 5);
        const QRegularExpression reply(
            QStringLiteral("^Antwoord van 192\\.168\\.1\\.20: tijd=[1-8]ms TTL=64$"));
        for (int k = 1; k <= 4; ++k)
            QVERIFY2(reply.match(lines[k]).hasMatch(), qPrintable(lines[k]));
    }

    // The old session's lines stop at once; the new one starts with its own header.
    void newPingReplacesTheRunningOne() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        tab.ping(QStringLiteral("192.168.1.99"));
        // One step and 50 ms: the header and a first reply are on screen, with three lines of the
        // old session still to come.
        c.advance(700);
        QCOMPARE(linesOf(tab).size(), 2);
        tab.ping(QStringLiteral("192.168.1.20"));
        QCOMPARE(linesOf(tab), QStringList{"Pingen naar PC-2 [192.168.1.20] met 32 bytes data:"});
        // Long enough for the new run's 3250 ms and for whatever was left of the old one, so a
        // line still pending from the first ping would show up here.
        c.advance(5000);
        const auto lines = linesOf(tab);
        QCOMPARE(lines.size(), 5);
        QVERIFY(!lines.join('\n').contains(QStringLiteral("Kan de bestemmingshost")));
    }

    // Only the session's source shows its lines; a ping elsewhere clears this console.
    void otherDevicesShowThePlaceholder() {
        PingClass c;
        auto& first = c.open(c.pc1, SlotKey::Slot1);
        auto& second = c.open(c.pc2, SlotKey::Slot2);
        first.ping(QStringLiteral("192.168.1.20"));
        c.advance(700);
        QCOMPARE(linesOf(first).size(), 2);
        QCOMPARE(linesOf(second), QStringList{kPlaceholder});
        QVERIFY(second.console()->showsPlaceholder());
        // Starting from PC-2 takes over the one session, so PC-1's console loses its two lines at
        // once and falls back to the placeholder.
        second.ping(QStringLiteral("192.168.1.10"));
        QCOMPARE(linesOf(first), QStringList{kPlaceholder});
        QCOMPARE(linesOf(second).size(), 1);
    }

    // The placeholder is grey, the lines green.
    void placeholderAndLinesHaveTheirColours() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        // Reads the colour from the document's first piece of text at each call, so the same
        // lambda serves before and after the ping has replaced the contents.
        const auto colourOfFirstLine = [&] {
            return tab.console()
                ->document()
                ->firstBlock()
                .begin()
                .fragment()
                .charFormat()
                .foreground()
                .color()
                .name();
        };
        QCOMPARE(colourOfFirstLine(), QStringLiteral("#64748b"));
        tab.ping(QStringLiteral("192.168.1.20"));
        QCOMPARE(colourOfFirstLine(), QStringLiteral("#4ade80"));
    }

    // A pasted text of 20,000 characters would be laid out and painted whole with every key and
    // every blink of the cursor: the field keeps as much as any target can be, typed or put there
    // by a shortcut, and that is what is pinged.
    void longTextIsCutToTheLongestTarget() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        const QString pasted(20000, QLatin1Char('1'));
        const auto kept = pasted.left(static_cast<int>(inspector::kTypedTargetLength));
        fieldOf(tab)->insert(pasted);
        QCOMPARE(fieldOf(tab)->text(), kept);
        QTest::keyClick(fieldOf(tab), Qt::Key_Return);
        QCOMPARE(linesOf(tab), QStringList{"Pingen naar " + kept + " met 32 bytes data:"});
        tab.ping(QString(20000, QLatin1Char('2')));
        QCOMPARE(fieldOf(tab)->text().size(), kept.size());
        QCOMPARE(c.h.ws().pingSession()->targetDeviceId, std::string(kept.size(), '2'));
    }

    // Lines that wrap past the area's height: the newest line stays in sight.
    void consoleFollowsTheNewestLine() {
        PingClass c;
        auto& tab = c.open(c.pc1, SlotKey::Slot1);
        // 120 characters without a space make the header itself wrap in the narrow console.
        tab.ping(QString(120, QLatin1Char('x')));
        c.advance(3250);
        auto* bar = tab.console()->verticalScrollBar();
        // Without overflow both value and maximum would be 0 and the next comparison would hold
        // without any scrolling.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // A device that only passes traffic on explains why it cannot ping.
    void passThroughDeviceExplains() {
        // Here the switch gets no management address, unlike the one in PingClass, so it has
        // nothing to ping from.
        testing::NetworkBuilder b;
        const auto sw = b.add("switch", "Switch-1");
        testing::OpenTab open(b.network, sw, TabKey::Ping);
        auto* box = open.body()->findChild<app::InfoBox*>();
        QVERIFY(box);
        QVERIFY(!open.body()->findChild<app::SendRow*>());
        // The box may hold several labels, so one with exactly this text is enough.
        bool found = false;
        for (auto* label : box->findChildren<QLabel*>()) {
            found |= label->text() ==
                     "Dit apparaat heeft geen IP-adres en kan dus zelf geen ping versturen.";
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(PingTabTest)
#include "ping_tab_test.moc"
