// The consumer router's "DHCP", "VLAN" and "Port Forwarding" tabs through their widgets.

#include "host/qt_text.h"
#include "inspector/field_checks.h"
#include "inspector/port_forwards.h"
#include "inspector/port_settings.h"
#include "inspector/server_roles.h"
#include "tab_body_harness.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zyp;
using testing::OpenTab;

namespace {

// A network with a single router. The tests make their changes to it before they open a tab on it.
struct RouterNetwork {
    testing::NetworkBuilder builder;
    std::string id;
    RouterNetwork() { id = builder.add("router", "Router-1"); }
    model::Device& router() { return builder.device(id); }
};

const QString kInvalidList = app::qtText(inspector::kInvalidVlanList);

// Counts the visible labels whose whole text matches, so a test can tell one message from the same
// message repeated.
int shownLabels(OpenTab& tab, const QString& text) {
    int count = 0;
    for (auto* label : tab.shown<QLabel>())
        count += label->text() == text;
    return count;
}

// Finds the hint by its opening words, because what follows depends on the WAN address. The result
// is empty when no such label is shown, which makes a comparison with the full text fail.
QString introHint(OpenTab& tab) {
    for (auto* label : tab.shown<QLabel>()) {
        if (label->text().startsWith(QStringLiteral("Stuurt inkomend verkeer")))
            return label->text();
    }
    return {};
}

} // namespace

// The tests open one tab of a fresh router, work its widgets much as a user would, and compare
// what the tab shows with the draft it edits.
class RouterTabsTest : public QObject {
    Q_OBJECT
private slots:
    void dhcpBoxKeepsTheRange();
    void dhcpFieldsEditOnlyTheirMember();
    void accessVlanIsClamped_data();
    void accessVlanIsClamped();
    void trunkListsAreChecked_data();
    void trunkListsAreChecked();
    void modeSwitchKeepsBothValues();
    void newForwardRuleShape();
    void forwardFieldsAreOutlined_data();
    void forwardFieldsAreOutlined();
    void dmzFieldIsChecked_data();
    void dmzFieldIsChecked();
    void forwardHintNamesTheWanAddress();
};

void RouterTabsTest::dhcpBoxKeepsTheRange() {
    RouterNetwork net;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Dhcp);
    const QString box = QStringLiteral("Deze DHCP-server is actief voor dit netwerksegment");
    QVERIFY(tab.checkBox(box)->isChecked());
    auto fields = tab.inputs(QStringLiteral("192.168.1.10"));
    QCOMPARE(fields.size(), 5);
    QCOMPARE(fields[0]->text(), QStringLiteral("192.168.1.100"));
    OpenTab::type(fields[0], QStringLiteral("192.168.1.50"));

    tab.checkBox(box)->click();
    QVERIFY(tab.inputs(QStringLiteral("192.168.1.10")).isEmpty());
    const auto& roles = *tab.draft().device.config.serverRoles;
    QCOMPARE(roles.dhcpEnabled, std::optional<bool>(false));
    QCOMPARE(roles.dhcpScope->startIp.value_or(""), std::string("192.168.1.50"));
    QVERIFY(!roles.webEnabled && !roles.dnsEnabled && !roles.fileEnabled);

    tab.checkBox(box)->click();
    fields = tab.inputs(QStringLiteral("192.168.1.10"));
    QCOMPARE(fields.size(), 5);
    QCOMPARE(fields[0]->text(), QStringLiteral("192.168.1.50"));
    QCOMPARE(fields[1]->text(), QStringLiteral("192.168.1.200"));
}

