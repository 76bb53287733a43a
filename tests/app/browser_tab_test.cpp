// The Webbrowser tab through its widgets with a manual clock: the answer arrives 550 ms after the
// request, as the network was then; requests start pings; the frame shows every kind of page.

#include "../core/network_builder.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "inspector/browser_tab.h"
#include "inspector/shortcut_buttons.h"
#include "inspector/typed_target.h"
#include "inspector/web_page_box.h"
#include "inspector/web_page_view.h"
#include "model/device_ports.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace zyp;

namespace {

// The id joins protocol and port, so "TCP" and "80" give "TCP80", and two rules for the same pair
// would share an id. It has to be built before the moves below, which may leave both parameters
// empty.
model::FirewallRule allow(std::string protocol, std::string port) {
    model::FirewallRule rule;
    rule.id = protocol + port;
    rule.name = "regel";
    rule.protocol = std::move(protocol);
    rule.port = std::move(port);
    rule.action = "allow";
    return rule;
}

// A school LAN: WAN port, consumer router 192.168.1.1, a managed switch at 192.168.1.2, two PCs,
// a web server 192.168.1.50 (TCP 80 allowed) and a DNS server that knows web.test.
struct School {
    // The builder owns the network, and the strings are the ids it handed out, kept so that a test
    // can name a device later. Tests may still change the network through the builder until they
    // copy it into an OpenBrowser.
    testing::NetworkBuilder b;
    std::string router, sw, pc, pc2, web, dns;
    School() {
        const auto wan = b.add("wcd", "WAN-1");
        router = b.add("router", "Router-1");
        sw = b.add("switch", "Switch-1");
        // Five entries, one for each switch port that the cables below use, ports 0 to 4.
        b.managed(sw, {1, 1, 1, 1, 1});
        // The tests reach the switch's own page through this address, both typed and by the
        // switch's shortcut.
        b.device(sw).managementIp = "192.168.1.2";
        pc = b.pc("PC-1", "192.168.1.10", "255.255.255.0", "192.168.1.1");
        pc2 = b.pc("PC-2", "192.168.1.20", "255.255.255.0", "192.168.1.1");
        web = b.addStatic("server-web", "Webserver-1", "192.168.1.50", "255.255.255.0",
                          "192.168.1.1");
        auto& webFirewall = *b.device(web).config.firewall;
        webFirewall.enabled = true;
        webFirewall.rules->push_back(allow("TCP", "80"));
        b.device(web).config.serverRoles->webHtml = "<h1>Welkom op school</h1>";
        dns = b.addStatic("server-dns", "DNS-1", "192.168.1.53", "255.255.255.0", "192.168.1.1");
        b.device(dns).config.serverRoles->dnsRecords->push_back(
            model::DnsRecord{"web.test", "192.168.1.50", {}});
        // The WAN port goes to router port 0 and router port 1 to switch port 0. The PCs and
        // servers then take switch ports 1 to 4, so the PC under test reaches the other devices
        // through the switch.
        b.cable(wan, 0, router, 0);
        b.cable(router, 1, sw, 0);
        b.cable(pc, 0, sw, 1);
        b.cable(pc2, 0, sw, 2);
        b.cable(web, 0, sw, 3);
        b.cable(dns, 0, sw, 4);
    }
};

// The tab of one PC on a workspace with a manual clock, refreshed as the window does it.
class OpenBrowser {
public:
    // Takes its own copy of the network, so later changes in the workspace leave the School
    // untouched. The network is loaded before the tab is built because context() looks the PC up
    // in it. The callback captures this object, which therefore has to stay where it was built.
    OpenBrowser(model::Network network, std::string pcId) : m_pcId(std::move(pcId)) {
        ws.replaceActiveNetwork(std::move(network));
        ws.setChangeCallback([this](editor::ChangeSet) {
            if (tab)
                tab->refresh(context());
        });
        // Without a parent widget the unique_ptr is the sole owner, so a test can close the tab
        // with reset(). The callback's null check covers the time before this line and the time
        // after such a reset.
        tab = std::make_unique<app::BrowserTab>(context(), nullptr);
        tab->resize(480, 700);
        tab->show();
    }

