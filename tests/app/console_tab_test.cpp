#include "../core/network_builder.h"
#include "inspector/console_tab.h"
#include "inspector/console_view.h"
#include "inspector/draft_holder.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/save_button.h"
#include "inspector/send_row.h"
#include "window_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;
using editor::SlotKey;
using inspector::TabKey;

// An enterprise router named Router in a window on its Console tab.
struct RouterConsole {
    Harness h;
    std::string router;

    RouterConsole() {
        testing::NetworkBuilder b;
        router = b.add("enterprise-router", "Router");
        b.pc("PC-1", "192.168.10.10");
        h.ws().replaceActiveNetwork(b.network);
        h.window->resize(1280, 900);
        open();
    }

    // Dereferences the window of Slot1 unchecked, so it may be used after open() but not between
    // close() and the next open().
    app::InspectorWindow& window() { return *h.window->inspectors().window(SlotKey::Slot1); }
    // Events are processed before window() is called, so that whatever opening and docking have
    // queued is done by the time the window is dereferenced.
    void open() {
        h.ws().openDevice(model::DeviceId(router));
        h.ws().dockSlot(SlotKey::Slot1);
        QCoreApplication::processEvents();
        window().chooseTab(TabKey::Console);
    }
    void close() {
        h.ws().closeSlot(SlotKey::Slot1);
        QCoreApplication::processEvents();
    }
    // The cast gives null when another tab is shown, so call this and the helpers built on it with
    // the Console tab in front. Do not keep the reference across a tab change.
    app::ConsoleTab& tab() { return *dynamic_cast<app::ConsoleTab*>(window().shownBody()); }
    QLineEdit* input() { return tab().findChild<app::SendRow*>()->input(); }
    QPushButton* send() { return tab().findChild<app::SendRow*>()->button(); }
    QString prompt() { return tab().findChild<QLabel*>(QStringLiteral("consolePrompt"))->text(); }
    // An empty text still splits into one empty entry, so sizes compared against this list count
    // lines on the screen.
    QStringList terminal() { return tab().terminal()->toPlainText().split(QLatin1Char('\n')); }
    // The keys add to what the field already holds, so it relies on the field being empty after
    // the previous line was sent.
    void type(const QString& line) {
        QTest::keyClicks(input(), line);
        QTest::keyClick(input(), Qt::Key_Return);
    }
    void typeAll(const QStringList& lines) {
        for (const auto& line : lines)
            type(line);
    }
    // Reads the live network, not the console's copy. The device, its router configuration and its
    // interfaces must exist; index 0 is the interface that "int g0/0" selects.
    const model::EnterpriseInterface& interface(std::size_t index) {
        const auto* device = model::deviceById(h.ws().live(), router);
        return (*device->enterpriseRouter->interfaces)[index].second;
    }
    void key(Qt::Key key) { QTest::keyClick(input(), key); }
};

// Starts from the "Router>" prompt and ends at "Router(config-if)#". Only the last line changes
// the router, so the four together make one undo step.
const QStringList kAddressG00 = {"enable", "conf t", "int g0/0",
                                 "ip address 192.168.10.1 255.255.255.0"};

} // namespace

class ConsoleTabTest : public QObject {
    Q_OBJECT

private slots:
    // The empty terminal shows the prompt; each line is logged behind the prompt it was typed at.
    void linesAreLoggedBehindTheirPrompt() {
        RouterConsole c;
        QCOMPARE(c.terminal(), QStringList{"Router>_"});
        QCOMPARE(c.prompt(), QStringLiteral("Router>"));
        QVERIFY(!c.send()->isEnabled());
        // A line of blanks is not logged, and the placeholder prompt stays.
        c.type(QStringLiteral("   "));
        QCOMPARE(c.terminal(), QStringList{"Router>_"});
        // Outer blanks are cut and the typed capitals are kept in the log, while the command
        // itself is matched whatever its case.
        c.type(QStringLiteral("  Enable "));
        QCOMPARE(c.terminal(), QStringList{"Router> Enable"});
        QCOMPARE(c.prompt(), QStringLiteral("Router#"));
        QVERIFY(c.input()->text().isEmpty());
        // The button sends as Return does. The router is already at "Router#", where "enable" is
        // refused, so the log gains the line and its error.
        c.input()->setText(QStringLiteral("enable"));
        QTest::mouseClick(c.send(), Qt::LeftButton);
        QCOMPARE(c.terminal(), (QStringList{"Router> Enable", "Router# enable",
                                            "% Invalid input detected at '^' marker."}));
    }

