#include "inspector/draft_holder.h"
#include "inspector/inspector_panel.h"
#include "inspector/inspector_tab_strip.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/power_button.h"
#include "inspector/save_button.h"
#include "inspector/slot_frame.h"
#include "inspector/window_header.h"
#include "inspector/window_shadow.h"
#include "network_builder.h"
#include "window_harness.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;
using editor::SlotKey;
using inspector::TabKey;

// A PC and a server on a switch: what the device windows are opened on.
struct Classroom {
    Harness h;
    std::string pc;
    std::string server;
    std::string sw;
    std::string router;
    std::string cable;

    Classroom() {
        testing::NetworkBuilder b;
        pc = b.add("pc", "PC-1", 100, 200);
        server = b.add("server-web", "Webserver-1", 300, 200);
        sw = b.add("switch", "Switch-1", 500, 200);
        router = b.add("enterprise-router", "Router-1", 700, 200);
        cable = b.cable(pc, 0, sw, 1);
        h.ws().replaceActiveNetwork(b.network);
        h.window->resize(1280, 900);
        QCoreApplication::processEvents();
    }

    editor::Workspace& ws() { return h.ws(); }
    // The server with its four roles on: the most tabs a window has.
    void serverWithAllRoles() {
        auto network = ws().live();
        for (auto& d : network.devices) {
            if (d.id == server) {
                auto roles = d.config.serverRoles.value_or(model::ServerRoles{});
                roles.webEnabled = roles.dnsEnabled = roles.dhcpEnabled = roles.fileEnabled = true;
                d.config.serverRoles = roles;
            }
        }
        ws().replaceActiveNetwork(network);
    }
    app::InspectorWindows& inspectors() { return h.window->inspectors(); }
    app::InspectorPanel& panel() { return h.window->inspectorPanel(); }
    app::InspectorWindow* window(SlotKey slot) { return inspectors().window(slot); }
    const model::Device& device(const std::string& id) {
        return *model::deviceById(ws().live(), id);
    }

    // Opens the device in the slot, docked or floating, and lets the layout settle.
    app::InspectorWindow& open(const std::string& id, SlotKey slot, bool docked = true) {
        // openDevice takes no slot and uses the active one, so the activation has to come first.
        ws().activateSlot(slot);
        ws().openDevice(model::DeviceId(id));
        if (docked)
            ws().dockSlot(slot);
        QCoreApplication::processEvents();
        // The reference holds as long as this window lives. Closing the slot or opening another
        // device in it ends that.
        return *window(slot);
    }
    // The frame's body in the main window's coordinates. Device windows are children of the main
    // window, so their geometry() uses the same coordinates and can be compared directly.
    QRect frameBody(SlotKey slot) {
        const auto& frame = panel().frame(slot);
        return QRect(frame.body()->mapTo(h.window.get(), QPoint(0, 0)), frame.body()->size());
    }
    QRect panelRect() { return QRect(panel().mapTo(h.window.get(), QPoint(0, 0)), panel().size()); }
    // Goes through the setting instead of the toggle button. The panel is settled and pending
    // events are handled before the caller looks at it.
    void setPanelExpanded(bool expanded) {
        h.window->controller().updateSettings({{"inspectorPanelVisible", expanded}});
        panel().settle();
        QCoreApplication::processEvents();
    }
    // A mouse event on `widget` at a point given in the main window's coordinates.
    void mouse(QWidget* widget, QEvent::Type type, QPoint at,
               Qt::MouseButtons buttons = Qt::LeftButton) {
        // During a drag the header moves along with its window. Going through global coordinates
        // gives each event a local position that fits where the widget is at that moment, so tests
        // can state the pointer's path in the fixed coordinates of the main window.
        const QPoint global = h.window->mapToGlobal(at);
        // On release the set of held buttons is empty, because Qt reports the buttons as they are
        // after the event.
        QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons,
                          Qt::NoModifier);
        // Delivered straight to the widget and handled before the call returns. No lookup by
        // position takes place, so the header keeps receiving moves while the point lies over the
        // panel or the canvas, as it would with the mouse grabbed.
        QApplication::sendEvent(widget, &event);
    }
    QPoint headerPoint(app::InspectorWindow& w) {
        // On the name, away from the buttons.
        return w.geometry().topLeft() + QPoint(60, w.header().height() / 2);
    }
    // The key goes to the canvas, so closing a window with Escape is tested without the focus
    // being inside that window.
    void escape() { QTest::keyClick(&h.canvas(), Qt::Key_Escape); }
};

