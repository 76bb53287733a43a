#include "inspector/device_page.h"
#include "inspector/device_pages/server_console_page.h"
#include "inspector/draft_holder.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "network_builder.h"
#include "window_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

using namespace zyp;
using apptest::Harness;

// A PC cabled to port 2 of a managed switch, a consumer router, an enterprise router and a server;
// the device pages are opened on them as the Webbrowser tab does.
struct Lab {
    Harness h;
    // Ids as the builder returned them, not the labels shown on the pages.
    std::string pc, sw, router, enterprise, server;

    Lab() {
        testing::NetworkBuilder b;
        pc = b.add("pc", "PC-1", 100, 200);
        sw = b.add("switch", "Switch-1", 300, 200);
        // Saved port lists are expected to have this many entries.
        b.device(sw).portCount = 8;
        router = b.add("router", "Router-1", 500, 200);
        enterprise = b.add("enterprise-router", "Core-1", 700, 200);
        server = b.add("server-web", "Webserver-1", 900, 200);
        // Port numbers count from zero here, so 1 is the port the page labels as the second.
        b.cable(pc, 0, sw, 1);
        h.ws().replaceActiveNetwork(b.network);
    }

    editor::Workspace& ws() { return h.ws(); }
    const model::Device& device(const std::string& id) {
        return *model::deviceById(ws().live(), id);
    }
    void change(const std::string& id, const std::function<void(model::Device&)>& edit) {
        auto network = ws().live();
        for (auto& d : network.devices)
            if (d.id == id)
                edit(d);
        ws().replaceActiveNetwork(network);
    }
    // The enterprise router's three interfaces, each shut down with the address given for it.
    void shutDownInterfaces(const std::function<std::string(int)>& addressOf) {
        change(enterprise, [&addressOf](model::Device& d) {
            model::EnterpriseRouterConfig config;
            config.interfaces = model::InterfaceMap{};
            for (int port = 0; port < 3; ++port) {
                model::EnterpriseInterface interface;
                interface.ipAddress = addressOf(port);
                interface.shutdown = true;
                config.interfaces->emplace_back(model::interfaceName(d, port), interface);
            }
            d.enterpriseRouter = config;
        });
    }
    std::unique_ptr<app::TabBody> page(sim::PageStatus status, const std::string& id) {
        const auto context = app::liveContext(ws(), ws().settings(), &h.clock, model::DeviceId(id));
        std::unique_ptr<app::TabBody> body(
            app::createDevicePage(status, model::DeviceId(id), context, nullptr));
        if (body) {
            body->resize(560, 700);
            body->show();
            // Typing goes to a focused field, as it does for a user.
            body->activateWindow();
            (void)QTest::qWaitForWindowActive(body.get());
        }
        return body;
    }
};

// The texts of the labels a user sees on the page, in widget order.
QStringList visibleTexts(const QWidget* page) {
    // isVisibleTo(page) also leaves out labels inside a hidden container, so texts of a closed
    // section do not count as shown.
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

QPushButton* button(const QWidget* page, const QString& name) {
    return page->findChild<QPushButton*>(name);
}

// The position in the list is the port counted from zero: entry 3 is stored as portVlans[3].
QList<QLineEdit*> vlanInputs(const QWidget* page) {
    return page->findChildren<QLineEdit*>(QStringLiteral("zypVlanInput"));
}

// The port counts from zero and must have a cell, since the index is not checked. The button is
// known by its text "T"; without one the result is null.
QToolButton* trunkButton(const QWidget* page, int port) {
    const auto cells = page->findChildren<QWidget*>(QStringLiteral("portCell"));
    for (QToolButton* b : cells[port]->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("T"))
            return b;
    return nullptr;
}

// A card matches only with exactly two labels, the title first and the value second. If none
// matches, the empty result fails the comparison with any expected text.
QString valueOfCard(const QWidget* page, const QString& title) {
    for (const QWidget* card : page->findChildren<QWidget*>(QStringLiteral("statusCard"))) {
        const auto labels = card->findChildren<QLabel*>();
        if (labels.size() == 2 && labels[0]->text() == title)
            return labels[1]->text();
    }
    return {};
}

} // namespace