// Types into the first and last field and checks that the end of the range stays put, both in the
// draft and on screen. A server's DHCP tab differs: there a typed start fills in the end.
void RouterTabsTest::dhcpFieldsEditOnlyTheirMember() {
    RouterNetwork net;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Dhcp);
    const auto fields = tab.inputs(QStringLiteral("192.168.1.10"));
    // The end of the range is never filled in from the start here.
    OpenTab::type(fields[0], QStringLiteral("10.0.0.5"));
    OpenTab::type(fields[4], QStringLiteral("8.8.8.8"));
    using inspector::ScopeMember;
    QCOMPARE(inspector::scopeMemberText(tab.draft(), ScopeMember::StartIp),
             std::string("10.0.0.5"));
    QCOMPARE(inspector::scopeMemberText(tab.draft(), ScopeMember::EndIp),
             std::string("192.168.1.200"));
    QCOMPARE(inspector::scopeMemberText(tab.draft(), ScopeMember::Dns2), std::string("8.8.8.8"));
    QCOMPARE(fields[1]->text(), QStringLiteral("192.168.1.200"));
}

// Numbers below 1 are raised to 1 and numbers above 4094, the highest usable VLAN number, are
// lowered to it; 30 is within the range and stays.
void RouterTabsTest::accessVlanIsClamped_data() {
    QTest::addColumn<QString>("typed");
    // QFETCH needs exactly the column's type, hence the qint64 around each number in the rows.
    QTest::addColumn<qint64>("stored");
    QTest::newRow("0") << "0" << qint64(1);
    QTest::newRow("-3") << "-3" << qint64(1);
    QTest::newRow("5000") << "5000" << qint64(4094);
    QTest::newRow("30") << "30" << qint64(30);
}

void RouterTabsTest::accessVlanIsClamped() {
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    RouterNetwork net;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);
    const auto vlans = tab.inputs(QString());
    QCOMPARE(vlans.size(), 4); // LAN 1 to 4; the allowed lists say "n.v.t."
    OpenTab::type(vlans[2], typed);
    // LAN 3 is entry 3; the entries before it, the WAN port's included, read VLAN 1.
    const std::vector<std::optional<std::int64_t>> expected{1, 1, 1, stored};
    QCOMPARE(tab.draft().device.portVlans, std::optional(expected));
    QVERIFY(!tab.draft().device.portModes.has_value());
    QVERIFY(!tab.draft().device.portAllowedVlans.has_value());
}

void RouterTabsTest::trunkListsAreChecked_data() {
    QTest::addColumn<QStringList>("modes");  // LAN 1 to 4
    QTest::addColumn<QStringList>("lists");  // LAN 1 to 4
    QTest::addColumn<QList<bool>>("marked"); // LAN 1 to 4
    // How often the message appears in the whole tab. It is shown once, however many fields are
    // marked.
    QTest::addColumn<int>("errorLines");
    QTest::newRow("empty list on a trunk carries every VLAN")
        << QStringList{"trunk", "access", "access", "access"} << QStringList{"", "", "", ""}
        << QList<bool>{false, false, false, false} << 0;
    QTest::newRow("10,abc on a trunk")
        << QStringList{"trunk", "access", "access", "access"} << QStringList{"10,abc", "", "", ""}
        << QList<bool>{true, false, false, false} << 1;
    // The list with single numbers and a range is accepted; 0 is no valid VLAN number, so only LAN
    // 2 is marked.
    QTest::newRow("two trunks, one invalid")
        << QStringList{"trunk", "trunk", "access", "access"}
        << QStringList{"1,10,20-30", "0", "", ""} << QList<bool>{false, true, false, false} << 1;
    // One range runs backwards and the other list holds a word. Both fields are marked, yet there
    // is still one message.
    QTest::newRow("two trunks, both invalid")
        << QStringList{"access", "trunk", "access", "trunk"}
        << QStringList{"", "20-10", "", "10,abc"} << QList<bool>{false, true, false, true} << 1;
    // The "abc" stays in the draft of an access port without being marked. "Alle" is accepted with
    // a capital, although the placeholder writes it in lower case.
    QTest::newRow("invalid text on an access port is not shown")
        << QStringList{"access", "trunk", "access", "access"} << QStringList{"abc", "Alle", "", ""}
        << QList<bool>{false, false, false, false} << 0;
}