inspector::Draft renamed(const inspector::Draft& draft, const std::string& label) {
    auto next = draft;
    next.device.label = label;
    return next;
}

} // namespace

class InspectorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensInTheActiveSlotDockedOverItsFrame() {
        Classroom c;
        QCOMPARE(c.panel().frame(SlotKey::Slot1).message()->text(),
                 QStringLiteral("Leeg: selecteer of dubbelklik een apparaat op het canvas."));
        auto& window = c.open(c.pc, SlotKey::Slot1);
        QCOMPARE(window.header().nameLabel()->text(), QStringLiteral("PC-1"));
        QCOMPARE(window.tabStrip().tabs(),
                 (std::vector<TabKey>{TabKey::Network, TabKey::Ping, TabKey::Prompt,
                                      TabKey::Browser, TabKey::Firewall}));
        QCOMPARE(window.shownTab(), TabKey::Network);
        QCOMPARE(window.geometry(), c.frameBody(SlotKey::Slot1));
        QVERIFY(window.isVisible());
        QVERIFY(window.header().pinButton()->isHidden());
        QVERIFY(c.panel().frame(SlotKey::Slot1).badge()->isVisible());
        QVERIFY(!c.panel().frame(SlotKey::Slot2).badge()->isVisible());

        // Floating: its type's width at its remembered place, the frame says so.
        c.ws().floatSlot(SlotKey::Slot1, 420, 90);
        QCOMPARE(c.window(SlotKey::Slot1), &window);
        QCOMPARE(window.geometry().topLeft(), QPoint(420, 90));
        QCOMPARE(window.width(), 440);
        QVERIFY(window.height() <= static_cast<int>(900 * 0.85));
        QVERIFY(!window.header().pinButton()->isHidden());
        QCOMPARE(c.panel().frame(SlotKey::Slot1).message()->text(),
                 QStringLiteral("<b>PC-1</b> is losgekoppeld en zweeft op het canvas. Sleep het "
                                "venster hierheen om het weer vast te zetten."));