class DevicePagesTest : public QObject {
    Q_OBJECT

private slots:
    // Stored VLANs lie between 1 and 4094: "0" is raised to 1 and "5000" lowered to 4094, while
    // text that is no number, or no text at all, gives 1.
    void switchPageStoresTypedVlansClamped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("number") << "20" << qint64(20);
        QTest::newRow("zero") << "0" << qint64(1);
        QTest::newRow("above range") << "5000" << qint64(4094);
        QTest::newRow("top of range") << "4094" << qint64(4094);
        QTest::newRow("not a number") << "abc" << qint64(1);
        QTest::newRow("empty") << "" << qint64(1);
    }
    void switchPageStoresTypedVlansClamped() {
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        Lab lab;
        auto page = lab.page(sim::PageStatus::SwitchWebgui, lab.sw);
        QLineEdit* input = vlanInputs(page.get())[3];
        input->setFocus();
        input->selectAll();
        // The field is emptied by a key of its own, because the "empty" row types nothing
        // afterwards and would otherwise leave the old number standing.
        QTest::keyClick(input, Qt::Key_Delete);
        QTest::keyClicks(input, typed);
        button(page.get(), "pageSaveButton")->click();
        const auto& vlans = *lab.device(lab.sw).portVlans;
        // A save writes an entry for all eight ports, though only one was edited.
        QCOMPARE(vlans.size(), std::size_t(8));
        // No row expects -1, so a missing entry cannot pass as a stored VLAN.
        QCOMPARE(vlans[3].value_or(-1), stored);
        // The neighbouring port keeps VLAN 1, which shows that the typed number reached its own
        // port only.
        QCOMPARE(vlans[2].value_or(-1), 1);
    }

    void switchPageSavesTrunkAsOneUndoStepWithTimedConfirmation() {
        Lab lab;
        // A copy, not a reference, so it still holds the old ports after the save.
        const auto before = lab.device(lab.sw);
        auto page = lab.page(sim::PageStatus::SwitchWebgui, lab.sw);
        const QString confirmation = QStringLiteral(" VLAN instellingen opgeslagen op Switch-1");
        trunkButton(page.get(), 4)->click();
        // The page turns to the trunk text at the click, before anything is saved.
        QVERIFY(visibleTexts(page.get()).contains("ALLE"));
        button(page.get(), "pageSaveButton")->click();
        const auto& modes = *lab.device(lab.sw).portModes;
        // Ports that were not touched are written out too, as "access".
        QCOMPARE(modes.size(), std::size_t(8));
        QCOMPARE(modes[4].value_or(""), std::string("trunk"));
        QCOMPARE(modes[0].value_or(""), std::string("access"));
        QVERIFY(visibleTexts(page.get()).contains(confirmation));

        // The confirmation lasts 3500 ms: it is still there at 3499 and gone one millisecond
        // later.
        lab.h.clock.advance(3499);
        QVERIFY(visibleTexts(page.get()).contains(confirmation));
        lab.h.clock.advance(1);
        QVERIFY(!visibleTexts(page.get()).contains(confirmation));

        // One undo must bring back both lists; had modes and VLANs been saved separately, one of
        // them would still differ.
        lab.ws().undo();
        QCOMPARE(lab.device(lab.sw).portModes, before.portModes);
        QCOMPARE(lab.device(lab.sw).portVlans, before.portVlans);
    }

    void switchPageConfirmationEndsAtTheNextEdit() {
        Lab lab;
        auto page = lab.page(sim::PageStatus::SwitchWebgui, lab.sw);
        // A save without any edit is confirmed as well.
        button(page.get(), "pageSaveButton")->click();
        // The clock has not moved, so it is the key press that removes the confirmation.
        QTest::keyClicks(vlanInputs(page.get())[0], "7");
        QVERIFY(!visibleTexts(page.get()).contains(" VLAN instellingen opgeslagen op Switch-1"));
        // A second save after the edit starts a full 3500 ms again.
        lab.h.clock.advance(2000);
        button(page.get(), "pageSaveButton")->click();
        // This is 5000 ms after the first save but 3000 after the second. A timer left over from
        // the first would have fired at 3500 and removed the new confirmation.
        lab.h.clock.advance(3000);
        QVERIFY(visibleTexts(page.get()).contains(" VLAN instellingen opgeslagen op Switch-1"));
    }

    void switchPageLightsPortsWithAUsableCable() {
        Lab lab;
        auto page = lab.page(sim::PageStatus::SwitchWebgui, lab.sw);
        const auto cells = page->findChildren<QWidget*>(QStringLiteral("portCell"));
        QCOMPARE(cells.size(), 8);
        // Only index 1 has the cable to the PC, so every other port must stay dark.
        for (int k = 0; k < cells.size(); ++k)
            QCOMPARE(cells[k]->property("linked").toBool(), k == 1);
        // Labels count from one, so the last of the eight cells, index 7, reads 8.
        QVERIFY(visibleTexts(page.get()).contains("Poort 8"));
    }

    void openInspectorKeepsItsDraftAfterAPageSave() {
        Lab lab;
        lab.ws().openDevice(model::DeviceId(lab.sw));
        QCoreApplication::processEvents();
        app::InspectorWindow* inspector = lab.h.window->inspectors().window(editor::SlotKey::Slot1);
        QVERIFY(inspector);
        auto draft = inspector->draft().draft();
        draft.device.label = "Kern-switch";
        inspector->draft().update(draft);

        auto page = lab.page(sim::PageStatus::SwitchWebgui, lab.sw);
        trunkButton(page.get(), 0)->click();
        button(page.get(), "pageSaveButton")->click();
        QCoreApplication::processEvents();

        QCOMPARE(lab.device(lab.sw).portModes->at(0).value_or(""), std::string("trunk"));
        QCOMPARE(inspector->draft().draft().device.label, std::string("Kern-switch"));
        QCOMPARE(inspector->draft().draft().device.portModes, draft.device.portModes);
    }

    void routerPageBuildsTheScopeFromTheLanAddress_data() {
        QTest::addColumn<int>("dhcpEnabled"); // -1: absent
        QTest::addColumn<QString>("scopeDns");
        QTest::addColumn<bool>("expectedEnabled");
        QTest::addColumn<QString>("expectedDns");
        QTest::newRow("no dns, switch absent") << -1 << "" << true << "10.0.0.1";
        QTest::newRow("own dns kept, switched off") << 0 << "8.8.8.8" << false << "8.8.8.8";
        QTest::newRow("switched on stays on") << 1 << "" << true << "10.0.0.1";
    }
    void routerPageBuildsTheScopeFromTheLanAddress() {
        QFETCH(int, dhcpEnabled);
        QFETCH(QString, scopeDns);
        QFETCH(bool, expectedEnabled);
        QFETCH(QString, expectedDns);
        Lab lab;
        lab.change(lab.router, [&](model::Device& d) {
            model::ServerRoles roles;
            // With -1 the optional stays unset, which the page must tell apart from an explicit
            // false.
            if (dhcpEnabled >= 0)
                roles.dhcpEnabled = dhcpEnabled == 1;
            model::DhcpScope scope;
            scope.dns = scopeDns.toStdString();
            scope.dns2 = "1.1.1.1";
            scope.subnetMask = "255.255.255.0";
            roles.dhcpScope = scope;
            roles.webEnabled = true; // not a router's: dropped by the save
            d.config.serverRoles = roles;
        });
        const auto before = lab.device(lab.router);
        auto page = lab.page(sim::PageStatus::RouterWebgui, lab.router);
        const auto inputs = page->findChildren<QLineEdit*>();
        QCOMPARE(inputs.size(), 3);
        // In field order: the LAN address, then the first and the last address of the scope.
        const QStringList typed{"10.0.0.1", "10.0.0.100", "10.0.0.150"};
        for (int i = 0; i < 3; ++i) {
            // Selecting first makes the typed address replace the old one instead of being added
            // to it.
            inputs[i]->selectAll();
            QTest::keyClicks(inputs[i], typed[i]);
        }
        button(page.get(), "pageSaveButton")->click();

        const auto& config = lab.device(lab.router).config;
        QCOMPARE(config.ipAddress.value_or(""), std::string("10.0.0.1"));
        const auto& roles = *config.serverRoles;
        // The fallback is the opposite of what is expected, so a switch left unset fails in each
        // row.
        QCOMPARE(roles.dhcpEnabled.value_or(!expectedEnabled), expectedEnabled);
        QVERIFY(!roles.webEnabled);
        const auto& scope = *roles.dhcpScope;
        QCOMPARE(scope.startIp.value_or(""), std::string("10.0.0.100"));
        QCOMPARE(scope.endIp.value_or(""), std::string("10.0.0.150"));
        // The gateway has no field of its own and follows the typed LAN address.
        QCOMPARE(scope.gateway.value_or(""), std::string("10.0.0.1"));
        QCOMPARE(QString::fromStdString(scope.dns.value_or("")), expectedDns);
        // The second DNS server and the mask are not among the three fields, so the save has to
        // carry them over from the existing scope.
        QCOMPARE(scope.dns2.value_or(""), std::string("1.1.1.1"));
        QCOMPARE(scope.subnetMask.value_or(""), std::string("255.255.255.0"));

        lab.ws().undo();
        // The whole configuration is compared, so the undo must also bring back the web role that
        // the save dropped.
        QCOMPARE(lab.device(lab.router).config, before.config);
    }

    // A DNS server saved in the router's window while its page is open survives the page's save.
    void routerPageKeepsScopeSavedMeanwhile() {
        Lab lab;
        // The page is opened before the scope changes. Its save therefore has to build on the
        // scope in the live network, not on what it read when it was created.
        auto page = lab.page(sim::PageStatus::RouterWebgui, lab.router);
        lab.change(lab.router, [](model::Device& d) {
            auto roles = d.config.serverRoles.value_or(model::ServerRoles{});
            auto scope = roles.dhcpScope.value_or(model::DhcpScope{});
            scope.dns = "9.9.9.9";
            scope.dns2 = "1.1.1.1";
            roles.dhcpScope = scope;
            d.config.serverRoles = roles;
        });
        button(page.get(), "pageSaveButton")->click();
        const auto& scope = *lab.device(lab.router).config.serverRoles->dhcpScope;
        QCOMPARE(scope.dns.value_or(""), std::string("9.9.9.9"));
        QCOMPARE(scope.dns2.value_or(""), std::string("1.1.1.1"));
    }

    // Unlike on the switch page, typing does not end the confirmation here; only the 3500 ms do.
    void routerPageConfirmationOutlivesEdits() {
        Lab lab;
        auto page = lab.page(sim::PageStatus::RouterWebgui, lab.router);
        const QString confirmation = QStringLiteral(" Instellingen opgeslagen op Router-1");
        button(page.get(), "pageSaveButton")->click();
        // Field 1 is the start of the scope. The "x" makes it invalid, so the error and the
        // confirmation are on the page together.
        QTest::keyClicks(page->findChildren<QLineEdit*>()[1], "x");
        lab.h.clock.advance(3499);
        QVERIFY(visibleTexts(page.get()).contains(confirmation));
        QVERIFY(visibleTexts(page.get()).contains("Ongeldig IPv4-adres"));
        lab.h.clock.advance(1);
        QVERIFY(!visibleTexts(page.get()).contains(confirmation));
    }

    void enterpriseRouterPageShowsInterfacesAndRoutes() {
        Lab lab;
        lab.shutDownInterfaces([](int port) { return "10.0." + std::to_string(port) + ".1"; });
        auto page = lab.page(sim::PageStatus::EnterpriseRouterWebgui, lab.enterprise);
        QStringList texts = visibleTexts(page.get());
        QCOMPARE(texts.count("administratively down"), 3);
        QCOMPARE(texts.count("-"), 3);
        QVERIFY(texts.contains("GigabitEthernet0/2"));
        QVERIFY(texts.contains("(geen routes geconfigureerd)"));

        lab.change(lab.enterprise, [](model::Device& d) {
            (*d.enterpriseRouter->interfaces)[1].second.shutdown = false;
            model::StaticRoute route;
            route.prefix = "192.168.50.0";
            route.mask = "255.255.255.0";
            route.nextHop = "10.0.1.2";
            d.enterpriseRouter->staticRoutes = std::vector<model::StaticRoute>{route};
        });
        page = lab.page(sim::PageStatus::EnterpriseRouterWebgui, lab.enterprise);
        texts = visibleTexts(page.get());
        QCOMPARE(texts.count("administratively down"), 2);
        QVERIFY(texts.contains("10.0.1.1"));
        QVERIFY(texts.contains("up"));
        QVERIFY(texts.contains("192.168.50.0/255.255.255.0"));
        QVERIFY(texts.contains("10.0.1.2"));
        QVERIFY(!texts.contains("(geen routes geconfigureerd)"));
    }

    // In a 440 px window the page is some 355 px wide (the body's and the browser frame's insets
    // off): a long status takes a second line and every word stays whole and inside the page.
    void enterpriseRouterStatusesFitANarrowWindow() {
        Lab lab;
        lab.shutDownInterfaces(
            [](int port) { return "192.168.10" + std::to_string(port) + ".254"; });
        auto page = lab.page(sim::PageStatus::EnterpriseRouterWebgui, lab.enterprise);
        page->resize(355, 700);
        QCoreApplication::processEvents();
        // A page that needs more room than that is cut by the window.
        QVERIFY2(page->minimumSizeHint().width() <= 355,
                 qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(page->width(), 355);
        const QRect inside(QPoint(0, 0), page->size());
        int statuses = 0;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(page.get()) || label->text().isEmpty())
                continue;
            const QRect at(label->mapTo(page.get(), QPoint(0, 0)), label->size());
            QVERIFY2(inside.contains(at), qPrintable(label->text()));
            if (label->text() != QStringLiteral("administratively down"))
                continue;
            ++statuses;
            const auto& metrics = label->fontMetrics();
            QVERIFY(metrics.horizontalAdvance(QStringLiteral("administratively")) <=
                    label->contentsRect().width());
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
        QCOMPARE(statuses, 3);
    }

    void serverConsoleRestartsOnThePageOnly() {
        Lab lab;
        lab.change(lab.server, [](model::Device& d) {
            // The device is stored as off, yet the page below shows its power as on: the card does
            // not follow the stored state.
            d.powerState = "off";
            d.config.ipMode = "dhcp";
            d.config.ipAddress = "192.168.1.20";
        });
        // A copy of the entire network, compared at the end to show that a restart writes nothing
        // to it.
        const auto before = lab.ws().live();
        auto page = lab.page(sim::PageStatus::ServerManagementWebgui, lab.server);
        QCOMPARE(valueOfCard(page.get(), "Power Status"), QString("Aan"));
        QCOMPARE(valueOfCard(page.get(), "Netwerk (eth0)"), QString("192.168.1.20"));
        QPushButton* restart = button(page.get(), "restartButton");
        QCOMPARE(restart->text(), QString("Herstart Server (Power Cycle)"));

        restart->click();
        QCOMPARE(restart->text(), QString("Bezig met herstarten…"));
        QVERIFY(!restart->isEnabled());
        QCOMPARE(valueOfCard(page.get(), "System Health"), QString("Herstart bezig…"));
        QCOMPARE(valueOfCard(page.get(), "Power Status"), QString("Restarting"));
        QCOMPARE(valueOfCard(page.get(), "CPU-gebruik"), QString("-"));
        // The address stays on its card during the restart, while the CPU value gives way to a
        // dash.
        QCOMPARE(valueOfCard(page.get(), "Netwerk (eth0)"), QString("192.168.1.20"));
        restart->click(); // ignored while restarting: the end stays 2500 ms after the first
        lab.h.clock.advance(2499);
        // The cast needs the page to be the button's direct parent; wrapping the button in another
        // widget would make it null.
        QVERIFY(qobject_cast<app::ServerConsolePage*>(restart->parentWidget())->restarting());
        lab.h.clock.advance(1);
        QCOMPARE(valueOfCard(page.get(), "System Health"), QString("OK"));
        QCOMPARE(valueOfCard(page.get(), "CPU-gebruik"), QString("14%"));
        QVERIFY(restart->isEnabled());
        // The restart has run its full 2500 ms by now and has left no trace in the network.
        QCOMPARE(lab.ws().live(), before);
        QCOMPARE(lab.device(lab.server).powerState.value_or(""), std::string("off"));
    }

    void serverConsoleWithoutAddressesShowsPlaceholders() {
        Lab lab;
        // The address is present but empty, and the page must treat that as having none.
        lab.change(lab.server, [](model::Device& d) { d.config.ipAddress = ""; });
        auto page = lab.page(sim::PageStatus::ServerManagementWebgui, lab.server);
        QCOMPARE(valueOfCard(page.get(), "Netwerk (eth0)"), QString("Geen IP"));
        const auto fields = page->findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[1]->text(), QString("-"));
    }

    void factoryShowsNoPageForAMissingDeviceOrOtherState() {
        Lab lab;
        // The first case has a valid status but an unknown device, the second a known device but a
        // status that has no device page. Both must give null rather than an empty page.
        QVERIFY(!lab.page(sim::PageStatus::SwitchWebgui, "no-such-device"));
        QVERIFY(!lab.page(sim::PageStatus::Webpage, lab.sw));
    }
};

QTEST_MAIN(DevicePagesTest)
#include "device_pages_test.moc"
