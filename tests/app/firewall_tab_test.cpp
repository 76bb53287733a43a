// The firewall tab through its widgets: the master switch, the two variants' texts, the rule rows
// and the tab's height, which must not change when the firewall is switched.

#include "inspector/firewall_edits.h"
#include "tab_body_harness.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zyp;
using testing::OpenTab;

namespace {

// The tests look these texts up with QStringList::contains, which wants an equal entry and not a
// part of one. One changed character in the tab's wording therefore makes the test fail.
const QString kHostOn = QStringLiteral(
    "Staat AAN: al het inkomende verkeer wordt standaard geblokkeerd (\"Request Timed Out\"), "
    "tenzij er hieronder een passende \"Toestaan\"-regel staat.");
const QString kHostOff =
    QStringLiteral("Staat UIT: al het inkomende verkeer wordt zonder beperking doorgelaten, "
                   "ongeacht de regels hieronder.");
// The router has its own pair of texts, so the same switch must lead to different wording on a
// router than on a pc or server.
const QString kRouterOn = QStringLiteral(
    "Staat AAN: inkomend verkeer van de WAN-kant (internet) naar de router zelf wordt "
    "geblokkeerd, behalve op de poorten met een \"Toestaan\"-regel hieronder. Verkeer vanaf het "
    "LAN, en verkeer via Port Forwarding of de DMZ-host, wordt niet door deze firewall "
    "tegengehouden.");
const QString kRouterOff = QStringLiteral(
    "Staat UIT: de router accepteert al het inkomende verkeer van de WAN-kant, op elke poort.");

// The fields are optionals, so an empty argument gives a field that is present but empty, not a
// missing one: rule("b", "Ping", "ICMP", "", "block") has the port "". The action is "allow" when
// it is left out.
model::FirewallRule rule(std::string id, std::string name, std::string protocol, std::string port,
                         std::string action = "allow") {
    model::FirewallRule r;
    r.id = std::move(id);
    r.name = std::move(name);
    r.protocol = std::move(protocol);
    r.port = std::move(port);
    r.action = std::move(action);
    return r;
}

// A network with one device of `itemKey` whose firewall is as given; none leaves no record.
struct FirewallNetwork {
    // The tests declare this object before their OpenTab, so the network is destroyed after the
    // tab.
    testing::NetworkBuilder builder;
    std::string id;
    // The optional gives three starting states: nullopt means no record, false a record that is
    // switched off, true one that is switched on. With nullopt the rules are ignored, as the
    // constructor returns before it stores them.
    FirewallNetwork(std::string_view itemKey, std::optional<bool> enabled,
                    std::vector<model::FirewallRule> rules = {}) {
        id = builder.add(itemKey, "Apparaat");
        // This must be a reference: changes to a copy would not reach the device in the builder.
        auto& firewall = builder.device(id).config.firewall;
        if (!enabled) {
            firewall.reset();
            return;
        }
        // A fresh record replaces whatever the builder may have put there, so just the two fields
        // set below differ from the defaults.
        firewall.emplace();
        firewall->enabled = *enabled;
        firewall->rules = std::move(rules);
    }
};

// Takes the text of each label on show, not just the hint, so callers ask whether a text is among
// them. The strings are copies and don't follow later changes in the tab.
QStringList shownHints(OpenTab& tab) {
    QStringList texts;
    for (auto* label : tab.shown<QLabel>())
        texts << label->text();
    return texts;
}

} // namespace

// Each test builds its own network and tab, so no state passes from one to the next. Edits are
// made through the widgets and then checked in the draft, in what the tab shows, or in both. Qt
// Test runs a slot ending in _data first and calls its namesake once per row.
class FirewallTabTest : public QObject {
    Q_OBJECT
private slots:
    void explainsTheStateOfItsVariant_data();
    void explainsTheStateOfItsVariant();
    void keepsItsHeightWhenSwitched_data();
    void keepsItsHeightWhenSwitched();
    void untickingKeepsTheRulesOutOfReach();
    void tickingWithoutRecordCreatesAnEmptyFirewall();
    void addsAnIcmpAllowRule();
    void protocolDecidesThePortField_data();
    void protocolDecidesThePortField();
    void removesTheRuleOfItsRow();
};

