// The address fields stay where they are while a student types: the status box above them keeps
// room for its taller form, so a typed address that becomes valid (or stops being valid) moves
// nothing under the pointer.

#include "inspector_tab_fixture.h"

#include <QtTest>

using zyp::inspector::TabKey;
using zyp::testing::NetworkBuilder;
using zyp::testing::OpenTab;

class SteadyFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void fieldsNeverMoveWhileTyping_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("width");
        // Docked in the panel, a floating PC window, a floating server window.
        QTest::newRow("pc docked") << "pc" << 320;
        QTest::newRow("pc floating") << "pc" << 440;
        QTest::newRow("server floating") << "server-generic" << 680;
    }
    void fieldsNeverMoveWhileTyping() {
        QFETCH(QString, item);
        QFETCH(int, width);
        NetworkBuilder b;
        const auto id = b.add(item.toStdString(), "Apparaat-1");
        auto& config = b.device(id).config;
        config.ipMode = "static";
        config.ipAddress = config.gateway = config.dns = "";
        config.subnetMask = "255.255.255.0";
        OpenTab tab(b.network, id, TabKey::Network);
        tab.body()->resize(width, 1200);
        QCoreApplication::processEvents();

        const QStringList labels{"IP-adres", "Subnetmasker", "Gateway", "DNS-server"};
        const auto places = [&] {
            QList<QPoint> out;
            for (const auto& label : labels) {
                auto* field = tab.field(label);
                out << (field ? field->mapTo(tab.body(), QPoint(0, 0)) : QPoint(-1, -1));
            }
            return out;
        };
        const auto start = places();
        QVERIFY(!start.contains(QPoint(-1, -1)));
        auto* address = tab.field("IP-adres")->input();
        address->setFocus();
        // Invalid, valid from "192.168.1.2" on, then invalid again on the way back.
        for (const QChar c : QStringLiteral("192.168.1.20"))
            QTest::keyClick(address, c.toLatin1());
        QCOMPARE(tab.visibleTexts("zypInfoTitle"), QStringList{"Huidige netwerkgegevens"});
        QCOMPARE(places(), start);
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(address, Qt::Key_Backspace);
            QCOMPARE(places(), start);
        }
        QCOMPARE(tab.visibleTexts("zypInfoTitle"), QStringList{"Nog geen geldig IP-adres"});
        // The mask going bad and good again moves nothing either.
        tab.type(tab.field("IP-adres"), "10.0.0.5");
        tab.type(tab.field("Subnetmasker"), "255.255.0");
        QCOMPARE(places(), start);
        tab.type(tab.field("Subnetmasker"), "255.255.0.0");
        QCOMPARE(tab.visibleTexts("zypInfoTitle"), QStringList{"Huidige netwerkgegevens"});
        QCOMPARE(places(), start);
    }
};

QTEST_MAIN(SteadyFieldsTest)
#include "steady_fields_test.moc"
