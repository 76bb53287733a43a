// Every tab body of the firewall, the switch and the consumer router at the docked width and at the
// wide floating width: the body is as tall as its content needs, so no input is squeezed.

#include "inspector/firewall_edits.h"
#include "inspector/port_forwards.h"
#include "inspector/port_settings.h"
#include "tab_body_harness.h"

#include <QtTest>

using namespace zyp;
using testing::OpenTab;

Q_DECLARE_METATYPE(inspector::TabKey)

class TabLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsSqueezed_data();
    void nothingIsSqueezed();
};

void TabLayoutTest::nothingIsSqueezed_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<inspector::TabKey>("key");
    QTest::addColumn<int>("width");
    using inspector::TabKey;
    const std::pair<const char*, TabKey> tabs[] = {
        {"pc", TabKey::Firewall},       {"router", TabKey::Firewall}, {"switch", TabKey::General},
        {"switch", TabKey::Vlan},       {"router", TabKey::Dhcp},     {"router", TabKey::Vlan},
        {"router", TabKey::PortForward}};
    for (const auto& [item, key] : tabs) {
        for (int width : {360, 880}) {
            QTest::addRow("%s tab %d at %d px", item, static_cast<int>(key), width)
                << QString::fromLatin1(item) << key << width;
        }
    }
}

void TabLayoutTest::nothingIsSqueezed() {
    QFETCH(QString, item);
    QFETCH(inspector::TabKey, key);
    QFETCH(int, width);
    testing::NetworkBuilder builder;
    const auto id = builder.add(item.toStdString(), "Apparaat");
    auto& device = builder.device(id);
    device.managed = true;
    device.portCount = 24;
    OpenTab tab(builder.network, id, key);
    // Rows in every table, trunks with lists, so each kind of row is laid out.
    auto draft = inspector::withFirewallEnabled(tab.draft(), true);
    draft = inspector::withNewFirewallRule(inspector::withNewFirewallRule(draft));
    draft = inspector::withNewPortForward(draft);
    draft = inspector::withPortMode(draft, 2, "trunk");
    draft = inspector::withAllowedVlans(draft, 2, "10,abc");
    tab.holder().update(draft);

    QCOMPARE(tab.squeezedAt(width), 0);
}

QTEST_MAIN(TabLayoutTest)
#include "tab_layout_test.moc"