void FirewallTabTest::explainsTheStateOfItsVariant_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("onText");
    QTest::addColumn<QString>("offText");
    QTest::newRow("pc") << "pc" << kHostOn << kHostOff;
    QTest::newRow("server") << "server-web" << kHostOn << kHostOff;
    QTest::newRow("consumer router") << "router" << kRouterOn << kRouterOff;
}

void FirewallTabTest::explainsTheStateOfItsVariant() {
    QFETCH(QString, item);
    QFETCH(QString, onText);
    QFETCH(QString, offText);
    // The record exists but is switched off, so the first click below switches it on.
    FirewallNetwork net(item.toStdString(), false);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);

    QStringList hints = shownHints(tab);
    // Both texts are checked in each state, so showing the two together fails as well as showing
    // the wrong one.
    QVERIFY(hints.contains(offText));
    QVERIFY(!hints.contains(onText));

    tab.checkBox(QStringLiteral("Firewall actief"))->click();
    QVERIFY(inspector::draftFirewallEnabled(tab.draft()));
    // The list has to be gathered again, since the earlier one still holds the texts from before
    // the click.
    hints = shownHints(tab);
    QVERIFY(hints.contains(onText));
    QVERIFY(!hints.contains(offText));
}

void FirewallTabTest::keepsItsHeightWhenSwitched_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("width");
    // Two devices, two rule counts and two widths give eight rows, such as "pc, 0 rules, 360 px".
    // The narrow width matters because the texts differ in length and may wrap to a different
    // number of lines.
    for (const char* item : {"pc", "router"}) {
        for (int rules : {0, 3}) {
            for (int width : {360, 880}) {
                QTest::addRow("%s, %d rules, %d px", item, rules, width)
                    << QString::fromLatin1(item) << rules << width;
            }
        }
    }
}

void FirewallTabTest::keepsItsHeightWhenSwitched() {
    QFETCH(QString, item);
    QFETCH(int, rules);
    QFETCH(int, width);
    std::vector<model::FirewallRule> list;
    // The ids become r0, r1 and r2, so the rules stay distinct although their other fields are
    // equal.
    for (int i = 0; i < rules; ++i)
        list.push_back(rule("r" + std::to_string(i), "Regel", "TCP", "80"));
    FirewallNetwork net(item.toStdString(), true, list);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);
    // value(0) gives a null pointer for an empty list, so a missing button fails the check below
    // instead of crashing. It also proves that the tab is in its switched-on form before the
    // height is taken.
    auto* add = tab.buttons<QPushButton>(QStringLiteral(" Regel toevoegen")).value(0);
    QVERIFY(add);

    const int onHeight = tab.heightAt(width);
    // Without this check, heights of zero in both states would compare equal and pass.
    QVERIFY(onHeight > 0);
    tab.checkBox(QStringLiteral("Firewall actief"))->click();
    QVERIFY(!inspector::draftFirewallEnabled(tab.draft()));
    // The same width has to be used for each measurement, since wrapped text makes the height
    // depend on it. The second switch below checks the way back too.
    QCOMPARE(tab.heightAt(width), onHeight);
    tab.checkBox(QStringLiteral("Firewall actief"))->click();
    QCOMPARE(tab.heightAt(width), onHeight);
}

