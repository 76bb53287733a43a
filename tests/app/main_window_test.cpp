#include "canvas/canvas_widget.h"
#include "canvas/scene_painter.h"
#include "editor/device_geometry.h"
#include "editor/host_services.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "host/key_router.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "icons/line_icons.h"
#include "model/device_ports.h"
#include "model/id_counter.h"
#include "model/placement.h"
#include "model/settings_store.h"
#include "shell/command_table.h"
#include "shell/floating_dialog.h"
#include "shell/menu_bar.h"
#include "shell/unsaved_changes_prompt.h"
#include "window_harness.h"

#include <QLineEdit>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace zyp;

using apptest::FakeHost;
using apptest::Harness;

// Returns the event by value with empty text, so a lookup has only the key, the modifiers and the
// repeat flag to go by. QTest::keyPress has no argument for auto-repeat, which is why held keys
// are built here.
QKeyEvent keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensTitledAtItsStartSize() {
        Harness h;
        // Waiting for exposure lets the platform finish showing the window, so the size read below
        // is the one it really got.
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QCOMPARE(h.window->windowTitle(), QStringLiteral("ZYP-tool v0.3.2"));
        QCOMPARE(h.window->size(), QSize(800, 600));
    }

    // The settings, help and About dialogs cost nothing at start: each is built when it first
    // opens, on its own command, and the same dialog opens every later time.
    void dialogsAreBuiltOnFirstUse_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("body");
        QTest::newRow("settings") << int(editor::CommandId::Settings)
                                  << int(editor::Dialog::Settings) << "settingsDialog";
        QTest::newRow("help") << int(editor::CommandId::Help) << int(editor::Dialog::Help)
                              << "helpDialog";
        QTest::newRow("about") << int(editor::CommandId::About) << int(editor::Dialog::About)
                               << "aboutDialog";
    }
    void dialogsAreBuiltOnFirstUse() {
        QFETCH(int, command);
        QFETCH(int, dialog);
        QFETCH(QString, body);
        Harness h;
        QCoreApplication::processEvents();
        for (const char* name : {"settingsDialog", "helpDialog", "aboutDialog"})
            QVERIFY2(!h.window->findChild<QWidget*>(QString::fromLatin1(name)), name);
        const auto which = static_cast<editor::Dialog>(dialog);
        QVERIFY(!h.window->builtDialog(which));

        QVERIFY(h.window->commands().run(static_cast<editor::CommandId>(command)));
        QCoreApplication::processEvents();
        auto* frame = h.window->builtDialog(which);
        QVERIFY(frame && frame->isOpen());
        auto* built = h.window->findChild<QWidget*>(body);
        QVERIFY(built && frame->isAncestorOf(built));
        QCOMPARE(h.window->findChildren<QWidget*>(body).size(), 1);
        // Only the dialog asked for was built.
        for (const char* name : {"settingsDialog", "helpDialog", "aboutDialog"})
            QCOMPARE(h.window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr,
                     body == QLatin1String(name));

        frame->dismiss();
        QVERIFY(!h.ws().isOpen(which));
        QVERIFY(h.window->commands().run(static_cast<editor::CommandId>(command)));
        QCoreApplication::processEvents();
        QCOMPARE(h.window->builtDialog(which), frame);
        QVERIFY(frame->isOpen());
        QCOMPARE(h.window->findChild<QWidget*>(body), built);
    }

    // In the 800 x 600 window: the IP-table button draws its chart as the program's own icon and
    // its text with characters the interface font has, and the conflict panel stays clear of it.
    void ipTableButtonAndConflictPanelInTheSmallWindow() {
        Harness h;
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        model::Network network;
        model::IdCounter ids;
        // Adds to the local network, not to the workspace, and returns the id for cabling. Only a
        // device given an address turns static; the switches are added without one and keep their
        // default configuration.
        const auto add = [&](std::string_view item, const std::string& label, double x,
                             const std::string& address = {}) {
            auto device =
                model::newDevice(*model::itemByKey(item), x, 200, h.ws().settings(), network, ids);
            device.label = label;
            if (!address.empty()) {
                device.config.ipMode = "static";
                device.config.ipAddress = address;
                device.config.subnetMask = "255.255.255.0";
            }
            network.devices.push_back(device);
            return device.id;
        };
        // The from end is fixed at port 0, so the PC goes first; port applies to the second
        // device, the switch.
        const auto cable = [&](const std::string& a, const std::string& b, std::int64_t port) {
            model::Cable c;
            c.id = ids.next();
            c.from = {a, 0, {}};
            c.to = {b, port, {}};
            network.cables.push_back(c);
        };
        for (int s = 1; s <= 4; ++s) {
            const auto sw = add("switch", "Switch-" + std::to_string(s), 120.0 * s);
            cable(add("pc", "PC-" + std::to_string(2 * s - 1), 120.0 * s, "192.168.1.10"), sw, 1);
            cable(add("pc", "PC-" + std::to_string(2 * s), 120.0 * s, "192.168.1.10"), sw, 2);
        }
        // The whole network goes in with one call, and the repaint then builds the scene that is
        // copied below.
        h.ws().replaceActiveNetwork(network);
        h.repaint();
        // A copy: grabbing the canvas below paints it, which builds the scene afresh.
        const scene::Scene scene = h.canvas().scene();

        // Both pointers aim into the local copy, so they stay valid while the canvas paints again
        // for the screenshot.
        const scene::Item* text = nullptr;
        const scene::Item* icon = nullptr;
        for (const auto& item : scene.overlay) {
            if (item.role == scene::Role::IpTableButtonText)
                text = &item;
            if (item.role == scene::Role::IpTableButtonIcon)
                icon = &item;
        }
        QVERIFY(text && icon);
        const auto& label = std::get<scene::TextShape>(text->shape);
        QCOMPARE(QString::fromStdString(label.text), QStringLiteral("Genereer IP-tabel"));
        const QFontMetricsF metrics(app::qtFont(label.font));
        // The check goes by whole code points, since a character beyond U+FFFF takes two QChars
        // and neither half could be looked up alone. A failure prints the code point in
        // hexadecimal.
        for (const char32_t c : QString::fromStdString(label.text).toStdU32String())
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(QString::number(c, 16)));
        // std::get throws when the item holds another kind of shape, so an icon drawn as plain
        // text would fail here.
        const auto& chart = std::get<scene::IconShape>(icon->shape);
        QVERIFY(app::hasLineIcon(chart.name));
        // The chart is drawn: its square holds the text's ink.
        const QImage shot = h.canvas().grab().toImage();
        int ink = 0;
        // Walks a square of chart.size around the centre and counts pixels with a grey value below
        // 128. Asking for more than 10 rules out a few stray dark pixels without tying the test to
        // the exact drawing.
        for (int y = int(chart.center.y - chart.size / 2); y < chart.center.y + chart.size / 2; ++y)
            for (int x = int(chart.center.x - chart.size / 2); x < chart.center.x + chart.size / 2;
                 ++x)
                ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY2(ink > 10, qPrintable(QString::number(ink)));

        QRectF panel;
        QRectF button;
        for (const auto& hit : scene.hits) {
            // Hit areas come in more than one shape, and only boxes can be compared as rectangles.
            const auto* box = std::get_if<scene::Box>(&hit.area);
            if (!box)
                continue;
            // A Box holds its four edges while QRectF wants a width and a height, hence the
            // subtractions.
            const QRectF rect(box->left, box->top, box->right - box->left, box->bottom - box->top);
            if (hit.kind == scene::HitKind::ConflictPanel)
                panel = rect;
            if (hit.kind == scene::HitKind::IpTableButton)
                button = rect;
        }
        // An empty QRectF intersects nothing, so without this check a missing panel or button
        // would pass the overlap test below.
        QVERIFY(!panel.isEmpty() && !button.isEmpty());
        QVERIFY2(!panel.intersects(button),
                 qPrintable(QStringLiteral("panel %1,%2 %3x%4, button %5,%6 %7x%8")
                                .arg(panel.x())
                                .arg(panel.y())
                                .arg(panel.width())
                                .arg(panel.height())
                                .arg(button.x())
                                .arg(button.y())
                                .arg(button.width())
                                .arg(button.height())));
    }

    void menuRowsFollowTheWorkspace() {
        Harness h;
        auto& menus = h.window->menus();
        // Looks the action up and reads its state on each call, so the answer is current after
        // every workspace change. The labels contain UTF-8 such as the ë in Kopiëren, hence
        // fromUtf8.
        auto enabled = [&](const char* label) {
            return menus.action(QString::fromUtf8(label))->isEnabled();
        };
        // In a fresh workspace nothing is selected, copied or undoable, so all of these rows start
        // disabled.
        QVERIFY(!enabled("Knippen"));
        QVERIFY(!enabled("Kopiëren"));
        QVERIFY(!enabled("Verwijderen"));
        QVERIFY(!enabled("Plakken"));
        QVERIFY(!enabled("Ongedaan maken"));
        QVERIFY(!enabled("Oudere ZYP-versies converteren..."));

        // Creating a device is an undo step in itself, but cutting and deleting need a selection,
        // so the device is selected before those rows are checked.
        const auto pc = h.ws().createDevice(*model::itemByKey("pc"), 200, 200);
        QVERIFY(enabled("Ongedaan maken"));
        h.ws().select({pc}, {});
        QVERIFY(enabled("Knippen"));
        QVERIFY(enabled("Verwijderen"));
        // The copy has to come before newTab: the new tab has no selection of its own, which is
        // why Kopiëren goes off again while Plakken stays on.
        h.ws().copy();
        h.ws().newTab(); // the clipboard is shared by all tabs
        QVERIFY(enabled("Plakken"));
        QVERIFY(!enabled("Kopiëren"));
        QVERIFY(!enabled("Oudere ZYP-versies converteren..."));

        // Undo keeps its menu open: the row runs without closing.
        QVERIFY(menus.action(QStringLiteral("Ongedaan maken"))->property("keepsMenuOpen").toBool());
        QVERIFY(!menus.action(QStringLiteral("Knippen"))->property("keepsMenuOpen").toBool());
    }

    void togglesChangeTheStoredSettingsAtOnce() {
        Harness h;
        auto* grid = h.window->menus().action(QStringLiteral("Raster tonen (Grid)"));
        QVERIFY(grid->isChecked());
        // One trigger must change three things before it returns: the controller's settings, the
        // stored text and the check mark. Each is checked apart, since one could change without
        // the others.
        grid->trigger();
        QVERIFY(!h.window->controller().settings().gridVisible());
        // This is a plain text search, so it depends on the stored form having no space after the
        // colon.
        QVERIFY(h.store.stored("lanlab_settings")->find("\"gridVisible\":false") !=
                std::string::npos);
        QVERIFY(!grid->isChecked());
        // Device info is workspace state, never stored.
        h.window->menus().action(QStringLiteral("Apparaat-info tonen"))->trigger();
        // Device info starts switched on, so a single trigger turns it off. The search uses just a
        // fragment of the name, which catches any stored key that contains it.
        QVERIFY(!h.ws().showDeviceInfo());
        QVERIFY(h.store.stored("lanlab_settings")->find("DeviceInfo") == std::string::npos);
    }

    void fileShortcutsWorkEverywhereOnceAndEditingKeysNotInFields() {
        // One key press and the command it must give. An empty expected means the router has to
        // leave the key alone, and name is what a failing row prints.
        struct Case {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
            bool inField;
            std::optional<editor::CommandId> expected;
        };
        using C = editor::CommandId;
        // The rows show the rules side by side. File commands work with the focus in a field or
        // not, while zooming gives way to the field. An extra modifier without a binding yields no
        // command, as with Ctrl+Shift+O and Ctrl+Alt+S, but the keypad modifier is ignored. Ctrl+_
        // carries Shift because many layouts need it to type the underscore.
        const Case cases[] = {
            {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, false, C::SaveTab},
            {"Ctrl+S in a field", Qt::Key_S, Qt::ControlModifier, true, C::SaveTab},
            {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false,
             C::SaveWorkspace},
            {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, true, C::OpenFile},
            {"Ctrl+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, false, {}},
            {"Ctrl+Alt+S", Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, false, {}},
            {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, false, C::Exit},
            {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, false, C::ZoomIn},
            {"Ctrl+= in a field", Qt::Key_Equal, Qt::ControlModifier, true, {}},
            {"Ctrl+_", Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, false,
             C::ZoomOut},
            {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, false, C::ResetView},
            {"Ctrl+keypad 0", Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, false,
             C::ResetView},
            {"Ctrl+9", Qt::Key_9, Qt::ControlModifier, false, C::FitAll},
            {"S alone", Qt::Key_S, Qt::NoModifier, false, {}},
        };
        // commandFor needs no window: the context alone says whether the focus is in an editable
        // field, so the whole table runs without a Harness.
        for (const auto& c : cases) {
            const auto event = keyPress(c.key, c.modifiers);
            editor::KeyContext context;
            context.focusInEditableField = c.inField;
            QVERIFY2(app::KeyRouter::commandFor(event, context) == c.expected, c.name);
        }
    }

    void keysReachTheWorkspace() {
        Harness h;
        const auto pc = h.ws().createDevice(*model::itemByKey("pc"), 200, 200);
        h.ws().select({pc}, {});
        // Focus moves along with the target of the keys throughout this test, because routing
        // depends on whether a text field has it.
        h.canvas().setFocus();
        // Holding Ctrl+S saves once.
        h.host.nextPath = "/tmp/a.zyp";
        QTest::keyPress(&h.canvas(), Qt::Key_S, Qt::ControlModifier);
        // The repeat is built by hand and delivered with sendEvent, which returns after the event
        // is handled, so the dialog count can be read at once.
        auto repeat = keyPress(Qt::Key_S, Qt::ControlModifier, true);
        QApplication::sendEvent(&h.canvas(), &repeat);
        QCOMPARE(h.host.saveDialogs, 1);
        QVERIFY(!h.ws().isDirty(h.ws().activeTabId()));

        // Delete in a text field belongs to the field.
        auto* field = new QLineEdit(h.window.get());
        // A child added to a window that is already visible stays hidden until shown, and a hidden
        // widget cannot take the focus.
        field->show();
        field->setFocus();
        // The PC is still selected, so a Delete that got past the field would remove it and the
        // count would drop to 0.
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(h.ws().live().devices.size(), 1u);
        h.canvas().setFocus();
        QTest::keyClick(&h.canvas(), Qt::Key_Delete);
        QVERIFY(h.ws().live().devices.empty());
        // The deletion is the latest step, so a single Ctrl+Z must bring the PC back.
        QTest::keyClick(&h.canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.ws().live().devices.size(), 1u);
    }

    void portsBeforeDevicesAndSpaceTakesThePointer() {
        Harness h;
        const auto sw = h.ws().createDevice(*model::itemByKey("switch"), 300, 200);
        h.repaint();
        const auto* device = model::deviceById(h.ws().live(), sw);
        const auto port = h.portPoint(sw.str(), 0);
        auto hit = h.canvas().regionAt(port);
        QVERIFY(hit && hit->kind == scene::HitKind::Port && hit->deviceId == sw);
        hit = h.canvas().regionAt(h.screenOf({device->x, device->y}));
        QVERIFY(hit && scene::actsAsDevice(hit->kind));
        // Space held with the focus elsewhere in the window (not in a text field) readies a pan.
        auto* button = new QPushButton(QStringLiteral("x"), h.window.get());
        button->show();
        button->setFocus();
        QTest::keyPress(button, Qt::Key_Space);
        QVERIFY(h.canvas().spaceHeld());
        QVERIFY(!h.canvas().regionAt(port));
        QTest::keyRelease(button, Qt::Key_Space);
        QVERIFY(!h.canvas().spaceHeld());
        h.canvas().setSpaceHeld(true);
        // A left press with Space held pans instead of drawing a cable.
        const auto before = h.ws().view();
        QTest::mousePress(&h.canvas(), Qt::LeftButton, {}, port);
        QTest::mouseMove(&h.canvas(), port + QPoint(40, 30));
        QTest::mouseRelease(&h.canvas(), Qt::LeftButton, {}, port + QPoint(40, 30));
        QCOMPARE(h.ws().view().panX, before.panX + 40);
        QVERIFY(h.ws().live().cables.empty());
    }

    // Closing with unsaved work: the close is refused and the prompt's three answers do what they
    // say; a cancelled save dialog leaves the prompt and the window open.
    void exitPromptAnswers() {
        Harness h;
        // The window owns one prompt for its whole life, so the pointer found here serves all the
        // closes below.
        auto* prompt = h.window->findChild<app::UnsavedChangesPrompt*>();
        QVERIFY(prompt);
        h.window->close(); // nothing unsaved: closes at once
        QVERIFY(!h.window->isVisible());
        // Closing only hides this window, which the Harness still owns, so it can be shown again.
        h.window->show();
        h.ws().createDevice(*model::itemByKey("pc"), 200, 200);
        // The new device is unsaved work, so the same call that closed the window above is now
        // refused.
        h.window->close();
        QVERIFY(h.window->isVisible());
        QVERIFY(prompt->isOpen());
        QCOMPARE(prompt->kind(), app::UnsavedChangesPrompt::Kind::Exit);

        // Emitting the signals stands in for clicking the buttons. The checks that follow each one
        // rely on the handlers having run by the time the emit returns.
        emit prompt->cancelRequested();
        QVERIFY(!prompt->isOpen());
        QVERIFY(h.window->isVisible());

        h.window->close();
        h.host.nextPath.reset(); // the save dialog is cancelled
        emit prompt->saveRequested();
        QVERIFY(prompt->isOpen());
        QVERIFY(h.window->isVisible());
        // The busy state must be cleared after the cancelled save, as the prompt is still open and
        // has to take another answer.
        QVERIFY(!prompt->isBusy());

        emit prompt->discardRequested();
        QVERIFY(!h.window->isVisible());
    }

    void tabClosePromptSavesThenCloses() {
        Harness h;
        h.ws().createDevice(*model::itemByKey("pc"), 200, 200);
        // The id is taken before newTab makes another tab active, so the request below closes a
        // tab in the background.
        const auto first = h.ws().activeTabId();
        h.ws().newTab();
        h.ws().requestCloseTab(first);
        auto* prompt = h.window->findChild<app::UnsavedChangesPrompt*>();
        QVERIFY(prompt->isOpen());
        QCOMPARE(prompt->kind(), app::UnsavedChangesPrompt::Kind::CloseTab);
        h.host.nextPath = "/tmp/tab.zyp";
        emit prompt->saveRequested();
        QVERIFY(!prompt->isOpen());
        QCOMPARE(h.ws().tabs().size(), 1u);
        // The file is looked up among those the fake host keeps by path, not on disk.
        QVERIFY(h.host.files.count("/tmp/tab.zyp") == 1);
    }

    void placeCableAndMoveThroughTheCanvas() {
        Harness h;
        // Wide enough for both devices beside the toolbox and the Inspector panel.
        h.window->resize(1280, 800);
        QCoreApplication::processEvents();
        const auto pc = h.ws().createDevice(*model::itemByKey("pc"), 160, 160);
        const auto sw = h.ws().createDevice(*model::itemByKey("switch"), 420, 360);
        h.repaint();
        // Draw from the PC's port to the switch's first port.
        const auto from = h.portPoint(pc.str(), 0);
        const auto to = h.portPoint(sw.str(), 0);
        QTest::mousePress(&h.canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&h.canvas(), (from + to) / 2);
        QTest::mouseMove(&h.canvas(), to);
        QTest::mouseRelease(&h.canvas(), Qt::LeftButton, {}, to);
        QCOMPARE(h.ws().live().cables.size(), 1u);
        QVERIFY(h.ws().derived().routes.count(h.ws().live().cables.front().id) == 1);

        // Drag the PC by 100 px: one undo step, snapped to the grid. During the drag the routes
        // come from the worker thread and catch up with the layout.
        h.repaint();
        const auto* device = model::deviceById(h.ws().live(), pc);
        const auto start = h.screenOf({device->x, device->y - 30});
        QTest::mousePress(&h.canvas(), Qt::LeftButton, {}, start);
        for (int dx = 10; dx <= 100; dx += 10)
            QTest::mouseMove(&h.canvas(), start + QPoint(dx, 0));
        QVERIFY(h.ws().dragRunning());
        QTRY_VERIFY(!h.ws().routesPending());
        QCOMPARE(h.ws().derived().routes,
                 editor::routeAll(h.ws().live().devices, h.ws().live().cables).routes);
        QTest::mouseRelease(&h.canvas(), Qt::LeftButton, {}, start + QPoint(100, 0));
        device = model::deviceById(h.ws().live(), pc);
        QCOMPARE(std::fmod(device->x, editor::kGridSize), 0.0);
        QVERIFY(device->x > 160);
        h.ws().undo();
        QCOMPARE(model::deviceById(h.ws().live(), pc)->x, 160.0);

        // The cable info panel closes on Escape.
        h.ws().showCableInfo(model::CableId(h.ws().live().cables.front().id));
        h.canvas().setFocus();
        QTest::keyClick(&h.canvas(), Qt::Key_Escape);
        QVERIFY(!h.ws().cableInfo().has_value());
    }

    // Ctrl+wheel and a pinch zoom about the pointer: the world point under it stays put. A
    // plain wheel leaves the view alone.
    void wheelAndPinchZoomAboutThePointer() {
        Harness h;
        const QPointF at(300, 200);
        // Reads the view on each call, so the same pixel can be converted before and after a zoom.
        const auto worldAt = [&] { return editor::screenToWorld(h.ws().view(), {at.x(), at.y()}); };
        const auto before = worldAt();
        auto wheel = [&](Qt::KeyboardModifiers modifiers) {
            // An angle delta of 120 is one notch of an ordinary mouse wheel. The pixel delta stays
            // empty, as it does for a mouse without smooth scrolling.
            QWheelEvent event(at, h.canvas().mapToGlobal(at), QPoint(), QPoint(0, 120),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&h.canvas(), &event);
        };
        wheel(Qt::NoModifier);
        QCOMPARE(h.ws().view().zoom, 1.0);
        wheel(Qt::ControlModifier);
        QVERIFY(h.ws().view().zoom > 1.0);
        // The small tolerance allows for floating-point rounding on the way through zoom and pan.
        QVERIFY(std::abs(worldAt().x - before.x) < 1e-6 && std::abs(worldAt().y - before.y) < 1e-6);

        const double wheeled = h.ws().view().zoom;
        // A zoom gesture carries a relative change, so -0.25 zooms out, the opposite way from the
        // wheel. The last check still compares with the point from before the wheel, so drift from
        // both zooms would show.
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, at, at, h.canvas().mapToGlobal(at), -0.25, QPointF());
        QApplication::sendEvent(&h.canvas(), &pinch);
        QVERIFY(h.ws().view().zoom < wheeled);
        QVERIFY(std::abs(worldAt().x - before.x) < 1e-6 && std::abs(worldAt().y - before.y) < 1e-6);
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
