#include "../core/network_builder.h"
#include "host/tab_actions.h"
#include "inspector/console_view.h"
#include "inspector/inspector_tab_strip.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/ping_tab.h"
#include "inspector/prompt_tab.h"
#include "inspector/send_row.h"
#include "widgets/why_box.h"
#include "window_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;
using editor::SlotKey;
using inspector::TabKey;

model::FirewallRule allow(std::string protocol, std::string port) {
    return {{}, {}, std::move(protocol), std::move(port), "allow", {}};
}

// A consumer router's LAN with a DHCP client, a web server and a DNS server that knows
// www.school.test; the client's window is open on its Opdrachtprompt tab.
struct School {
    Harness h;
    std::string pc, web;

    explicit School(bool webAnswersPings = true) {
        testing::NetworkBuilder b;
        const auto router = b.add("router", "Router-1", 100, 100);
        const auto sw = b.add("switch", "Switch-1", 300, 100);
        pc = b.dhcpPc("PC-1");
        b.device(pc).x = 300;
        b.device(pc).y = 300;
        web = b.addStatic("server-web", "Web-1", "192.168.1.50", "255.255.255.0", "192.168.1.1");
        b.device(web).x = 500;
        auto& wall = *b.device(web).config.firewall;
        wall.enabled = true;
        wall.rules = std::vector<model::FirewallRule>{allow("TCP", "80")};
        if (webAnswersPings)
            wall.rules->push_back(allow("ICMP", ""));
        const auto dns =
            b.addStatic("server-dns", "DNS-1", "192.168.1.53", "255.255.255.0", "192.168.1.1");
        b.device(dns).x = 500;
        b.device(dns).y = 300;
        b.device(dns).config.firewall->enabled = false;
        b.device(dns).config.serverRoles->dnsRecords->push_back(
            {"www.school.test", "192.168.1.50", {}});
        b.cable(router, 1, sw, 0);
        b.cable(pc, 0, sw, 1);
        b.cable(web, 0, sw, 2);
        b.cable(dns, 0, sw, 3);
        h.ws().replaceActiveNetwork(b.network);
        h.window->resize(1280, 900);
        QCoreApplication::processEvents();
        h.ws().openDevice(model::DeviceId(pc));
        h.ws().dockSlot(SlotKey::Slot1);
        QCoreApplication::processEvents();
        window().chooseTab(TabKey::Prompt);
    }

    app::InspectorWindow& window() { return *h.window->inspectors().window(SlotKey::Slot1); }
    app::PromptTab& tab() { return *dynamic_cast<app::PromptTab*>(window().shownBody()); }
    QLineEdit* input() { return tab().sendRow()->input(); }
    QStringList terminal() { return tab().terminal()->toPlainText().split(QLatin1Char('\n')); }
    void type(const QString& line) {
        QTest::keyClicks(input(), line);
        QTest::keyClick(input(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void advance(int ms) {
        h.clock.advance(ms);
        QCoreApplication::processEvents();
    }
    std::size_t pingDots() {
        h.repaint();
        return h.canvas().scene().dotsCount;
    }
};

} // namespace

class PromptTabTest : public QObject {
    Q_OBJECT

private slots:
    // The tab comes after Ping; an empty terminal shows the prompt, and typed lines are logged
    // behind it with their answers.
    void typedLinesAreAnsweredBehindThePrompt() {
        School s;
        const auto tabs = s.window().tabStrip().tabs();
        QCOMPARE(tabs.at(2), TabKey::Prompt);
        QCOMPARE(s.terminal(), QStringList{QStringLiteral("C:\\>_")});
        QCOMPARE(s.tab().promptLabel()->text(), QStringLiteral("C:\\>"));
        QVERIFY(!s.tab().sendRow()->button()->isEnabled());

        s.type(QStringLiteral("ipconfig"));
        const auto lines = s.terminal();
        QCOMPARE(lines.first(), QStringLiteral("C:\\>ipconfig"));
        QVERIFY(lines.contains(QStringLiteral("   IPv4-adres. . . . . . . . . : 192.168.1.100")));
        QCOMPARE(s.input()->text(), QString());
        // A line too wide for the window goes on indented, so it reads as one line.
        const auto block = s.tab().terminal()->document()->lastBlock().blockFormat();
        QVERIFY(block.leftMargin() > 0);
        QCOMPARE(block.textIndent(), -block.leftMargin());

        s.type(QStringLiteral("cls"));
        QCOMPARE(s.terminal(), QStringList{QStringLiteral("C:\\>_")});
    }

    // Up goes back through the lines typed, not past the first; Down comes forward and empties
    // the input past the last. A new tab starts a new list.
    void upAndDownRecallTypedLines() {
        School s;
        s.type(QStringLiteral("hostname"));
        s.type(QStringLiteral("ipconfig /all"));
        const auto key = [&](Qt::Key k) {
            QTest::keyClick(s.input(), k);
            return s.input()->text();
        };
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("ipconfig /all"));
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("hostname"));
        QCOMPARE(key(Qt::Key_Up), QStringLiteral("hostname"));
        QCOMPARE(key(Qt::Key_Down), QStringLiteral("ipconfig /all"));
        QCOMPARE(key(Qt::Key_Down), QString());

        s.window().chooseTab(TabKey::Ping);
        s.window().chooseTab(TabKey::Prompt);
        QCOMPARE(key(Qt::Key_Up), QString());
        // The terminal stays while the window is open.
        QCOMPARE(s.terminal().first(), QStringLiteral("C:\\>hostname"));
    }