    // Built anew for each refresh, because a change may move or remove the device and the pointers
    // refer to the workspace's present state. The PC is remembered by id and looked up here.
    app::InspectorContext context() {
        app::InspectorContext c;
        c.device = model::deviceById(ws.live(), m_pcId);
        c.network = &ws.live();
        c.derived = &ws.derived();
        c.settings = &ws.settings();
        c.workspace = &ws;
        c.scheduler = &clock;
        return c;
    }

    // The texts the frame shows, top to bottom.
    QStringList frameTexts() {
        // Replaced page widgets may still be waiting for deletion. A plain sendPostedEvents()
        // skips deferred deletes outside an event loop, so they are sent by a call of their own;
        // otherwise labels of the previous page could still be found.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList texts;
        // findChildren() follows the order of the child objects, not their place on screen, so the
        // expected lists rely on pages creating their labels from top to bottom.
        for (auto* label : tab->pageFrame()->findChildren<QLabel*>()) {
            if (label->isVisibleTo(tab->pageFrame()) && !label->text().isEmpty())
                texts << label->text();
        }
        return texts;
    }

    // Gives null when no button has exactly this text, which is how a test sees that a shortcut
    // has gone. Buttons due for deletion are cleared away first.
    QPushButton* shortcut(const QString& text) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto* button : shortcuts()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // The list belongs to the shortcut widget inside the tab, so the tab must be open and the
    // result should not be kept after it closes.
    const std::vector<QPushButton*>& shortcuts() const {
        return tab->findChild<app::ShortcutButtons*>()->buttons();
    }

    // The order of these members matters: the workspace is built with the clock, and the tab holds
    // pointers to both. Destruction runs in reverse, so the tab goes first and the clock after the
    // workspace.
    editor::ManualScheduler clock;
    editor::Workspace ws{model::GlobalSettings{}, clock};
    std::unique_ptr<app::BrowserTab> tab;

private:
    std::string m_pcId;
};

// Shown from the request until its answer. The last character is a single ellipsis, not three
// dots, and the comparison is exact.
const QString kLoading = QStringLiteral("Laden…");
const QString kFailTitle = QStringLiteral("Deze site kan niet worden bereikt");

} // namespace

class BrowserTabTest : public QObject {
    Q_OBJECT
private slots:
    void answersAfterTheDelay_data();
    void answersAfterTheDelay();
    void answerIsTheNetworkAtRequestTime();
    void eachAnswerReplacesThePageAsItFires();
    void blankTextDoesNothing();
    void pastedTextIsCutToTheLongestAddress();
    void requestsStartPings();
    void closingWithARequestUnderWay();
    void devicePageFollowsItsDevice();
    void emptyPageShowsTheNoticeInBothViews();
    void shortcutsFollowTheNetwork();
    void shortcutsWrapInANarrowWindow();
};