// Sets up the four LAN ports from the row, then checks for each port the outline, the lock, the
// shown text and the stored list.
void RouterTabsTest::trunkListsAreChecked() {
    QFETCH(QStringList, modes);
    QFETCH(QStringList, lists);
    QFETCH(QList<bool>, marked);
    QFETCH(int, errorLines);
    RouterNetwork net;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);
    // Set as a user does: the mode buttons first, then typing into the enabled lists.
    for (int k = 0; k < 4; ++k) {
        if (modes[k] == QStringLiteral("trunk"))
            QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("T"))[k], Qt::LeftButton);
    }
    // Only trunk ports show the placeholder "alle", so a field's place among them is its place
    // among the trunks. With trunks on LAN 2 and LAN 4, the field of LAN 4 is number 1.
    int trunkIndex = 0;
    for (int k = 0; k < 4; ++k) {
        const bool trunk = modes[k] == QStringLiteral("trunk");
        if (trunk && !lists[k].isEmpty())
            OpenTab::type(tab.inputs(QStringLiteral("alle")).value(trunkIndex), lists[k]);
        else if (!lists[k].isEmpty()) // an access port's list comes from an earlier edit
            tab.holder().update(
                inspector::withAllowedVlans(tab.draft(), k + 1, lists[k].toStdString()));
        // Counts a trunk with an empty list too, because its field is there even when nothing is
        // typed.
        trunkIndex += trunk;
    }

    // A list's placeholder changes with the port's mode. Accepting both collects all four fields,
    // and the checks below rely on their coming in the order of LAN 1 to 4.
    const QList<QLineEdit*> allowedFields = [&] {
        QList<QLineEdit*> fields;
        for (auto* input : tab.shown<QLineEdit>()) {
            if (input->placeholderText() == QStringLiteral("alle") ||
                input->placeholderText() == QStringLiteral("n.v.t."))
                fields << input;
        }
        return fields;
    }();
    QCOMPARE(allowedFields.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const bool trunk = modes[k] == QStringLiteral("trunk");
        QCOMPARE(OpenTab::marked(allowedFields[k]), marked[k]);
        QCOMPARE(OpenTab::locked(allowedFields[k]), !trunk);
        // An access port shows an empty field even when the draft still holds a list for it.
        QCOMPARE(allowedFields[k]->text(), trunk ? lists[k] : QString());
        // The draft counts the WAN port as 0, so LAN 1, at k = 0, is port 1.
        QCOMPARE(inspector::draftAllowedVlans(tab.draft(), k + 1), lists[k].toStdString());
    }
    QCOMPARE(shownLabels(tab, kInvalidList), errorLines);
}

// Takes LAN 2 from access to trunk, back to access and to trunk again. VLAN 30 and the list
// "10,20" must both outlast the modes that don't use them.
void RouterTabsTest::modeSwitchKeepsBothValues() {
    RouterNetwork net;
    // Entry 0 is the WAN port, so the 30 belongs to LAN 2. Among the widgets, which start at LAN
    // 1, the same port has index 1.
    net.router().portVlans = std::vector<std::optional<std::int64_t>>{1, 1, 30};
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Vlan);

    QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("T"))[1], Qt::LeftButton);
    const auto vlans = tab.inputs(QString());
    QCOMPARE(vlans[1]->text(), QStringLiteral("30"));
    QVERIFY(OpenTab::locked(vlans[1]));
    // LAN 2 is the only trunk here, so its list is the first with this placeholder.
    OpenTab::type(tab.inputs(QStringLiteral("alle")).value(0), QStringLiteral("10,20"));

    QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("A"))[1], Qt::LeftButton);
    QVERIFY(tab.inputs(QStringLiteral("alle")).isEmpty());
    QCOMPARE(tab.inputs(QStringLiteral("n.v.t.")).value(1)->text(), QString());
    // Uses the pointer from before the switch, so the number field has to remain the same widget
    // across mode changes.
    QVERIFY(!OpenTab::locked(vlans[1]));
    // The list is hidden while the port is in access mode, but the draft keeps it.
    QCOMPARE(inspector::draftAllowedVlans(tab.draft(), 2), std::string("10,20"));

    QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("T"))[1], Qt::LeftButton);
    QCOMPARE(tab.inputs(QStringLiteral("alle")).value(0)->text(), QStringLiteral("10,20"));
    QCOMPARE(inspector::draftPortVlan(tab.draft(), 2), std::int64_t(30));
}