void FirewallTabTest::untickingKeepsTheRulesOutOfReach() {
    // The two rules differ in each field, so swapped rows or values can't go unnoticed.
    const std::vector<model::FirewallRule> rules{rule("a", "Web", "TCP", "80"),
                                                 rule("b", "Ping", "ICMP", "", "block")};
    FirewallNetwork net("server-web", true, rules);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);
    // Each rule row has one field found by this text, its name field, so the count equals the
    // number of rules.
    QCOMPARE(tab.inputs(QStringLiteral("Inkomend ICMP")).size(), 2);

    tab.checkBox(QStringLiteral("Firewall actief"))->click();
    // Whole rules are compared, so a changed id, port or order fails here as well as a lost rule.
    QCOMPARE(inspector::draftFirewallRules(tab.draft()), rules);
    // Out of sight, and so out of reach of clicks and the keyboard.
    QVERIFY(tab.inputs(QStringLiteral("Inkomend ICMP")).isEmpty());
    QVERIFY(tab.buttons<QPushButton>(QStringLiteral(" Regel toevoegen")).isEmpty());

    tab.checkBox(QStringLiteral("Firewall actief"))->click();
    QCOMPARE(inspector::draftFirewallRules(tab.draft()), rules);
    // The fields are looked up again after the switch, because pointers from before it might no
    // longer be the ones on show.
    const auto names = tab.inputs(QStringLiteral("Inkomend ICMP"));
    QCOMPARE(names.size(), 2);
    QCOMPARE(names[0]->text(), QStringLiteral("Web"));
    QCOMPARE(names[1]->text(), QStringLiteral("Ping"));
    // Each row adds two lists, protocol and then action, so row n has them at 2n and 2n + 1.
    // Entries 2 and 3 belong to the second rule, whose stored "block" reads "Blokkeren".
    const auto lists = tab.shown<QComboBox>();
    QCOMPARE(lists.size(), 4);
    QCOMPARE(lists[2]->currentText(), QStringLiteral("ICMP"));
    QCOMPARE(lists[3]->currentText(), QStringLiteral("Blokkeren"));
}

void FirewallTabTest::tickingWithoutRecordCreatesAnEmptyFirewall() {
    FirewallNetwork net("pc", std::nullopt);
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);
    QVERIFY(!tab.checkBox(QStringLiteral("Firewall actief"))->isChecked());

    tab.checkBox(QStringLiteral("Firewall actief"))->click();
    const auto& firewall = tab.draft().device.config.firewall;
    QVERIFY(firewall.has_value());
    QCOMPARE(firewall->enabled, std::optional<bool>(true));
    QVERIFY(inspector::draftFirewallRules(tab.draft()).empty());
    QVERIFY(tab.shown<QComboBox>().isEmpty()); // no table without rules
}

void FirewallTabTest::addsAnIcmpAllowRule() {
    FirewallNetwork net("pc", true, {rule("a", "Web", "TCP", "80")});
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);

    tab.buttons<QPushButton>(QStringLiteral(" Regel toevoegen")).value(0)->click();
    // The rules are fetched after the click, so that the list includes the new one.
    const auto& rules = inspector::draftFirewallRules(tab.draft());
    QCOMPARE(rules.size(), std::size_t(2));
    const model::FirewallRule& added = rules.back();
    // The fallback "" makes a missing id fail just like an empty one.
    QVERIFY(!added.id.value_or("").empty());
    QVERIFY(added.id != rules.front().id);
    // The fallback "?" tells missing from empty: the new rule must hold a name that is present and
    // empty. The port below is checked in the same way.
    QCOMPARE(added.name.value_or("?"), std::string());
    QCOMPARE(added.protocol.value_or(""), std::string("ICMP"));
    QCOMPARE(added.port.value_or("?"), std::string());
    QCOMPARE(added.action.value_or(""), std::string("allow"));

    // The new row is last; its port field is locked, empty and says "n.v.t.".
    const auto notApplicable = tab.inputs(QStringLiteral("n.v.t."));
    // One match is expected, because the existing TCP rule has a port that does apply.
    QCOMPARE(notApplicable.size(), 1);
    QVERIFY(notApplicable[0]->text().isEmpty());
    QVERIFY(OpenTab::locked(notApplicable[0]));
    const auto lists = tab.shown<QComboBox>();
    QCOMPARE(lists.size(), 4);
    QCOMPARE(OpenTab::entries(lists[2]), QStringList({"ICMP", "TCP", "UDP", "ALLE"}));
    QCOMPARE(lists[2]->currentText(), QStringLiteral("ICMP"));
    QCOMPARE(OpenTab::entries(lists[3]), QStringList({"Toestaan", "Blokkeren"}));
    QCOMPARE(lists[3]->currentText(), QStringLiteral("Toestaan"));
    // The first row is untouched.
    QCOMPARE(tab.inputs(QStringLiteral("80")).value(0)->text(), QStringLiteral("80"));
}