// Qt Test runs answersAfterTheDelay() once for each row here. The values of a row must follow the
// columns in order and type.
void BrowserTabTest::answersAfterTheDelay_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("texts"); // frame texts once answered; empty for a page widget
    QTest::addColumn<bool>("webPage");
    QTest::addColumn<bool>("devicePage");
    const QStringList none;
    // The spaces around the word are dropped, and the field itself shows the trimmed text.
    QTest::newRow("internet") << "  internet "
                              << "internet"
                              << QStringList{"Verbonden met het internet!",
                                             "De weg naar buiten via de WAN-poort (ISP) werkt."}
                              << false << false;
    QTest::newRow("a PC") << "192.168.1.20"
                          << "192.168.1.20"
                          << QStringList{"Welkom bij PC-2", "Succesvol verbonden met 192.168.1.20."}
                          << false << false;
    // The DNS record is "web.test", so this row shows that names match whatever their case, while
    // the field keeps the text as typed.
    QTest::newRow("name") << "WEB.Test"
                          << "WEB.Test" << none << true << false;
    QTest::newRow("unknown name") << "nergens.test"
                                  << "nergens.test"
                                  << QStringList{kFailTitle, "Sitedomein niet gevonden."} << false
                                  << false;
    // The address is known but the port has no service, so the failure names the server. That sets
    // it apart from the row above, where nothing is found.
    QTest::newRow("port 8080") << "192.168.1.50:8080"
                               << "192.168.1.50:8080"
                               << QStringList{kFailTitle,
                                              "Verbinding geweigerd: op poort 8080 draait geen "
                                              "webdienst op Webserver-1 (alleen HTTP op poort 80)."}
                               << false << false;
    // The router is found even with a scheme and a closing slash, and the field keeps both.
    QTest::newRow("router LAN with scheme") << "http://192.168.1.1/"
                                            << "http://192.168.1.1/" << none << false << true;
    QTest::newRow("switch") << "192.168.1.2"
                            << "192.168.1.2" << none << false << true;
    // The same address without a scheme opens the device page in the row above. With one it is not
    // resolved, unlike the router's address, and this row holds that difference.
    QTest::newRow("switch with scheme")
        << "http://192.168.1.2"
        << "http://192.168.1.2"
        << QStringList{kFailTitle, "Dit adres kan niet worden omgezet naar een bekend apparaat."}
        << false << false;
}

void BrowserTabTest::answersAfterTheDelay() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QStringList, texts);
    QFETCH(bool, webPage);
    QFETCH(bool, devicePage);
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    QCOMPARE(browser.frameTexts(), QStringList{"Voer een adres in en klik op \"Ga\"."});

    browser.tab->addressField()->setText(typed);
    QTest::keyClick(browser.tab->addressField(), Qt::Key_Return);
    QCOMPARE(browser.tab->addressField()->text(), field);
    QCOMPARE(browser.frameTexts(), QStringList{kLoading});
    // 549 ms is the last moment before the answer and one more makes 550, so the two steps pin the
    // delay to the millisecond.
    browser.clock.advance(549);
    QCOMPARE(browser.frameTexts(), QStringList{kLoading});
    browser.clock.advance(1);
    // Rows that expect a page widget carry an empty list, which says nothing about the labels
    // inside that page, so the texts are skipped for them.
    if (!webPage && !devicePage)
        QCOMPARE(browser.frameTexts(), texts);
    // Both are checked in every row, so a page of the wrong kind fails as surely as a missing one.
    QCOMPARE(browser.tab->webPage() != nullptr, webPage);
    QCOMPARE(browser.tab->devicePage() != nullptr, devicePage);
}

void BrowserTabTest::answerIsTheNetworkAtRequestTime() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("192.168.1.50"));
    browser.clock.advance(100);
    browser.ws.togglePower(
        model::DeviceId(school.web)); // switched off while the request is under way
    // 100 + 450 = 550, so the answer fires with the server already off. The page still comes,
    // because the result was settled when the request was made.
    browser.clock.advance(450);
    QVERIFY(browser.tab->webPage());

    // The same address asked again now fails, which proves that the power switch did take effect
    // and the first answer was not just unaffected by it.
    browser.tab->navigate(QStringLiteral("192.168.1.50"));
    browser.clock.advance(550);
    QCOMPARE(browser.frameTexts().value(0), kFailTitle);
}