void RouterTabsTest::newForwardRuleShape() {
    RouterNetwork net;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::PortForward);
    // Each rule's row has one protocol list, so no list on screen means no rule.
    QVERIFY(tab.shown<QComboBox>().isEmpty());

    tab.buttons<QPushButton>(QStringLiteral(" Regel toevoegen")).value(0)->click();
    // This reference is read only until the next edit; after that the draft is asked again.
    const auto& rules = inspector::draftPortForwards(tab.draft());
    QCOMPARE(rules.size(), std::size_t(1));
    QVERIFY(!rules[0].id.value_or("").empty());
    QCOMPARE(rules[0].protocol.value_or(""), std::string("TCP"));
    // The fallback "?" separates a missing value from an empty one: a new rule stores its ports
    // and address as empty texts.
    QCOMPARE(rules[0].externalPort.value_or("?"), std::string());
    QCOMPARE(rules[0].internalPort.value_or("?"), std::string());
    QCOMPARE(rules[0].internalIp.value_or("?"), std::string());
    const auto lists = tab.shown<QComboBox>();
    QCOMPARE(lists.size(), 1);
    QCOMPARE(OpenTab::entries(lists[0]), QStringList({"TCP", "UDP", "TCP+UDP"}));
    QCOMPARE(lists[0]->currentText(), QStringLiteral("TCP"));
    QCOMPARE(tab.inputs(QStringLiteral("8080")).size(), 1);
    QCOMPARE(tab.inputs(QStringLiteral("80")).size(), 1);
    QCOMPARE(tab.inputs(QStringLiteral("192.168.1.10")).size(), 1); // the window's ip example

    // The protocol is stored under another name than the one shown: "TCP+UDP" becomes "BOTH".
    OpenTab::choose(lists[0], QStringLiteral("TCP+UDP"));
    QCOMPARE(inspector::draftPortForwards(tab.draft())[0].protocol.value_or(""),
             std::string("BOTH"));
    QTest::mouseClick(tab.buttons<QToolButton>(QStringLiteral("Regel verwijderen")).value(0),
                      Qt::LeftButton);
    QVERIFY(inspector::draftPortForwards(tab.draft()).empty());
    QVERIFY(tab.shown<QComboBox>().isEmpty());
}

void RouterTabsTest::forwardFieldsAreOutlined_data() {
    // The placeholder picks the field to type in, and later also the member of the rule to
    // compare.
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("marked");
    // Ports run from 1 to 65535, so 0, 65536 and 70000 are outlined. Spaces around a number do no
    // harm and a blank field is no error.
    QTest::newRow("external port 0") << "8080"
                                     << "0" << true;
    QTest::newRow("external port 70000") << "8080"
                                         << "70000" << true;
    QTest::newRow("external port 8080") << "8080"
                                        << " 8080 " << false;
    QTest::newRow("internal port 65536") << "80"
                                         << "65536" << true;
    QTest::newRow("internal port blank") << "80"
                                         << "  " << false;
    // The last part exceeds 255, the most one part of an IPv4 address can hold.
    QTest::newRow("address 192.168.1.300") << "192.168.1.10"
                                           << "192.168.1.300" << true;
    QTest::newRow("address 192.168.1.20") << "192.168.1.10"
                                          << "192.168.1.20" << false;
}