    // A ping by name plays out on the workspace's session, 650 ms a line, with dots on the
    // canvas; the prompt waits until the statistics are in.
    void pingPlaysOutOnTheClockWithTheAnimation() {
        School s;
        const auto dotsBefore = s.pingDots();
        s.type(QStringLiteral("ping -n 2 www.school.test"));
        QCOMPARE(s.terminal().last(),
                 QStringLiteral("Pingen naar www.school.test [192.168.1.50] met 32 bytes data:"));
        QVERIFY(s.h.ws().pingSession());
        QCOMPARE(s.h.ws().pingSession()->sourceDeviceId, s.pc);
        QVERIFY(s.pingDots() > dotsBefore);
        QVERIFY(s.h.canvas().animating());
        QCOMPARE(s.tab().promptLabel()->text(),
                 QStringLiteral("Bezig… wacht tot de opdracht klaar is."));
        QVERIFY(!s.input()->isEnabled());

        s.advance(649);
        QCOMPARE(s.terminal().size(), 2);
        s.advance(1);
        QVERIFY(s.terminal().last().startsWith(QStringLiteral("Antwoord van 192.168.1.50: ")));
        s.advance(650);
        QCOMPARE(s.terminal().size(), 4);
        s.advance(650);
        QVERIFY(s.terminal().contains(
            QStringLiteral("    Pakketten: verzonden = 2, ontvangen = 2, verloren = 0")));
        QCOMPARE(s.tab().promptLabel()->text(), QStringLiteral("C:\\>"));
        QVERIFY(s.input()->isEnabled());
        QVERIFY(!s.tab().whyBox()->isVisibleTo(&s.tab()));
        // The Ping tab shows the same session.
        s.window().chooseTab(TabKey::Ping);
        auto* ping = dynamic_cast<app::PingTab*>(s.window().shownBody());
        QVERIFY(ping->console()->toPlainText().contains(QStringLiteral("Pingen naar Web-1")));
    }

    // A failed ping and a failed trace each say why under the terminal once they are done; a
    // ping from the Ping tab is explained there, not here.
    void failuresAreExplained() {
        School s(false);
        s.type(QStringLiteral("ping -n 1 192.168.1.50"));
        QVERIFY(!s.tab().whyBox()->isVisibleTo(&s.tab()));
        s.advance(650 * 2);
        QVERIFY(s.tab().whyBox()->isVisibleTo(&s.tab()));
        QVERIFY(s.tab().whyBox()->findingLabel()->text().contains(QStringLiteral("firewall")));

        s.type(QStringLiteral("tracert www.school.test"));
        QVERIFY(!s.tab().whyBox()->isVisibleTo(&s.tab()));
        s.advance(650 * 10);
        QVERIFY(s.terminal().contains(QStringLiteral("De trace is voltooid.")));
        QVERIFY(s.tab().whyBox()->isVisibleTo(&s.tab()));
        // The canvas rings the device the trace's explanation names, as for a ping.
        QCOMPARE(s.h.ws().diagnosedDeviceId(), std::optional<std::string>(s.web));
        // A change to the network takes box and ring away.
        s.h.ws().togglePower(model::DeviceId(s.web));
        QCoreApplication::processEvents();
        QVERIFY(!s.tab().whyBox()->isVisibleTo(&s.tab()));
        QVERIFY(!s.h.ws().diagnosedDeviceId());
        s.h.ws().togglePower(model::DeviceId(s.web));
        s.advance(60000);
        s.type(QStringLiteral("tracert www.school.test"));
        s.advance(650 * 10);
        QVERIFY(s.tab().whyBox()->isVisibleTo(&s.tab()));

        s.type(QStringLiteral("hostname"));
        QVERIFY(!s.tab().whyBox()->isVisibleTo(&s.tab()));
        s.h.ws().startPing(model::DeviceId(s.pc), "192.168.1.50");
        s.advance(650 * 6);
        QCOMPARE(s.terminal().last(), QStringLiteral(""));
        QVERIFY(!s.tab().whyBox()->isVisibleTo(&s.tab()));
    }

    // Lines typed for a screenshot run one after another, each to its end, on the tab they
    // name; the window stays on the tab it showed.
    void screenshotLinesRunEachToItsEnd() {
        School s;
        s.window().chooseTab(TabKey::Network);
        using Kind = app::TabAction::Kind;
        const auto error =
            app::runTabActions(*s.h.window,
                               {{Kind::PromptLine, QStringLiteral("ping -n 1 192.168.1.50")},
                                {Kind::PromptLine, QStringLiteral("hostname")}},
                               [&s](int ms) { s.h.clock.advance(ms); });
        QVERIFY(!error);
        QCOMPARE(s.window().shownTab(), TabKey::Network);
        s.window().chooseTab(TabKey::Prompt);
        const auto lines = s.terminal();
        QVERIFY(lines.contains(QStringLiteral("    (0% verlies).")));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{QStringLiteral("C:\\>hostname"), QStringLiteral("PC-1"), QString()}));
    }

    // Nothing typed can harm the prompt: control characters and a pasted wall of text.
    void hostileInputIsHarmless() {
        School s;
        s.tab().submit(QStringLiteral("ping\u0007\u0001 ") + QString(50000, QLatin1Char('x')));
        const auto lines = s.terminal();
        QVERIFY(lines.first().size() <= 4 + 256);
        s.advance(650 * 12);
        QCOMPARE(s.tab().promptLabel()->text(), QStringLiteral("C:\\>"));
    }
};

QTEST_MAIN(PromptTabTest)
#include "prompt_tab_test.moc"