void BrowserTabTest::eachAnswerReplacesThePageAsItFires() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("192.168.1.20"));
    browser.clock.advance(100);
    browser.tab->navigate(QStringLiteral("nergens.test"));
    QCOMPARE(browser.tab->addressField()->text(), QStringLiteral("nergens.test"));
    // The first request was made at 0 and the second at 100, so their answers fall at 550 and 650.
    // At 550 the first page appears although a newer request is under way: a new request does not
    // cancel an older one.
    browser.clock.advance(450);
    QCOMPARE(browser.frameTexts().value(0), QStringLiteral("Welkom bij PC-2"));
    browser.clock.advance(100);
    // The extra parentheses keep the preprocessor from splitting the braced list into separate
    // macro arguments at its comma.
    QCOMPARE(browser.frameTexts(), (QStringList{kFailTitle, "Sitedomein niet gevonden."}));
}

void BrowserTabTest::blankTextDoesNothing() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("192.168.1.20"));
    browser.clock.advance(550);
    // The count is compared with its earlier value and not with zero, since the ping started by
    // the first request may still have work on the clock.
    const auto pending = browser.clock.pending();
    browser.tab->addressField()->setText(QStringLiteral("   "));
    QTest::keyClick(browser.tab->addressField(), Qt::Key_Return);
    QCOMPARE(browser.clock.pending(), pending);
    QCOMPARE(browser.frameTexts().value(0), QStringLiteral("Welkom bij PC-2"));
}

// A pasted text of 20,000 characters would be laid out and painted whole with every key: the
// field keeps as much as any address can be, and that is what is asked for.
void BrowserTabTest::pastedTextIsCutToTheLongestAddress() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    const QString pasted(20000, QLatin1Char('w'));
    browser.tab->addressField()->insert(pasted);
    QCOMPARE(browser.tab->addressField()->text(),
             pasted.left(static_cast<int>(inspector::kTypedTargetLength)));
    QTest::keyClick(browser.tab->addressField(), Qt::Key_Return);
    browser.clock.advance(550);
    QCOMPARE(browser.frameTexts(), (QStringList{kFailTitle, "Sitedomein niet gevonden."}));
}

void BrowserTabTest::requestsStartPings() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("web.test"));
    browser.clock.advance(549);
    // No ping exists a millisecond before the answer, so the ping starts with the answer and not
    // when the request is made.
    QVERIFY(!browser.ws.pingSession());
    browser.clock.advance(1);
    QVERIFY(browser.ws.pingSession());
    QCOMPARE(browser.ws.pingSession()->sourceDeviceId, school.pc);
    QCOMPARE(browser.ws.pingSession()->targetDeviceId, school.web);

    // A name nobody knows contacts no device.
    browser.clock.advance(5000);
    // The id is copied out, because the session may have been replaced by the time it is compared.
    // An unchanged id means that the second request started no ping.
    const int before = browser.ws.pingSession()->id;
    browser.tab->navigate(QStringLiteral("nergens.test"));
    browser.clock.advance(550);
    QCOMPARE(browser.ws.pingSession()->id, before);
}

void BrowserTabTest::closingWithARequestUnderWay() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("192.168.1.20"));
    browser.tab.reset();
    browser.clock.advance(550); // must not reach the closed tab
    // An answer that still fired would have started a ping to PC-2, so the absence of a session
    // shows that closing the tab dropped the request.
    QVERIFY(!browser.ws.pingSession());
}

void BrowserTabTest::devicePageFollowsItsDevice() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("192.168.1.2"));
    browser.clock.advance(550);
    QVERIFY(browser.tab->devicePage());
    // Deleting the switch runs the change callback, which refreshes the tab at once; the clock
    // does not have to move. The frame ends up empty and does not return to the opening hint.
    browser.ws.deleteDevices({model::DeviceId(school.sw)});
    QVERIFY(!browser.tab->devicePage());
    QCOMPARE(browser.frameTexts(), QStringList{});
}