void RouterTabsTest::forwardFieldsAreOutlined() {
    QFETCH(QString, placeholder);
    QFETCH(QString, typed);
    QFETCH(bool, marked);
    RouterNetwork net;
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::PortForward);
    tab.buttons<QPushButton>(QStringLiteral(" Regel toevoegen")).value(0)->click();
    // Taken after the rule's row is added and before typing, so any difference later would come
    // from a message.
    const int labelsBefore = tab.shown<QLabel>().size();

    QLineEdit* field = tab.inputs(placeholder).value(0);
    OpenTab::type(field, typed);
    QCOMPARE(OpenTab::marked(field), marked);
    QCOMPARE(tab.shown<QLabel>().size(), labelsBefore); // outlined only, no message
    // Saved as typed.
    const auto& rule = inspector::draftPortForwards(tab.draft())[0];
    const std::string stored =
        placeholder == QStringLiteral("8080") ? rule.externalPort.value_or("")
        : placeholder == QStringLiteral("80") ? rule.internalPort.value_or("")
                                              : rule.internalIp.value_or("");
    // The check ignores surrounding spaces but the draft keeps them: " 8080 " is stored with both.
    QCOMPARE(QString::fromStdString(stored), typed);
}

void RouterTabsTest::dmzFieldIsChecked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("marked");
    // Spaces alone count as empty, and an empty field is valid because it means that there is no
    // DMZ host.
    QTest::newRow("only spaces") << "   " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("an address") << " 192.168.1.50 " << false;
    QTest::newRow("not an address") << "192.168.1" << true;
}

void RouterTabsTest::dmzFieldIsChecked() {
    QFETCH(QString, typed);
    QFETCH(bool, marked);
    RouterNetwork net;
    // Starts with an address so that the test sees a stored host being shown, and so that typing
    // nothing is a real change.
    net.router().config.routerNat.emplace().dmzHostIp = "1.2.3.4";
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::PortForward);
    QLineEdit* field = tab.inputs(QStringLiteral("Leeg = geen DMZ-host")).value(0);
    QCOMPARE(field->text(), QStringLiteral("1.2.3.4"));

    OpenTab::type(field, typed);
    // Stored with its spaces, as typed, also when the field is marked as invalid.
    QCOMPARE(inspector::draftDmzHost(tab.draft()), typed.toStdString());
    QCOMPARE(OpenTab::marked(field), marked);
    // Unlike the fields of a forwarding rule, this one shows a message beside its outline.
    QCOMPARE(shownLabels(tab, QStringLiteral("Ongeldig IPv4-adres")), marked ? 1 : 0);
}

void RouterTabsTest::forwardHintNamesTheWanAddress() {
    // The part both hints share. It starts with the bracket that closes the one opened in the
    // varying first part.
    const QString tail = QStringLiteral(
        ") op een externe poort door naar een apparaat op het LAN. Een regel opent die poort "
        "automatisch, ook als de firewall aan staat.");
    {
        // With no cable on the WAN port there is no address to name, so the hint speaks of the
        // router in general.
        RouterNetwork net;
        OpenTab tab(net.builder.network, net.id, inspector::TabKey::PortForward);
        QCOMPARE(introHint(tab),
                 QStringLiteral("Stuurt inkomend verkeer van buitenaf (op het WAN-adres van deze "
                                "router") +
                     tail);
    }
    RouterNetwork net;
    const auto wan = net.builder.add("wcd", "WAN");
    // Port 0 of the router is its WAN port, so this cable is what gives it an address.
    net.builder.cable(wan, 0, net.id, 0);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::PortForward);
    // The expected address is read from the derived status, so the test doesn't depend on which
    // one the network hands out.
    const auto* assignment =
        inspector::wanAssignmentOf(tab.device(), tab.context().derived->status.assignments);
    QVERIFY(assignment);
    // A label returns its text with the markup still in it, so the bold tags are part of the
    // comparison.
    QCOMPARE(introHint(tab),
             QStringLiteral("Stuurt inkomend verkeer van buitenaf (op het WAN-adres <b>%1</b>")
                     .arg(QString::fromStdString(assignment->ipAddress)) +
                 tail);
}

QTEST_MAIN(RouterTabsTest)
#include "router_tabs_test.moc"
