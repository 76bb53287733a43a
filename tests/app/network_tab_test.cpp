#include "inspector_tab_fixture.h"
#include "model/device_ports.h"
#include "model/mac_address.h"

#include <QtTest>

using zyp::inspector::TabKey;
using zyp::model::DeviceType;
using zyp::testing::NetworkBuilder;
using zyp::testing::OpenTab;

namespace {

// A PC set to a static address with all four fields empty.
std::pair<zyp::model::Network, std::string> staticPc() {
    NetworkBuilder b;
    const auto pc = b.add("pc", "PC-1");
    auto& config = b.device(pc).config;
    config.ipMode = "static";
    // The chain runs from dns back to ipAddress, so all four hold an empty text before a test
    // types anything.
    config.ipAddress = config.subnetMask = config.gateway = config.dns = "";
    // The pair holds its own network, which therefore outlives the builder, and the id finds the
    // PC in it.
    return {b.network, pc};
}

} // namespace

class NetworkTabTest : public QObject {
    Q_OBJECT
private slots:
    // The box follows the typed static address at once, and only a valid address with a valid
    // mask counts.
    void staticAddressShowsInTheBox_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("addressError");
        // An empty list stands for a box that shows no values and asks for input instead.
        const QStringList none;
        // The five values are address, mask, gateway, DNS and source. Gateway and DNS are left
        // empty in this test, so they show as dashes.
        QTest::newRow("valid") << "192.168.1.20"
                               << "255.255.255.0"
                               << "Huidige netwerkgegevens"
                               << QStringList{"192.168.1.20", "255.255.255.0", "-", "-",
                                              "Statisch (handmatig ingesteld)"}
                               << "";
        // 256 is one past the highest value of an octet. The address itself is fine, so its field
        // must show no error.
        QTest::newRow("invalid mask") << "192.168.1.20"
                                      << "255.255.256.0"
                                      << "Nog geen geldig IP-adres" << none << "";
        // Here 300 is out of range in the address, so this is the one row where the address field
        // reports an error.
        QTest::newRow("invalid address")
            << "192.168.1.300"
            << "255.255.255.0"
            << "Nog geen geldig IP-adres" << none << "Ongeldig IPv4-adres";
        // A missing mask keeps the box empty just as a wrong one does, again without blaming the
        // address.
        QTest::newRow("mask missing") << "10.0.0.5"
                                      << ""
                                      << "Nog geen geldig IP-adres" << none << "";
    }

    void staticAddressShowsInTheBox() {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(QString, title);
        QFETCH(QStringList, values);
        QFETCH(QString, addressError);
        auto [network, pc] = staticPc();
        OpenTab tab(network, pc, TabKey::Network);
        tab.type(tab.field("IP-adres"), address);
        tab.type(tab.field("Subnetmasker"), mask);

        QCOMPARE(tab.visibleTexts("zypInfoTitle"), QStringList{title});
        QCOMPARE(tab.visibleTexts("zypInfoValue"), values);
        QCOMPARE(tab.fieldError(tab.field("IP-adres")), addressError);
        if (values.isEmpty()) {
            QCOMPARE(tab.visibleTexts("zypInfoText"),
                     QStringList{"Vul hieronder een geldig IPv4-adres en subnetmasker in."});
        }
        QCOMPARE(QString::fromStdString(*tab.draft().device.config.ipAddress), address);
        QVERIFY(tab.networkUntouched());
    }

    // The mode is a choice between two ways of getting an address; the typed texts wait for
    // static to come back.
    void switchingModesKeepsTheAddressTexts() {
        auto [network, pc] = staticPc();
        OpenTab tab(network, pc, TabKey::Network);
        const QStringList labels{"IP-adres", "Subnetmasker", "Gateway", "DNS-server"};
        const QStringList typed{"10.1.2.3", "255.255.0.0", "10.1.0.1", "not an address"};
        for (int i = 0; i < labels.size(); ++i)
            tab.type(tab.field(labels[i]), typed[i]);

        tab.click(tab.button<QRadioButton>("DHCP (automatisch)"));
        QCOMPARE(tab.draft().device.config.ipMode, std::optional<std::string>("dhcp"));
        for (const auto& label : labels)
            QVERIFY2(tab.field(label) == nullptr, qPrintable(label));

        tab.click(tab.button<QRadioButton>("Statisch IP"));
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(tab.field(labels[i])->text(), typed[i]);
        QCOMPARE(tab.fieldError(tab.field("DNS-server")), QString("Ongeldig IPv4-adres"));
        QVERIFY(tab.networkUntouched());
    }

    // A DHCP client shows what the saved network handed out; a second DNS server splits the DNS
    // row in two.
    void dhcpClientShowsItsAssignment_data() {
        QTest::addColumn<QString>("dns2");
        QTest::addColumn<QStringList>("labels");
        // With one DNS server Bron is the fifth label; a second server adds a row and moves it to
        // sixth place.
        QTest::newRow("one DNS") << ""
                                 << QStringList{"IP-adres", "Subnetmasker", "Gateway", "DNS",
                                                "Bron"};
        QTest::newRow("two DNS") << "192.168.1.2"
                                 << QStringList{"IP-adres", "Subnetmasker", "Gateway",
                                                "DNS1",     "DNS2",         "Bron"};
    }

    void dhcpClientShowsItsAssignment() {
        QFETCH(QString, dns2);
        QFETCH(QStringList, labels);
        NetworkBuilder b;
        const auto router = b.add("router", "Router-1");
        const auto pc = b.add("pc", "PC-1");
        b.device(pc).config.ipMode = "dhcp";
        // A new router already has a DHCP scope, so only its second DNS server needs setting.
        if (!dns2.isEmpty())
            b.device(router).config.serverRoles->dhcpScope->dns2 = dns2.toStdString();
        // The PC hangs on router port 1, a LAN port; port 0 is the WAN side, as routerWanSide uses
        // it.
        b.cable(router, 1, pc, 0);
        OpenTab tab(b.network, pc, TabKey::Network);

        QCOMPARE(tab.visibleTexts("zypInfoTitle"), QStringList{"Huidige netwerkgegevens"});
        QCOMPARE(tab.visibleTexts("zypInfoLabel"), labels);
        const auto values = tab.visibleTexts("zypInfoValue");
        // Nothing in this test sets this address: it comes from the scope a new router starts
        // with, so changing that default changes the expected value.
        QCOMPARE(values.first(), QString("192.168.1.100"));
        QCOMPARE(values.last(), QString("DHCP (automatisch toegewezen)"));
        // In the order address, mask, gateway, DNS1, DNS2, source, index 4 is the second DNS
        // server. With a single server the same index would hold the source.
        if (!dns2.isEmpty())
            QCOMPARE(values[4], dns2);
        // The address appears as a value in the box only; a DHCP client gets no field to type one
        // into.
        QVERIFY(tab.field("IP-adres") == nullptr);
    }

    // Every type has its own sections; a server's name is on its Algemeen tab only.
    void sectionsPerType_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("pc") << "pc" << QStringList{"Naam", "IP-configuratie", "MAC-adressen"};
        QTest::newRow("server") << "server-web" << QStringList{"IP-configuratie", "MAC-adressen"};
        QTest::newRow("consumer router")
            << "router"
            << QStringList{"Naam", "IP-configuratie", "WAN Interface (ISP)", "MAC-adressen"};
        QTest::newRow("enterprise router")
            << "enterprise-router" << QStringList{"Naam", "Configuratie via CLI", "MAC-adressen"};
        QTest::newRow("wan port") << "wcd"
                                  << QStringList{"Naam", "WAN-poorten (ISP)", "MAC-adressen"};
    }

    void sectionsPerType() {
        QFETCH(QString, item);
        QFETCH(QStringList, sections);
        NetworkBuilder b;
        const auto id = b.add(item.toStdString(), "Apparaat");
        OpenTab tab(b.network, id, TabKey::Network);
        // Compares the whole list, so an extra section or a changed order fails as well as a
        // missing one.
        QCOMPARE(tab.sections(), sections);
    }

    // Every port's link-layer address under its interface name, shown and never editable.
    void macAddressesAreShownPerPortReadOnly() {
        NetworkBuilder b;
        const auto router = b.add("router", "Router-1");
        OpenTab tab(b.network, router, TabKey::Network);
        const auto& device = b.device(router);
        for (std::int64_t port = 0; port < zyp::model::portCountOf(device); ++port) {
            auto* field =
                tab.field(QString::fromStdString(zyp::model::interfaceName(device, port)));
            QVERIFY(field != nullptr);
            QCOMPARE(field->text(), QString::fromStdString(zyp::model::macAddress(router, port)));
            QVERIFY(field->input()->isReadOnly() || !field->input()->isEnabled());
        }
    }

    // The name field writes the draft only; Save is what renames the device.
    void typingTheNameChangesTheDraftOnly() {
        NetworkBuilder b;
        const auto pc = b.add("pc", "PC-1");
        OpenTab tab(b.network, pc, TabKey::Network);
        auto* name = tab.body()->findChild<zyp::app::TextField*>();
        QCOMPARE(name->input()->placeholderText(), QString("PC-1"));
        tab.type(name, "Balie");
        QCOMPARE(tab.draft().device.label, std::string("Balie"));
        QVERIFY(tab.networkUntouched());
    }

    // The router's WAN side comes from the ISP in the saved network, or says it has none yet.
    void routerWanSide_data() {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("no WAN port") << false << QStringList{};
        QTest::newRow("on a WAN port")
            << true
            << QStringList{"203.0.113.1", "255.255.255.0", "203.0.113.254", "203.0.113.253",
                           "203.0.113.252"};
    }

    void routerWanSide() {
        QFETCH(bool, connected);
        QFETCH(QStringList, values);
        NetworkBuilder b;
        const auto router = b.add("router", "Router-1");
        const auto wan = b.add("wcd", "WAN-1");
        // Port 0 on both ends: the first WAN line of the ISP device goes to the router's WAN port.
        if (connected)
            b.cable(wan, 0, router, 0);
        OpenTab tab(b.network, router, TabKey::Network);
        QStringList shown;
        // Looping over the labels on the outside puts the texts in label order, whatever order the
        // widgets are found in, so they can be compared with the row as they are.
        for (const QString label : {"IP-adres", "Subnetmasker", "Gateway", "DNS1", "DNS2"}) {
            // The LAN section has an "IP-adres" of its own; the WAN one is read-only.
            for (auto* field : tab.body()->findChildren<zyp::app::ReadOnlyField*>()) {
                const auto* title = field->findChild<QLabel*>("zypFieldLabel");
                // Hidden fields do not count, so a router without a WAN address must end with an
                // empty list.
                if (field->isVisible() && title->text() == label)
                    shown << field->text();
            }
        }
        QCOMPARE(shown, values);
        const QString none = "Nog geen WAN-adres ontvangen. Sluit de WAN-poort van deze router "
                             "aan op een WAN-poort-apparaat (de ISP-aansluiting), die deelt "
                             "automatisch een publiek IP-adres uit via DHCP.";
        // The hint must be there exactly when no cable is: a leftover hint on a connected router
        // fails too.
        QCOMPARE(tab.visibleTexts("zypHint").contains(none), !connected);
        // The note about read-only fields closes the section in both rows, connected or not.
        QCOMPARE(tab.visibleTexts("zypHint").last(),
                 QString("Deze velden worden automatisch overgenomen van de ISP en zijn niet "
                         "handmatig aan te passen."));
    }

    // Fewer WAN lines than cables: the warning counts what Save will cut loose, and the lines
    // shown follow the chosen count.
    void fewerWanPortsWarnsOfLooseCables_data() {
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("warning");
        // The device starts with three lines and has cables on indices 1 and 2. One line leaves
        // only index 0, so both cables come loose; two lines lose only index 2, which takes the
        // singular text. With 3 or 5 lines both cables keep their port.
        QTest::newRow("3 to 1") << 1 << "2 aangesloten kabels komen los te hangen bij opslaan.";
        QTest::newRow("3 to 2") << 2 << "1 aangesloten kabel komt los te hangen bij opslaan.";
        QTest::newRow("3 to 3") << 3 << "";
        QTest::newRow("3 to 5") << 5 << "";
    }

    void fewerWanPortsWarnsOfLooseCables() {
        QFETCH(int, ports);
        QFETCH(QString, warning);
        NetworkBuilder b;
        const auto wan = b.add("wcd", "WAN-1");
        b.device(wan).portCount = 3;
        for (std::int64_t port : {1, 2}) {
            const auto router = b.add("router", "Router-1");
            b.cable(wan, port, router, 0);
        }
        OpenTab tab(b.network, wan, TabKey::Network);
        QVERIFY(tab.visibleTexts("zypWarning").isEmpty());

        auto* list = tab.body()->findChild<QComboBox*>();
        QCOMPARE(list->currentText(), QString("3 poorten"));
        const int target = list->findData(QString::number(ports));
        while (list->currentIndex() != target)
            QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);

        QCOMPARE(zyp::inspector::draftPortCount(tab.draft()), std::int64_t{ports});
        QCOMPARE(tab.visibleTexts("zypWarning"),
                 warning.isEmpty() ? QStringList{} : QStringList{warning});
        for (int k = 1; k <= 5; ++k) {
            auto* field = tab.field(QString("Poort %1").arg(k));
            QCOMPARE(field != nullptr, k <= ports);
            if (field != nullptr)
                QCOMPARE(field->text(), QString("203.0.113.%1").arg(k));
        }
        QVERIFY(tab.networkUntouched());
    }
};

// Each test file has its own main and so becomes a separate program, with an application object
// made before the first tab opens.
QTEST_MAIN(NetworkTabTest)
#include "network_tab_test.moc"