void BrowserTabTest::emptyPageShowsTheNoticeInBothViews() {
    School school;
    // Must come before the OpenBrowser is made, since that copies the network.
    school.b.device(school.web).config.serverRoles->webHtml = "";
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->navigate(QStringLiteral("192.168.1.50"));
    browser.clock.advance(550);
    auto* page = browser.tab->webPage();
    QVERIFY(page);
    QCOMPARE(page->pageView().accessibleName(), QStringLiteral("Weergave van Webserver-1"));
    QCOMPARE(page->pageView().toPlainText(), QStringLiteral("(leeg, geen HTML-inhoud ingesteld)"));
    QCOMPARE(page->toggleButton().text(), QStringLiteral("Bekijk Broncode"));
    QVERIFY(page->pageView().isVisibleTo(page));

    QTest::mouseClick(&page->toggleButton(), Qt::LeftButton);
    QCOMPARE(page->toggleButton().text(), QStringLiteral("Bekijk Pagina"));
    QVERIFY(!page->pageView().isVisibleTo(page));
    QVERIFY(page->sourceView().isVisibleTo(page));
    QCOMPARE(page->sourceView().toPlainText(),
             QStringLiteral("(leeg, geen HTML-inhoud ingesteld)"));

    // A new request shows the rendered page again.
    browser.tab->navigate(QStringLiteral("192.168.1.50"));
    // The page is fetched from the tab again below, because the new answer may have replaced the
    // widget that the old pointer refers to.
    browser.clock.advance(550);
    QCOMPARE(browser.tab->webPage()->toggleButton().text(), QStringLiteral("Bekijk Broncode"));
}

void BrowserTabTest::shortcutsFollowTheNetwork() {
    School school;
    OpenBrowser browser(school.b.network, school.pc);
    QStringList texts;
    for (auto* button : browser.shortcuts())
        texts << button->text();
    QCOMPARE(texts, (QStringList{"Router", "Switch-1 WebGUI", "Internet (ISP)"}));

    QTest::mouseClick(browser.shortcut(QStringLiteral("Switch-1 WebGUI")), Qt::LeftButton);
    // One click both fills the field and sends the request, as the loading text on the next line
    // shows.
    QCOMPARE(browser.tab->addressField()->text(), QStringLiteral("192.168.1.2"));
    QCOMPARE(browser.frameTexts(), QStringList{kLoading});

    browser.ws.deleteDevices({model::DeviceId(school.sw)});
    QVERIFY(!browser.shortcut(QStringLiteral("Switch-1 WebGUI")));
    QTest::mouseClick(browser.shortcut(QStringLiteral("Internet (ISP)")), Qt::LeftButton);
    QCOMPARE(browser.tab->addressField()->text(), QStringLiteral("internet"));
}

// Many shortcuts in a narrow window wrap onto more rows; no label is cut off.
void BrowserTabTest::shortcutsWrapInANarrowWindow() {
    School school;
    // Three more switches join the three shortcuts that the School gives by itself, which makes
    // the six expected below. They have no cables, and still each gets a shortcut.
    for (const char* name : {"Beheer-switch-links", "Beheer-switch-rechts", "Kernswitch"}) {
        const auto sw = school.b.add("switch", name);
        school.b.managed(sw, {1, 1});
    }
    OpenBrowser browser(school.b.network, school.pc);
    browser.tab->resize(360, 700);
    // Lets the layout settle at the new width before any button is measured.
    QCoreApplication::processEvents();
    const auto& buttons = browser.shortcuts();
    QCOMPARE(buttons.size(), std::size_t{6});
    int rows = 0, lastTop = -1;
    for (auto* button : buttons) {
        // A button at least as wide as its size hint has room for its whole label.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        const QRect inTab(button->mapTo(browser.tab.get(), QPoint()), button->size());
        QVERIFY2(browser.tab->rect().contains(inTab), qPrintable(button->text()));
        // A new top edge means a new row. Starting from -1 counts the first button too, since the
        // check above has already shown that its top is not negative.
        if (inTab.top() != lastTop) {
            ++rows;
            lastTop = inTab.top();
        }
    }
    QVERIFY(rows >= 2);
}

QTEST_MAIN(BrowserTabTest)
#include "browser_tab_test.moc"