    // Columns of the interface summary keep their spaces; the newest line stays in sight.
    void terminalKeepsSpacesAndFollowsTheEnd() {
        RouterConsole c;
        c.typeAll({"en", "sh ip int br", "sh run"});
        const auto lines = c.terminal();
        // Whole lines are compared, so a run of spaces shrunk to one would fail here.
        QVERIFY(lines.contains(
            "Interface              IP-Address      OK? Method Status                Protocol"));
        QVERIFY(lines.contains(
            "GigabitEthernet0/1     unassigned      YES unset  administratively down down"));
        QCOMPARE(lines.last(), QStringLiteral("end"));
        auto* bar = c.tab().terminal()->verticalScrollBar();
        // Without this check a terminal too short to scroll would pass the next one with 0 equal
        // to 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // The router changes with the line that changes it, one undo step per such line.
    void changingLinesApplyAtOnceEachAnUndoStep() {
        RouterConsole c;
        c.typeAll(kAddressG00);
        QCOMPARE(c.interface(0).ipAddress.value_or(""), std::string("192.168.10.1"));
        // The fallback is the opposite of the expected value, so a missing setting fails too; the
        // check after "no shut" does the same with true.
        QVERIFY(c.interface(0).shutdown.value_or(false));
        c.type(QStringLiteral("no shut"));
        QVERIFY(!c.interface(0).shutdown.value_or(true));
        // None of these three lines changes the router. Had one added an undo step, the undo below
        // would not bring the shutdown back.
        c.typeAll({"do nothing", "sh ip ro", "exit"});
        c.h.ws().undo();
        QVERIFY(c.interface(0).shutdown.value_or(false));
        QCOMPARE(c.interface(0).ipAddress.value_or(""), std::string("192.168.10.1"));
        c.h.ws().undo();
        QCOMPARE(c.interface(0).ipAddress.value_or(""), std::string());
        // The step before those two is the network being loaded.
        c.h.ws().undo();
        // The router itself is gone now, so interface() must not be called from here on.
        QVERIFY(!model::deviceById(c.h.ws().live(), c.router));
    }

    // The console writes its own copy back: an undo made elsewhere is overwritten by the next line.
    void nextLineOverwritesAnUndo() {
        RouterConsole c;
        c.typeAll(kAddressG00);
        c.h.ws().undo();
        QCOMPARE(c.interface(0).ipAddress.value_or(""), std::string());
        // A command that only shows routes brings the address back, because the console still
        // holds it in its copy.
        c.type(QStringLiteral("sh ip ro"));
        QCOMPARE(c.interface(0).ipAddress.value_or(""), std::string("192.168.10.1"));
    }

    // Up stops at the oldest line, so a fourth Up on three lines still gives "enable"; Down past
    // the newest line empties the field.
    void upAndDownRecallTheLines() {
        RouterConsole c;
        c.typeAll({"enable", "conf t", "int g0/0"});
        const auto press = [&](Qt::Key key) {
            c.key(key);
            return c.input()->text();
        };
        QCOMPARE(press(Qt::Key_Down), QString());
        QCOMPARE(press(Qt::Key_Up), QStringLiteral("int g0/0"));
        QCOMPARE(press(Qt::Key_Up), QStringLiteral("conf t"));
        QCOMPARE(press(Qt::Key_Up), QStringLiteral("enable"));
        QCOMPARE(press(Qt::Key_Up), QStringLiteral("enable"));
        QCOMPARE(press(Qt::Key_Down), QStringLiteral("conf t"));
        QCOMPARE(press(Qt::Key_Down), QStringLiteral("int g0/0"));
        QCOMPARE(press(Qt::Key_Down), QString());
        QCOMPARE(press(Qt::Key_Down), QString());
        // Recalled and sent again: it is the newest entry.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QTest::keyClick(c.input(), Qt::Key_Return);
        QCOMPARE(press(Qt::Key_Up), QStringLiteral("conf t"));
    }

    // Mode and log outlive a tab change, the recall list does not; a new window starts afresh
    // while the router keeps its configuration.
    void consoleLivesAsLongAsTheWindow() {
        RouterConsole c;
        c.typeAll(kAddressG00);
        c.window().chooseTab(TabKey::Network);
        c.window().chooseTab(TabKey::Console);
        QCOMPARE(c.prompt(), QStringLiteral("Router(config-if)#"));
        // One log line for each of the four commands, none of which prints an answer.
        QCOMPARE(c.terminal().size(), 4);
        c.key(Qt::Key_Up);
        QCOMPARE(c.input()->text(), QString());

        c.close();
        c.open();
        QCOMPARE(c.prompt(), QStringLiteral("Router>"));
        QCOMPARE(c.terminal(), QStringList{"Router>_"});
        // The address comes from the network here, since the console that set it went with its
        // window.
        c.typeAll({"en", "sh run"});
        QVERIFY(c.terminal().contains(" ip address 192.168.10.1 255.255.255.0"));
    }

    // The prompt follows the saved name; the log keeps the old prompts.
    void savedNameShowsInTheNextPrompt() {
        RouterConsole c;
        c.type(QStringLiteral("en"));
        auto draft = c.window().draft().draft();
        draft.device.label = "Core";
        c.window().draft().update(draft);
        QCOMPARE(c.prompt(), QStringLiteral("Router#"));
        QTest::mouseClick(&c.window().saveButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(c.prompt(), QStringLiteral("Core#"));
        c.type(QStringLiteral("conf t"));
        QCOMPARE(c.terminal(), (QStringList{"Router> en", "Core# conf t"}));
    }
};

// The test class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included
// after it.
QTEST_MAIN(ConsoleTabTest)
#include "console_tab_test.moc"