        // The pin docks it again; another device in the slot is a new window.
        window.header().pinButton()->click();
        QVERIFY(c.ws().slot(SlotKey::Slot1).docked);
        QPointer<app::InspectorWindow> old(&window);
        c.ws().openDevice(model::DeviceId(c.server));
        QVERIFY(c.window(SlotKey::Slot1) != old.data());
        QCOMPARE(c.window(SlotKey::Slot1)->width(), 680);
        QCOMPARE(c.window(SlotKey::Slot1)->shownTab(), TabKey::General);
    }

    // Docked windows follow their frames when the main window changes size.
    void dockedWindowsFollowTheirFrames() {
        Classroom c;
        auto& one = c.open(c.pc, SlotKey::Slot1);
        auto& two = c.open(c.server, SlotKey::Slot2);
        c.h.window->resize(1000, 700);
        QCoreApplication::processEvents();
        QCOMPARE(one.geometry(), c.frameBody(SlotKey::Slot1));
        QCOMPARE(two.geometry(), c.frameBody(SlotKey::Slot2));
        // QRect::bottom() is the last row inside the rectangle, so a strictly greater top means
        // the two windows share no row.
        QVERIFY(two.geometry().top() > one.geometry().bottom());
    }

    // Header and footer of a floating window stay inside the main window, wherever it was left:
    // slot 2 starts at y = 420, and a tall window there hid "Opslaan" below the bottom edge.
    void floatingWindowsKeepHeaderAndFooterInside_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QPoint>("floatPos");
        QTest::newRow("router, slot 2's start, 800x600")
            << QSize(800, 600) << "router" << QPoint(300, 420);
        QTest::newRow("pc, slot 2's start, 1280x900")
            << QSize(1280, 900) << "pc" << QPoint(420, 420);
        QTest::newRow("server far below, 1366x768")
            << QSize(1366, 768) << "server" << QPoint(200, 5000);
        QTest::newRow("router above the top, 800x600")
            << QSize(800, 600) << "router" << QPoint(100, -300);
    }
    void floatingWindowsKeepHeaderAndFooterInside() {
        QFETCH(QSize, size);
        QFETCH(QString, device);
        QFETCH(QPoint, floatPos);
        Classroom c;
        c.h.window->resize(size);
        QCoreApplication::processEvents();
        const std::string id = device == "router" ? c.router : device == "pc" ? c.pc : c.server;
        auto& window = c.open(id, SlotKey::Slot2, false);
        c.ws().floatSlot(SlotKey::Slot2, floatPos.x(), floatPos.y());
        QCoreApplication::processEvents();
        const QRect inside(QPoint(0, c.h.window->centralWidget()->y()),
                           QPoint(size.width() - 1, size.height() - 1));
        QVERIFY2(inside.contains(window.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(window.x())
                                                                    .arg(window.y())
                                                                    .arg(window.width())
                                                                    .arg(window.height())));
        const auto& save = window.saveButton();
        QVERIFY(save.isVisible());
        QVERIFY(inside.contains(QRect(save.mapTo(c.h.window.get(), QPoint(0, 0)), save.size())));
        // The remembered place is kept: a larger window puts it back there.
        QCOMPARE(c.ws().slot(SlotKey::Slot2).floatY, double(floatPos.y()));
    }

    // A slot without a docked window keeps its title and message; the rest of its room goes to
    // the other window. Two docked windows share the height equally.
    void anEmptySlotGivesItsRoomToTheOtherWindow() {
        Classroom c;
        c.h.window->resize(800, 600);
        QCoreApplication::processEvents();
        const int column = c.panel().height() - c.panel().toggleButton().height();
        auto& one = c.open(c.pc, SlotKey::Slot1);
        QVERIFY2(one.height() > column * 2 / 3, qPrintable(QString::number(one.height())));
        QCOMPARE(one.geometry(), c.frameBody(SlotKey::Slot1));
        // The empty frame still shows its message whole.
        const auto* message = c.panel().frame(SlotKey::Slot2).message();
        QVERIFY(message->height() >= message->heightForWidth(message->width()));

        auto& two = c.open(c.server, SlotKey::Slot2);
        QCoreApplication::processEvents();
        QVERIFY2(std::abs(one.height() - two.height()) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(one.height()).arg(two.height())));
        QCOMPARE(two.geometry(), c.frameBody(SlotKey::Slot2));

        // Floating, slot 2 leaves the panel to slot 1 again; closing slot 1 gives it to slot 2.
        c.ws().floatSlot(SlotKey::Slot2, 100, 90);
        QCoreApplication::processEvents();
        QVERIFY(one.height() > column * 2 / 3);
        c.ws().dockSlot(SlotKey::Slot2);
        c.ws().closeSlot(SlotKey::Slot1);
        QCoreApplication::processEvents();
        QVERIFY(two.height() > column * 2 / 3);
        QCOMPARE(two.geometry(), c.frameBody(SlotKey::Slot2));
    }

    // Every tab shows its whole label and its icon, also docked in the 360 px panel at 800 x 600
    // and for a server with all four roles: the tabs wrap into rows that all lie inside the strip.
    void everyTabIsReadableDockedAndFloating_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("docked");
        for (const QSize size : {QSize(800, 600), QSize(1366, 768)}) {
            for (const bool docked : {true, false}) {
                const auto name = QStringLiteral("%1x%2 %3")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(docked ? "docked" : "floating");
                QTest::newRow(qPrintable(name)) << size << docked;
            }
        }
    }
    void everyTabIsReadableDockedAndFloating() {
        QFETCH(QSize, size);
        QFETCH(bool, docked);
        Classroom c;
        c.serverWithAllRoles();
        c.h.window->resize(size);
        QCoreApplication::processEvents();
        for (const auto& id : {c.pc, c.server, c.sw, c.router}) {
            auto& window = c.open(id, SlotKey::Slot1, docked);
            QCoreApplication::processEvents();
            const auto& strip = window.tabStrip();
            const QRect inside(QPoint(0, 0), strip.size());
            if (id == c.server)
                QCOMPARE(strip.tabs().size(), std::size_t(9));
            for (const auto key : strip.tabs()) {
                const auto* tab = strip.buttonFor(key);
                const auto what = QStringLiteral("%1 %2 at %3,%4 %5x%6 in %7x%8")
                                      .arg(c.device(id).label.c_str())
                                      .arg(tab->accessibleName())
                                      .arg(tab->x())
                                      .arg(tab->y())
                                      .arg(tab->width())
                                      .arg(tab->height())
                                      .arg(strip.width())
                                      .arg(strip.height());
                QVERIFY2(tab->isVisible() && inside.contains(tab->geometry()), qPrintable(what));
                // Room for the icon and the whole label.
                QVERIFY2(tab->width() >= tab->sizeHint().width(), qPrintable(what));
            }
            // The strip is as tall as its rows, not cut and not padded.
            QCOMPARE(strip.height(), strip.heightForWidth(strip.width()));
            c.ws().closeSlot(SlotKey::Slot1);
            QCoreApplication::processEvents();
        }
    }

    // Two docked windows at 800 x 600 leave each some 200 px: the tabs then scroll with the body,
    // so no row of tabs is cut off and the body keeps the room there is. A tall window keeps its
    // tabs above the body.
    void aLowWindowScrollsItsTabsWithTheBody() {
        Classroom c;
        c.serverWithAllRoles();
        c.h.window->resize(800, 600);
        QCoreApplication::processEvents();
        auto& pc = c.open(c.pc, SlotKey::Slot1);
        auto& server = c.open(c.server, SlotKey::Slot2);
        QCoreApplication::processEvents();
        for (auto* window : {&pc, &server}) {
            QVERIFY(window->tabsScrollWithBody());
            const auto* body = window->scrollArea().widget();
            const QRect above(0, 0, window->width(),
                              window->footerCloseButton().parentWidget()->y());
            for (const auto key : window->tabStrip().tabs()) {
                const auto* tab = window->tabStrip().buttonFor(key);
                const QRect at(tab->mapTo(window, QPoint(0, 0)), tab->size());
                QVERIFY2(body->isAncestorOf(tab) || above.contains(at),
                         qPrintable(tab->accessibleName()));
            }
            // The body shows from the top, tabs first.
            QCOMPARE(window->scrollArea().verticalScrollBar()->value(), 0);
        }
        // Alone in a taller main window, the PC window has room for its tabs above the body again.
        c.ws().closeSlot(SlotKey::Slot2);
        c.h.window->resize(1280, 900);
        QCoreApplication::processEvents();
        QVERIFY(!pc.tabsScrollWithBody());
        QVERIFY(!pc.scrollArea().widget()->isAncestorOf(&pc.tabStrip()));
    }

    // Each row gives the text put in the draft and the name found in the network after saving.
    // Outer spaces are dropped, and a name of spaces alone leaves PC-1 in place.
    void saveAppliesTheDraftToastsAndConfirmsFor1500ms_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("new name") << QStringLiteral("  Lokaal-PC ") << QStringLiteral("Lokaal-PC");
        QTest::newRow("blank keeps the old name")
            << QStringLiteral("   ") << QStringLiteral("PC-1");
    }

    void saveAppliesTheDraftToastsAndConfirmsFor1500ms() {
        QFETCH(QString, typed);
        QFETCH(QString, savedName);
        Classroom c;
        auto& window = c.open(c.pc, SlotKey::Slot1);
        QSignalSpy toasts(&c.h.window->controller(), &app::WorkspaceController::toastPosted);
        window.draft().update(renamed(window.draft().draft(), typed.toStdString()));
        // Typing reaches nothing but the draft.
        QCOMPARE(QString::fromStdString(c.device(c.pc).label), QStringLiteral("PC-1"));
        window.chooseTab(TabKey::Ping);

        auto& save = window.saveButton();
        QCOMPARE(save.text(), QStringLiteral(" Opslaan"));
        save.click();
        QCOMPARE(QString::fromStdString(c.device(c.pc).label), savedName);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(),
                 QStringLiteral("Instellingen van %1 opgeslagen").arg(savedName));
        QCOMPARE(window.header().nameLabel()->text(), savedName);
        // The window stays, with its draft and its tab.
        QCOMPARE(c.window(SlotKey::Slot1), &window);
        QCOMPARE(QString::fromStdString(window.draft().draft().device.label), typed);
        QCOMPARE(window.shownTab(), TabKey::Ping);

        QCOMPARE(save.text(), QStringLiteral(" Opgeslagen"));
        c.h.clock.advance(1000);
        save.click(); // starts the 1500 ms again
        c.h.clock.advance(1499);
        QCOMPARE(save.text(), QStringLiteral(" Opgeslagen"));
        c.h.clock.advance(1);
        QCOMPARE(save.text(), QStringLiteral(" Opslaan"));
    }

    void closingCancelsTheConfirmation() {
        Classroom c;
        auto& window = c.open(c.pc, SlotKey::Slot1);
        window.saveButton().click();
        QVERIFY(window.saveButton().showsSaved());
        // The toast's timer and the confirmation's.
        const auto pending = c.h.clock.pending();
        window.footerCloseButton().click();
        QVERIFY(!c.ws().slot(SlotKey::Slot1).deviceId);
        QVERIFY(!c.window(SlotKey::Slot1));
        // Exactly one timer goes. The confirmation's must not fire for a window that is gone,
        // while the toast's keeps running because the toast outlives the window.
        QCOMPARE(c.h.clock.pending(), pending - 1);
        // The slot keeps where it was docked; the frame is empty again.
        QVERIFY(c.ws().slot(SlotKey::Slot1).docked);
        QCOMPARE(c.panel().frame(SlotKey::Slot1).message()->text(),
                 QStringLiteral("Leeg: selecteer of dubbelklik een apparaat op het canvas."));
    }

    // The last column is the state stored after one more click. Booting leads back to off and not
    // to on, since a click cuts the start short.
    void powerButtonShowsTheSavedState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("afterClick");
        QTest::newRow("on") << "on"
                            << "Aan"
                            << "Apparaat is ingeschakeld — klik om uit te schakelen"
                            << "off";
        QTest::newRow("off") << "off"
                             << "Uit"
                             << "Apparaat is uitgeschakeld — klik om in te schakelen"
                             << "booting";
        QTest::newRow("booting")
            << "booting"
            << "Opstarten…"
            << "Apparaat is aan het opstarten — klik om direct uit te schakelen"
            << "off";
    }

    void powerButtonShowsTheSavedState() {
        QFETCH(QString, state);
        QFETCH(QString, label);
        QFETCH(QString, tooltip);
        QFETCH(QString, afterClick);
        Classroom c;
        auto& window = c.open(c.pc, SlotKey::Slot1);
        // Reach the state through the button itself: on, off, booting.
        auto* power = window.header().powerButton();
        while (QString::fromStdString(c.device(c.pc).powerState.value_or("on")) != state)
            power->click();
        window.draft().update(renamed(window.draft().draft(), "Nog niet opgeslagen"));
        QCOMPARE(power->text(), label);
        QCOMPARE(power->toolTip(), tooltip);

        power->click();
        QCOMPARE(QString::fromStdString(*c.device(c.pc).powerState), afterClick);
        // Neither saved nor discarded.
        QCOMPARE(QString::fromStdString(c.device(c.pc).label), QStringLiteral("PC-1"));
        QCOMPARE(window.draft().draft().device.label, std::string("Nog niet opgeslagen"));
        QCOMPARE(c.window(SlotKey::Slot1), &window);
    }

    // Unticking "managed" hides the VLAN tab and shows the first; ticking it shows VLAN again.
    void tabsFollowTheDraft() {
        Classroom c;
        auto& window = c.open(c.sw, SlotKey::Slot1);
        auto managed = window.draft().draft();
        managed.device.managed = true;
        window.draft().update(managed);
        QCOMPARE(window.tabStrip().tabs(), (std::vector<TabKey>{TabKey::General, TabKey::Vlan}));
        window.chooseTab(TabKey::Vlan);
        auto* vlanBody = window.shownBody();
        managed.device.managed = false;
        window.draft().update(managed);
        QCOMPARE(window.tabStrip().tabs(), std::vector<TabKey>{TabKey::General});
        QCOMPARE(window.shownTab(), TabKey::General);
        managed.device.managed = true;
        window.draft().update(managed);
        QCOMPARE(window.shownTab(), TabKey::Vlan);
        QCOMPARE(window.shownBody(), vlanBody); // kept while the window lives
    }

    void collapsingHidesDockedWindowsAndKeepsTheirDrafts() {
        Classroom c;
        auto& one = c.open(c.pc, SlotKey::Slot1);
        auto& two = c.open(c.server, SlotKey::Slot2);
        one.draft().update(renamed(one.draft().draft(), "Concept 1"));
        auto& toggle = c.panel().toggleButton();
        QCOMPARE(toggle.toolTip(), QStringLiteral("Zijpaneel inklappen"));
        QVERIFY(!c.panel().deviceDotShown());

        toggle.click();
        c.panel().settle();
        QCoreApplication::processEvents();
        QVERIFY(!c.h.window->controller().settings().inspectorPanelVisible());
        QCOMPARE(c.panel().width(), 40);
        QCOMPARE(toggle.toolTip(), QStringLiteral("Zijpaneel uitklappen"));
        QVERIFY(c.panel().deviceDotShown());
        QVERIFY(!one.isVisible());
        QVERIFY(!two.isVisible());
        QVERIFY(c.ws().slot(SlotKey::Slot1).deviceId);
        QVERIFY(c.ws().slot(SlotKey::Slot2).deviceId);

        toggle.click();
        c.panel().settle();
        QCoreApplication::processEvents();
        QCOMPARE(c.panel().width(), 360);
        QCOMPARE(c.window(SlotKey::Slot1), &one);
        QVERIFY(one.isVisible() && two.isVisible());
        QCOMPARE(one.geometry(), c.frameBody(SlotKey::Slot1));
        QCOMPARE(one.draft().draft().device.label, std::string("Concept 1"));

        // Empty slots: no dot while collapsed.
        c.ws().closeSlot(SlotKey::Slot1);
        c.ws().closeSlot(SlotKey::Slot2);
        c.setPanelExpanded(false);
        QVERIFY(!c.panel().deviceDotShown());
    }

    void headerDragFloatsFollowsAndDocksOverThePanel() {
        Classroom c;
        auto& window = c.open(c.pc, SlotKey::Slot1);
        auto* header = &window.header();
        const QRect docked = window.geometry();
        const QPoint press = c.headerPoint(window);

        // At most 4 px: nothing happens.
        c.mouse(header, QEvent::MouseButtonPress, press);
        c.mouse(header, QEvent::MouseMove, press + QPoint(4, 0));
        c.mouse(header, QEvent::MouseMove, press + QPoint(2, 3));
        c.mouse(header, QEvent::MouseButtonRelease, press + QPoint(2, 3));
        QVERIFY(c.ws().slot(SlotKey::Slot1).docked);
        QCOMPARE(window.geometry(), docked);

        // Past 4 px it floats at once and follows the pointer.
        c.mouse(header, QEvent::MouseButtonPress, press);
        c.mouse(header, QEvent::MouseMove, press + QPoint(-3, 4));
        QVERIFY(!c.ws().slot(SlotKey::Slot1).docked);
        QCOMPARE(c.ws().slot(SlotKey::Slot1).floatX, double(docked.x() - 3));
        // Kept 8 px inside the main window's right edge.
        QCOMPARE(window.geometry().topLeft(), QPoint(1280 - 440 - 8, docked.y() + 4));
        QVERIFY(window.shadow().ring()); // still over the panel
        // High enough that its footer stays inside the main window, where it is kept.
        const QPoint away(300, 240);
        c.mouse(header, QEvent::MouseMove, away);
        QVERIFY(!window.shadow().ring());
        QCOMPARE(window.geometry().topLeft(), away - (press - docked.topLeft()));
        c.mouse(header, QEvent::MouseButtonRelease, away);
        QVERIFY(!c.ws().slot(SlotKey::Slot1).docked);
        QCOMPARE(c.ws().slot(SlotKey::Slot1).floatX, double(away.x() - (press.x() - docked.x())));

        // Dropped over the other slot's frame, it docks into its own.
        const QPoint grab = c.headerPoint(window);
        const QPoint overSlot2 = c.frameBody(SlotKey::Slot2).center();
        c.mouse(header, QEvent::MouseButtonPress, grab);
        c.mouse(header, QEvent::MouseMove, overSlot2);
        QVERIFY(window.shadow().ring());
        c.mouse(header, QEvent::MouseButtonRelease, overSlot2);
        QVERIFY(c.ws().slot(SlotKey::Slot1).docked);
        QVERIFY(!c.ws().slot(SlotKey::Slot2).deviceId);
        QVERIFY(!window.shadow().ring());
        QCOMPARE(window.geometry(), c.frameBody(SlotKey::Slot1));
    }

    void pressesActivateTheirSlot() {
        Classroom c;
        auto& one = c.open(c.pc, SlotKey::Slot1);
        c.open(c.server, SlotKey::Slot2);
        // Opening a device leaves its slot active, so slot 2 is the starting point and the click
        // below has something to change.
        QCOMPARE(c.ws().activeSlot(), SlotKey::Slot2);
        // A header button activates without a drag.
        QTest::mouseClick(one.header().powerButton(), Qt::LeftButton);
        QCOMPARE(c.ws().activeSlot(), SlotKey::Slot1);
        // The press reached the button, not the header's drag handling, so a later move cannot
        // carry the window along.
        QVERIFY(!one.drag().pressed);
        // A press on the frame of an empty slot.
        c.ws().closeSlot(SlotKey::Slot2);
        // The slot was emptied first, so no docked window covers the frame and the frame itself
        // takes the press.
        auto& frame2 = c.panel().frame(SlotKey::Slot2);
        QTest::mousePress(&frame2, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(c.ws().activeSlot(), SlotKey::Slot2);
        // A press on the body of a window.
        QTest::mousePress(one.scrollArea().viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(c.ws().activeSlot(), SlotKey::Slot1);
    }

    void escapeClosesTheActiveWindowOnly() {
        Classroom c;
        c.open(c.pc, SlotKey::Slot1);
        auto& two = c.open(c.server, SlotKey::Slot2);
        c.ws().activateSlot(SlotKey::Slot1);
        // The cable popup takes the first Escape.
        c.ws().showCableInfo(model::CableId(c.cable));
        // One Escape closes one thing: the popup goes and the active window stays for the next
        // press.
        c.escape();
        QVERIFY(!c.ws().cableInfo());
        QVERIFY(c.window(SlotKey::Slot1));

        // Also when the window is not drawn in the collapsed panel.
        c.setPanelExpanded(false);
        // Closing depends on the active slot and not on what is visible.
        c.escape();
        QVERIFY(!c.window(SlotKey::Slot1));
        QCOMPARE(c.window(SlotKey::Slot2), &two);
        // Slot 1 is still active but now empty, so this Escape does nothing. It must not move on
        // to the window in slot 2.
        c.escape();
        QCOMPARE(c.window(SlotKey::Slot2), &two);

        // Not from under a dialog.
        c.ws().activateSlot(SlotKey::Slot2);
        // Slot 2 was made active first, so without the dialog the next Escape would close its
        // window.
        c.ws().setOpen(editor::Dialog::About, true);
        QTest::keyClick(c.h.window.get(), Qt::Key_Escape);
        QCOMPARE(c.window(SlotKey::Slot2), &two);
        c.ws().setOpen(editor::Dialog::About, false);
        // The same key closes the window once the dialog is shut, which shows that the open dialog
        // was what held it back.
        c.escape();
        QVERIFY(!c.window(SlotKey::Slot2));
    }

    void deletingTheDeviceClosesItsWindow() {
        Classroom c;
        c.open(c.pc, SlotKey::Slot1);
        c.open(c.server, SlotKey::Slot2);
        // The window closes because its device leaves the network; no call here touches the slot.
        // The other slot is left alone.
        c.ws().deleteDevices({model::DeviceId(c.pc)});
        QVERIFY(!c.window(SlotKey::Slot1));
        QVERIFY(!c.ws().slot(SlotKey::Slot1).deviceId);
        QVERIFY(c.window(SlotKey::Slot2));
    }

    // Slot 2 lies above slot 1; both lie below the dialogs and the toasts.
    void stackingOrder() {
        Classroom c;
        // Slot 2 is opened first on purpose. If the order simply followed the opening, slot 1
        // would end up on top and the checks would fail.
        auto& two = c.open(c.server, SlotKey::Slot2, false);
        auto& one = c.open(c.pc, SlotKey::Slot1, false);
        // Qt paints sibling widgets in the order of the parent's child list, later ones on top, so
        // a higher index means nearer to the user. Each shadow comes directly under its own
        // window's level, and slot 1's pair lies below slot 2's.
        const auto children = c.h.window->children();
        const auto at = [&](const QObject* child) { return children.indexOf(child); };
        QVERIFY(at(&one.shadow()) < at(&one));
        QVERIFY(at(&one) < at(&two.shadow()));
        QVERIFY(at(&two.shadow()) < at(&two));
        for (const auto* child : children) {
            // Class names carry their namespace, so the end of the name is matched. The name also
            // serves as the failure message.
            const auto name = QString::fromLatin1(child->metaObject()->className());
            if (name.endsWith(QLatin1String("FloatingDialog")) ||
                name.endsWith(QLatin1String("ToastArea")))
                QVERIFY2(at(child) > at(&two), qPrintable(name));
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(InspectorWindowTest)
#include "inspector_window_test.moc"
