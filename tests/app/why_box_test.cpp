// "Waarom lukt dit niet?" in the window: the box under a failed ping and under an error page, the
// red ring on the canvas around the device it names, the help article behind its button, and the
// reason in the address box of a DHCP client. The texts are the diagnosis's own, so the tests
// compare the box with what the workspace shows, not with fixed wording.

#include "../core/network_builder.h"
#include "help/help_dialog.h"
#include "inspector/browser_tab.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/ping_tab.h"
#include "inspector/why_finding.h"
#include "inspector_tab_fixture.h"
#include "widgets/why_box.h"
#include "window_harness.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;
using editor::ShownDiagnosis;
using editor::SlotKey;
using inspector::TabKey;

constexpr int kFourLinePingMs = 3250;
constexpr int kOneLinePingMs = 1300;
constexpr int kPageDelayMs = 550;

// A classroom on one switch: PC-1 and PC-2 in 192.168.1.0/24, PC-3 typed into 192.168.2.0/24 by
// mistake, a web server, a DNS server that knows web.test and whose firewall (when `dnsFirewall`)
// has no rule for UDP 53, and PC-4 that waits for a DHCP server there is none of.
struct Classroom {
    Harness h;
    std::string pc1, pc2, pc3, pc4, web, dns;

    explicit Classroom(bool dnsFirewall = false) {
        testing::NetworkBuilder b;
        const auto sw = b.add("switch", "Switch-1", 320, 120);
        pc1 = b.add("pc", "PC-1", 70, 320);
        pc2 = b.add("pc", "PC-2", 170, 320);
        pc3 = b.add("pc", "PC-3", 270, 320);
        pc4 = b.add("pc", "PC-4", 370, 320);
        web = b.add("server-web", "Webserver-1", 470, 320);
        dns = b.add("server-dns", "DNS-1", 570, 320);
        const auto address = [&b](const std::string& id, const char* ip) {
            auto& config = b.device(id).config;
            config.ipMode = "static";
            config.ipAddress = ip;
            config.subnetMask = "255.255.255.0";
            config.firewall->enabled = false;
        };
        address(pc1, "192.168.1.10");
        address(pc2, "192.168.1.20");
        address(pc3, "192.168.2.20");
        address(web, "192.168.1.50");
        address(dns, "192.168.1.53");
        b.device(pc4).config.ipMode = "dhcp";
        b.device(dns).config.serverRoles->dnsRecords->push_back(
            model::DnsRecord{"web.test", "192.168.1.50", {}});
        if (dnsFirewall) {
            b.device(dns).config.firewall->enabled = true;
            b.device(dns).config.firewall->rules->clear();
        }
        std::int64_t port = 0;
        for (const auto& id : {pc1, pc2, pc3, pc4, web, dns})
            b.cable(id, 0, sw, port++);
        h.ws().replaceActiveNetwork(b.network);
        h.window->resize(1280, 900);
        QCoreApplication::processEvents();
    }

    app::TabBody& open(const std::string& id, TabKey key) {
        h.ws().activateSlot(SlotKey::Slot1);
        h.ws().openDevice(model::DeviceId(id));
        h.ws().dockSlot(SlotKey::Slot1);
        QCoreApplication::processEvents();
        auto* window = h.window->inspectors().window(SlotKey::Slot1);
        window->chooseTab(key);
        return *window->shownBody();
    }
    app::PingTab& ping(const std::string& id) {
        return dynamic_cast<app::PingTab&>(open(id, TabKey::Ping));
    }
    app::BrowserTab& browser(const std::string& id) {
        return dynamic_cast<app::BrowserTab&>(open(id, TabKey::Browser));
    }
    void advance(int ms) {
        h.clock.advance(ms);
        QCoreApplication::processEvents();
    }
    // The devices the canvas, painted afresh, rings.
    std::vector<std::string> ringed() {
        h.repaint();
        std::vector<std::string> owners;
        for (const auto& item : h.canvas().scene().world) {
            if (item.role == scene::Role::DiagnosisRing)
                owners.push_back(item.ownerId);
        }
        return owners;
    }
};

// The box shows the root cause the workspace holds for `test` from `source`, with its todo line.
void verifyShowsTheShownFinding(const app::WhyBox& box, const editor::Workspace& ws,
                                ShownDiagnosis::Test test, const std::string& source) {
    const auto* finding = inspector::whyFinding(ws, test, source);
    QVERIFY(finding);
    QVERIFY(!finding->text.empty());
    QVERIFY(box.isVisible());
    QCOMPARE(box.findingLabel()->text(), QString::fromStdString(finding->text));
    QCOMPARE(
        box.todoLabel()->text(),
        finding->todo.empty()
            ? QString()
            : QStringLiteral("Wat kun je doen: %1").arg(QString::fromStdString(finding->todo)));
}

} // namespace

class WhyBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A finding as given: title, text, the todo line and the help button, each shown only when it
    // has something to say; the button asks for the finding's article.
    void showsTheFinding_data() {
        QTest::addColumn<QString>("todo");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("todoLine");
        QTest::newRow("todo and article") << "Zet Switch-1 aan."
                                          << "stroom"
                                          << "Wat kun je doen: Zet Switch-1 aan.";
        QTest::newRow("no todo") << ""
                                 << "stroom"
                                 << "";
        QTest::newRow("no article") << "Zet Switch-1 aan."
                                    << ""
                                    << "Wat kun je doen: Zet Switch-1 aan.";
    }
    void showsTheFinding() {
        QFETCH(QString, todo);
        QFETCH(QString, article);
        QFETCH(QString, todoLine);
        app::WhyBox box;
        box.resize(400, 200);
        QVERIFY(box.isHidden());
        const diagnosis::Finding finding{"device-off", "sw1", "Switch-1 staat uit <b>nu</b>.",
                                         todo.toStdString(), article.toStdString()};
        box.showFinding(&finding);
        box.show();
        QVERIFY(box.isVisible());
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("zypInfoTitle"))->text(),
                 QStringLiteral("Waarom lukt dit niet?"));
        // A label the student typed is shown as typed.
        QCOMPARE(box.findingLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(box.findingLabel()->text(), QStringLiteral("Switch-1 staat uit <b>nu</b>."));
        QCOMPARE(box.todoLabel()->isVisible(), !todoLine.isEmpty());
        QCOMPARE(box.todoLabel()->text(), todoLine);
        QCOMPARE(box.moreButton()->isVisible(), !article.isEmpty());
        QCOMPARE(box.moreButton()->text(), QStringLiteral("Meer uitleg"));
        QSignalSpy asked(&box, &app::WhyBox::articleRequested);
        if (!article.isEmpty()) {
            QTest::mouseClick(box.moreButton(), Qt::LeftButton);
            QCOMPARE(asked.count(), 1);
            QCOMPARE(asked.at(0).at(0).toString(), article);
        }
        box.showFinding(nullptr);
        QVERIFY(box.isHidden());
    }

    // A failed ping is explained once its last line has played, not before; the device the
    // explanation names is ringed meanwhile. A reply shows nothing.
    void endedPingExplainsAFailure_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("sessionMs");
        QTest::addColumn<bool>("explained");
        QTest::newRow("PC in another subnet") << "192.168.2.20" << kFourLinePingMs << true;
        QTest::newRow("address nobody has") << "192.168.1.99" << kFourLinePingMs << true;
        QTest::newRow("DHCP client without an address") << "PC-4" << kOneLinePingMs << true;
        QTest::newRow("reply") << "192.168.1.20" << kFourLinePingMs << false;
    }
    void endedPingExplainsAFailure() {
        QFETCH(QString, target);
        QFETCH(int, sessionMs);
        QFETCH(bool, explained);
        Classroom c;
        auto& tab = c.ping(c.pc1);
        tab.ping(target == "PC-4" ? QString::fromStdString(c.pc4) : target);
        c.advance(sessionMs - 1);
        QVERIFY(tab.whyBox()->isHidden());
        QVERIFY(c.ringed().empty());
        c.advance(1);
        QCOMPARE(c.h.ws().pingSession()->status, editor::PingSession::Done);
        if (!explained) {
            QVERIFY(tab.whyBox()->isHidden());
            QVERIFY(c.ringed().empty());
            return;
        }
        verifyShowsTheShownFinding(*tab.whyBox(), c.h.ws(), ShownDiagnosis::Test::Ping, c.pc1);
        const auto named = c.h.ws().diagnosedDeviceId();
        QVERIFY(named);
        QCOMPARE(c.ringed(), std::vector<std::string>{*named});
    }

    // Both sides of a wrong subnet are explained; only the Ping tab of the device that pinged
    // shows the box.
    void onlyTheSourceShowsTheBox() {
        Classroom c;
        auto& other = c.ping(c.pc2);
        c.h.ws().startPing(model::DeviceId(c.pc3), "192.168.1.10");
        c.advance(kFourLinePingMs);
        QVERIFY(other.whyBox()->isHidden());
        auto& source = c.ping(c.pc3);
        verifyShowsTheShownFinding(*source.whyBox(), c.h.ws(), ShownDiagnosis::Test::Ping, c.pc3);
    }

    // The explanation is about one test on one network: a new ping or any change to the network
    // takes the box and the ring away at once.
    void newPingOrNetworkChangeRemovesIt_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("new ping") << "ping";
        QTest::newRow("device switched off") << "power";
        QTest::newRow("device deleted") << "delete";
    }
    void newPingOrNetworkChangeRemovesIt() {
        QFETCH(QString, change);
        Classroom c;
        auto& tab = c.ping(c.pc1);
        tab.ping(QStringLiteral("192.168.2.20"));
        c.advance(kFourLinePingMs);
        QVERIFY(tab.whyBox()->isVisible());
        QCOMPARE(c.ringed().size(), std::size_t{1});
        if (change == "ping")
            tab.ping(QStringLiteral("192.168.1.20"));
        else if (change == "power")
            c.h.ws().togglePower(model::DeviceId(c.pc2));
        else
            c.h.ws().deleteDevices({model::DeviceId(c.pc2)});
        QCoreApplication::processEvents();
        QVERIFY(!c.h.ws().shownDiagnosis());
        QVERIFY(tab.whyBox()->isHidden());
        QVERIFY(c.ringed().empty());
    }

    // "Meer uitleg" opens the help dialog on the finding's article.
    void moreButtonOpensTheArticle() {
        Classroom c;
        auto& tab = c.ping(c.pc1);
        tab.ping(QStringLiteral("192.168.2.20"));
        c.advance(kFourLinePingMs);
        const auto* finding = inspector::whyFinding(c.h.ws(), ShownDiagnosis::Test::Ping, c.pc1);
        QVERIFY(finding);
        QVERIFY(!finding->article.empty());
        QVERIFY(!c.h.ws().isOpen(editor::Dialog::Help));
        QTest::mouseClick(tab.whyBox()->moreButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(c.h.ws().isOpen(editor::Dialog::Help));
        QCOMPARE(c.h.window->help().state().selectedSlug(), finding->article);
    }

    // Under the error page the box says why the page failed, from the answer's own network; a
    // new request hides it while loading and a page that opens shows none.
    void errorPageExplainsWhy() {
        Classroom c(true);
        auto& tab = c.browser(c.pc1);
        tab.navigate(QStringLiteral("web.test"));
        c.advance(kPageDelayMs);
        QCOMPARE(tab.state().page.message, std::string("Sitedomein niet gevonden."));
        verifyShowsTheShownFinding(*tab.whyBox(), c.h.ws(), ShownDiagnosis::Test::Browse, c.pc1);
        const auto named = c.h.ws().diagnosedDeviceId();
        QVERIFY(named);
        QCOMPARE(c.ringed(), std::vector<std::string>{*named});

        tab.navigate(QStringLiteral("192.168.1.50"));
        QVERIFY(tab.whyBox()->isHidden());
        c.advance(kPageDelayMs);
        QVERIFY(tab.webPage());
        QVERIFY(tab.whyBox()->isHidden());
        // The page's ping replies, and its explanation (none) replaced the ping's.
        c.advance(kFourLinePingMs);
        QVERIFY(!c.h.ws().shownDiagnosis());
        QVERIFY(c.ringed().empty());
    }

    // A page that fails on a device it contacted explains the page, not the ping it started: the
    // Ping tab of the same PC stays without a box.
    void pageExplanationReplacesItsPings() {
        Classroom c;
        auto& tab = c.browser(c.pc1);
        tab.navigate(QStringLiteral("192.168.2.20"));
        c.advance(kPageDelayMs);
        QCOMPARE(tab.state().page.status, sim::PageStatus::Fail);
        c.advance(kFourLinePingMs);
        const auto* shown = c.h.ws().shownDiagnosis();
        QVERIFY(shown);
        QCOMPARE(shown->test, ShownDiagnosis::Test::Browse);
        verifyShowsTheShownFinding(*tab.whyBox(), c.h.ws(), ShownDiagnosis::Test::Browse, c.pc1);
        QVERIFY(c.ping(c.pc1).whyBox()->isHidden());
    }

    // The Netwerk tab of a DHCP client without an address says why in its amber box.
    void dhcpClientWithoutAnAddressSaysWhy() {
        testing::NetworkBuilder b;
        const auto sw = b.add("switch", "Switch-1");
        const auto pc = b.dhcpPc("PC-1");
        b.cable(pc, 0, sw, 0);
        const auto derived = editor::derive(b.network, b.settings);
        const auto reason = inspector::addressReason(b.network, derived, b.device(pc));
        QVERIFY(reason);
        QVERIFY(!reason->text.empty());

        testing::OpenTab open(b.network, pc, TabKey::Network);
        QCOMPARE(open.visibleTexts(QStringLiteral("zypInfoTitle")),
                 QStringList{"Nog geen geldig IP-adres"});
        QCOMPARE(open.visibleTexts(QStringLiteral("zypInfoText")),
                 QStringList{QString::fromStdString(reason->text)});
        QCOMPARE(open.visibleTexts(QStringLiteral("statusTodo")),
                 QStringList{QString::fromStdString(inspector::todoLine(*reason))});
    }
};

QTEST_MAIN(WhyBoxTest)
#include "why_box_test.moc"
