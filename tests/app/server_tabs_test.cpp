#include "inspector/server_roles.h"
#include "inspector_tab_fixture.h"

#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using zyp::inspector::TabKey;
using zyp::testing::NetworkBuilder;
using zyp::testing::OpenTab;

namespace {

// A server with every role switched on and something typed for each.
std::pair<zyp::model::Network, std::string> busyServer() {
    NetworkBuilder b;
    const auto id = b.add("server-dhcp", "DHCP-server-1");
    auto& roles = *b.device(id).config.serverRoles;
    roles.webEnabled = true;
    roles.webHtml = "<h1>Welkom</h1>";
    roles.dnsEnabled = true;
    zyp::model::DnsRecord record;
    record.hostname = "www.school.local";
    record.ipAddress = "192.168.1.20";
    roles.dnsRecords = std::vector{record};
    roles.dhcpScope->startIp = "192.168.1.100";
    roles.dhcpScope->endIp = "192.168.1.149";
    roles.fileEnabled = true;
    return {b.network, id};
}

} // namespace

class ServerTabsTest : public QObject {
    Q_OBJECT
private slots:
    // Each start typed fills in the end of a pool of the configured size; a start that is no
    // address leaves the end as it was.
    void dhcpStartFillsTheEnd_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("pool of 50") << "10.0.0.1"
                                    << "10.0.0.50";
        QTest::newRow("up to .254") << "192.168.1.230"
                                    << "192.168.1.254";
        QTest::newRow("no address") << "10.0.0.x"
                                    << "192.168.1.149";
    }

    void dhcpStartFillsTheEnd() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        auto [network, server] = busyServer();
        OpenTab tab(network, server, TabKey::RoleDhcp);
        tab.type(tab.field("Start IP-reeks"), start);
        QCOMPARE(tab.field("Eind IP-reeks")->text(), end);
        const auto& scope = *tab.draft().device.config.serverRoles->dhcpScope;
        QCOMPARE(QString::fromStdString(*scope.startIp), start);
        QCOMPARE(QString::fromStdString(*scope.endIp), end);

        // The end is free to edit afterwards and leaves the start alone.
        tab.type(tab.field("Eind IP-reeks"), "10.0.0.9");
        QCOMPARE(tab.field("Start IP-reeks")->text(), start);
        QVERIFY(tab.networkUntouched());
    }

    // The mask falls back to the server's own without writing it into the scope.
    void dhcpMaskShowsTheServersMask() {
        NetworkBuilder b;
        const auto server = b.add("server-dhcp", "DHCP-server-1");
        b.device(server).config.subnetMask = "255.255.0.0";
        OpenTab tab(b.network, server, TabKey::RoleDhcp);
        QCOMPARE(tab.field("Subnetmasker (voor clients)")->text(), QString("255.255.0.0"));
        tab.type(tab.field("Gateway (voor clients)"), "10.0.0.1");
        QVERIFY(!tab.draft().device.config.serverRoles->dhcpScope->subnetMask.has_value());
    }

    // Switching a role off and on again before Save brings back what it had, and touches no
    // other role.
    void roleOffAndOnKeepsItsSettings_data() {
        QTest::addColumn<QString>("role");
        QTest::newRow("web") << "Webserver (HTTP)";
        QTest::newRow("dns") << "DNS-server";
        QTest::newRow("dhcp") << "DHCP-server";
        QTest::newRow("file") << "File-server";
    }

    void roleOffAndOnKeepsItsSettings() {
        QFETCH(QString, role);
        auto [network, server] = busyServer();
        OpenTab tab(network, server, TabKey::General, true);
        const auto before = zyp::inspector::completedRoles(tab.draft().device.config.serverRoles);
        auto* box = tab.button<QCheckBox>(role);
        QVERIFY(box != nullptr && box->isChecked());

        tab.click(box);
        QVERIFY(!box->isChecked());
        auto off = before;
        const auto flagOf = [&role](zyp::model::ServerRoles& roles) -> std::optional<bool>& {
            if (role == "Webserver (HTTP)")
                return roles.webEnabled;
            if (role == "DNS-server")
                return roles.dnsEnabled;
            if (role == "DHCP-server")
                return roles.dhcpEnabled;
            return roles.fileEnabled;
        };
        flagOf(off) = false;
        QCOMPARE(*tab.draft().device.config.serverRoles, off);

        tab.click(box);
        QCOMPARE(*tab.draft().device.config.serverRoles, before);
        QVERIFY(tab.networkUntouched());
    }

    // Without advanced roles the server keeps the roles it has: no boxes, only the explanation.
    void advancedRolesDecideTheBoxes_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("off") << false << QStringList{};
        QTest::newRow("on") << true
                            << QStringList{"Webserver (HTTP)", "DNS-server", "DHCP-server",
                                           "File-server"};
    }

    void advancedRolesDecideTheBoxes() {
        QFETCH(bool, advanced);
        QFETCH(QStringList, boxes);
        auto [network, server] = busyServer();
        OpenTab tab(network, server, TabKey::General, !advanced);
        tab.setAdvancedRoles(advanced); // the OPTIES menu flips it while the window is open
        QStringList shown;
        for (auto* box : tab.body()->findChildren<QCheckBox*>()) {
            if (box->isVisible() && !box->accessibleName().startsWith("OOB"))
                shown << box->accessibleName();
        }
        QCOMPARE(shown, boxes);
        const QString locked =
            "Geavanceerde serverrollen staan uit (zie OPTIES-menu): je kunt geen "
            "rollen toevoegen of verwijderen. Een rol die deze server al heeft "
            "(vooraf ingesteld) staat als eigen tabblad bovenin en blijft "
            "gewoon bewerkbaar.";
        QCOMPARE(tab.visibleTexts("zypHint").contains(locked), !advanced);
    }

    // Unticking mgmt0 hides its fields and keeps what was typed in them.
    void managementPortKeepsItsAddress() {
        NetworkBuilder b;
        const auto server = b.add("server-generic", "Server-1");
        OpenTab tab(b.network, server, TabKey::General);
        QCOMPARE(tab.sections(),
                 (QStringList{"Systeeminformatie", "Out-of-Band (OOB) Management (mgmt0)",
                              "Serverrollen"}));
        QVERIFY(tab.field("Beheer-IP (mgmt0)") == nullptr);
        auto* box = tab.button<QCheckBox>("OOB Management-poort (mgmt0) actief");
        tab.click(box);
        tab.type(tab.field("Beheer-IP (mgmt0)"), "10.9.9.9");
        tab.click(box);
        QVERIFY(tab.field("Beheer-IP (mgmt0)") == nullptr);
        const auto& oob = *tab.draft().device.config.serverRoles->oobManagement;
        QCOMPARE(oob.enabled, std::optional<bool>(false));
        QCOMPARE(oob.ipAddress, std::optional<std::string>("10.9.9.9"));
        tab.click(box);
        QCOMPARE(tab.field("Beheer-IP (mgmt0)")->text(), QString("10.9.9.9"));
        QVERIFY(tab.networkUntouched());
    }

    // Rows come and go through their own buttons; removing a row from its own button must not
    // pull the button away under its click.
    void dnsRowsAreAddedAndRemoved() {
        auto [network, server] = busyServer();
        OpenTab tab(network, server, TabKey::RoleDns);
        const auto rows = [&tab] {
            return tab.body()->findChildren<QToolButton*>("zypRemove").size();
        };
        QCOMPARE(rows(), 1);
        tab.click(tab.button<QPushButton>(" Mapping toevoegen"));
        QCOMPARE(rows(), 2);
        auto fields = tab.body()->findChildren<zyp::app::TextField*>();
        QCOMPARE(fields[2]->input()->placeholderText(), QString("www.school.local"));
        tab.type(fields[2], "intranet.local");
        tab.type(fields[3], "192.168.1.30");

        QPointer<QToolButton> remove = tab.body()->findChildren<QToolButton*>("zypRemove").first();
        tab.click(remove);
        // The button outlives its own click and goes when the event loop has control again.
        QVERIFY(!remove.isNull());
        QCOMPARE(rows(), 1);
        const auto& records = *tab.draft().device.config.serverRoles->dnsRecords;
        QCOMPARE(records.size(), std::size_t{1});
        QCOMPARE(records[0].hostname, std::optional<std::string>("intranet.local"));
        fields = tab.body()->findChildren<zyp::app::TextField*>();
        QCOMPARE(fields[0]->text(), QString("intranet.local"));
        QCOMPARE(fields[1]->text(), QString("192.168.1.30"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(remove.isNull());
        QVERIFY(tab.networkUntouched());
    }

    // The page is stored as typed, line breaks and all.
    void webPageIsStoredAsTyped() {
        auto [network, server] = busyServer();
        OpenTab tab(network, server, TabKey::RoleWeb);
        auto* edit = tab.body()->findChild<QPlainTextEdit*>();
        QCOMPARE(edit->toPlainText(), QString("<h1>Welkom</h1>"));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "<p>Hoi</p>");
        QCOMPARE(tab.draft().device.config.serverRoles->webHtml,
                 std::optional<std::string>("<h1>Welkom</h1>\n<p>Hoi</p>"));
        QVERIFY(tab.networkUntouched());
    }
};

QTEST_MAIN(ServerTabsTest)
#include "server_tabs_test.moc"