// The placeholder column does double duty: it is the expected text and also the key by which the
// test finds the port field after the choice.
void FirewallTabTest::protocolDecidesThePortField_data() {
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("TCP 80 to UDP keeps 80") << "TCP"
                                            << "80"
                                            << "UDP"
                                            << "80"
                                            << "80";
    QTest::newRow("TCP 80 to ICMP clears it") << "TCP"
                                              << "80"
                                              << "ICMP"
                                              << ""
                                              << "n.v.t.";
    // A cleared port doesn't come back. The "80" here is just the placeholder, while the stored
    // port and the field's text stay empty.
    QTest::newRow("ICMP back to TCP stays empty") << "ICMP"
                                                  << ""
                                                  << "TCP"
                                                  << ""
                                                  << "80";
    // The placeholder doesn't follow the port: 53 is kept while the field still suggests 80.
    QTest::newRow("UDP 53 to ALLE keeps 53") << "UDP"
                                             << "53"
                                             << "ALLE"
                                             << "53"
                                             << "80";
}

void FirewallTabTest::protocolDecidesThePortField() {
    QFETCH(QString, protocol);
    QFETCH(QString, port);
    QFETCH(QString, chosen);
    QFETCH(QString, storedPort);
    QFETCH(QString, placeholder);
    FirewallNetwork net("pc", true,
                        {rule("a", "Regel", protocol.toStdString(), port.toStdString())});
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);

    // With one rule on show, the first list is its protocol.
    OpenTab::choose(tab.shown<QComboBox>().value(0), chosen);
    const auto& stored = inspector::draftFirewallRules(tab.draft()).front();
    // A missing port and an empty one count as the same here.
    QCOMPARE(QString::fromStdString(stored.port.value_or("")), storedPort);
    const auto portField = tab.inputs(placeholder);
    QCOMPARE(portField.size(), 1);
    QCOMPARE(portField[0]->text(), storedPort);
    // The lock must match the protocol in both directions: on for ICMP, off for the others.
    QCOMPARE(OpenTab::locked(portField[0]), chosen == QStringLiteral("ICMP"));
}

void FirewallTabTest::removesTheRuleOfItsRow() {
    FirewallNetwork net("pc", true,
                        {rule("a", "Eerste", "TCP", "80"), rule("b", "Tweede", "UDP", "53"),
                         rule("c", "Derde", "ICMP", "")});
    OpenTab tab(net.builder.network, net.id, inspector::TabKey::Firewall);

    auto removes = tab.buttons<QToolButton>(QStringLiteral("Regel verwijderen"));
    QCOMPARE(removes.size(), 3);
    // The middle of three rows is removed, so code that took the first or last rule instead would
    // leave the wrong ids behind.
    QTest::mouseClick(removes[1], Qt::LeftButton);
    const auto& rules = inspector::draftFirewallRules(tab.draft());
    QCOMPARE(rules.size(), std::size_t(2));
    QCOMPARE(rules[0].id.value_or(""), std::string("a"));
    QCOMPARE(rules[1].id.value_or(""), std::string("c"));
    // The name fields are fetched anew. Rule c has moved from index 2 to index 1, and the typing
    // below must land at index 1 in the draft; a row that kept its old index would miss it.
    const auto names = tab.inputs(QStringLiteral("Inkomend ICMP"));
    QCOMPARE(names.size(), 2);
    QCOMPARE(names[1]->text(), QStringLiteral("Derde"));

    // Typing in a row after a removal edits the rule now shown there.
    OpenTab::type(names[1], QStringLiteral("Ping"));
    QCOMPARE(inspector::draftFirewallRules(tab.draft())[1].name.value_or(""), std::string("Ping"));
}

// QTEST_MAIN supplies the QApplication that widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(FirewallTabTest)
#include "firewall_tab_test.moc"
