#include "assignment/assignment_panel.h"
#include "editor/manual_scheduler.h"
#include "editor/recovery_copy.h"
#include "editor/workspace.h"
#include "grading/assignment.h"
#include "host/main_window.h"
#include "host/recovery_files.h"
#include "host/recovery_keeper.h"
#include "host/recovery_offer.h"
#include "host/recovery_writer.h"
#include "host/workspace_controller.h"
#include "model/placement.h"
#include "shell/recovery_prompt.h"
#include "shell/unsaved_changes_prompt.h"
#include "window_harness.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace zyp;

// Given to the windows as the environment's key and decoded by testKey(), so the tests can open
// what the programs sealed.
const char* const kKey = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";

// The result is dereferenced unchecked, so kKey must stay a text that keyFromBase64 accepts.
files::ProjectKey testKey() {
    return *files::keyFromBase64(kKey);
}

// One running program on a shared clock and recovery folder.
struct Program {
    // The window receives pointers to the store and the host. Members are destroyed in reverse
    // order, so declaring the window last makes it go before both of them.
    model::MemorySettingsStore store;
    apptest::FakeHost host;
    std::unique_ptr<app::MainWindow> window;

    Program(editor::ManualScheduler& clock, const QString& folder) {
        files::KeySources keys;
        keys.environmentValue = kKey;
        window = std::make_unique<app::MainWindow>(
            app::WindowServices{&store, &clock, &host, keys, {}, folder});
        // Shown so that a test can tell from isVisible() whether a later close went through.
        window->show();
    }
    editor::Workspace& ws() { return window->controller().workspace(); }
    // Asks the window for the path, so it must not be called once the window has been reset; tests
    // that need the path later take it beforehand.
    QString ownCopy() { return window->controller().recovery()->files().ownCopy(); }
    void place(double x) { ws().createDevice(*model::itemByKey("pc"), x, 100); }
    // A PC in the first tab, two in a second tab named "Lokaal 12".
    void workInTwoTabs() {
        // Devices land in the active tab, and newTab() makes the new tab the active one, so only
        // this first PC stays in the first tab.
        place(100);
        ws().newTab();
        ws().renameTab(ws().activeTabId(), "Lokaal 12");
        place(100);
        place(300);
    }
    // Null both when the window has no offer and when the offer has no prompt, so one check covers
    // either way of not asking.
    app::RecoveryPrompt* prompt() {
        auto* offer = window->recoveryOffer();
        return offer ? offer->prompt() : nullptr;
    }
};

// A file that can't be opened and one that can't be read with the test key both give an empty
// list. A comparison with real tabs then fails instead of crashing, and a caller that uses front()
// has to check the size first.
std::vector<files::NamedNetwork> copyContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto bytes = file.readAll();
    const auto key = testKey();
    // The view only borrows the bytes, which is why they are held in a local until the copy has
    // been read.
    return editor::readRecoveryCopy(std::string_view(bytes.constData(), bytes.size()), &key)
        .value_or(std::vector<files::NamedNetwork>{});
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A file that can't be opened gives the same result as an empty one, so a caller that expects
// empty content needs a separate check that the file exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // The copy waits until the edits settle, or 30 s at most while they go on; it holds every
    // tab with its name.
    void writesOnceTheEditsSettle_data() {
        QTest::addColumn<int>("edits");
        QTest::addColumn<int>("waitAfter");
        QTest::addColumn<bool>("written");
        // Compared only in rows where a copy is expected; the others carry 0.
        QTest::addColumn<int>("devicesInCopy");
        // One millisecond short of the 2000 ms after which an edit counts as settled.
        QTest::newRow("one edit, not settled") << 1 << 1999 << false << 0;
        QTest::newRow("one edit, settled") << 1 << 2000 << true << 1;
        // Thirty edits have 29 gaps of 1000 ms. Each gap is shorter than the 2000 ms settling
        // time, so only the 30 s limit could force a write, and it is not reached.
        QTest::newRow("an edit every second for 29 s") << 30 << 0 << false << 0;
        // Written at 30 s, just before the edit of that moment.
        QTest::newRow("an edit every second for 30 s") << 31 << 0 << true << 30;
    }
    void writesOnceTheEditsSettle() {
        QFETCH(int, edits);
        QFETCH(int, waitAfter);
        QFETCH(bool, written);
        QFETCH(int, devicesInCopy);
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        for (int i = 0; i < edits; ++i) {
            // The clock moves before each edit except the first. With 31 edits the 30th advance
            // reaches 30 s while 30 devices exist, and the last device is placed after the write.
            if (i > 0)
                clock.advance(1000);
            program.place(100 + 100 * i);
        }
        clock.advance(waitAfter);
        QCOMPARE(QFile::exists(program.ownCopy()), written);
        if (written) {
            const auto copy = copyContent(program.ownCopy());
            QCOMPARE(copy.size(), 1u);
            // The name a new workspace gives its first tab, since nothing renames it here.
            QCOMPARE(copy.front().name, std::string("Netwerk 1"));
            QCOMPARE(static_cast<int>(copy.front().network.devices.size()), devicesInCopy);
        }
    }

    // Moving devices writes nothing until the drag ends, however long it takes.
    void noCopyWhileADeviceIsDragged() {
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        // This edit is already waiting for its copy when the drag starts, so the drag has to hold
        // back a pending write as well as its own moves.
        program.place(200);
        const editor::DeviceId pc(program.ws().live().devices.front().id);
        program.ws().beginDrag();
        // Forty seconds of moves pass both the 2 s settling time and the 30 s limit, so neither
        // may fire during a drag.
        for (int step = 1; step <= 40; ++step) {
            program.ws().moveDevices({{pc, {200.0 + step, 100, {}}}});
            clock.advance(1000);
        }
        QVERIFY(!QFile::exists(program.ownCopy()));
        program.ws().endDrag();
        // The settling time counts from the end of the drag: nothing at 1999 ms, a copy at 2000
        // ms.
        clock.advance(1999);
        QVERIFY(!QFile::exists(program.ownCopy()));
        clock.advance(1);
        QVERIFY(QFile::exists(program.ownCopy()));
    }

    void saveThatLeavesNothingUnsavedRemovesTheCopy() {
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        program.workInTwoTabs();
        clock.advance(2000);
        program.host.nextPath = "/klas/tabblad.zyp";
        program.window->controller().files().saveActiveTab();
        // The first tab still has unsaved work.
        QVERIFY(QFile::exists(program.ownCopy()));
        program.host.nextPath = "/klas/werkmap.zyp";
        program.window->controller().files().saveWorkspace();
        // Checked without advancing the clock, because the save itself has to take the copy away.
        QVERIFY(!QFile::exists(program.ownCopy()));
        // A minute is longer than both waiting times, so a write still scheduled from before the
        // save would bring the copy back here.
        clock.advance(60000);
        QVERIFY(!QFile::exists(program.ownCopy()));
    }

    // Every way out of the exit prompt that quits leaves nothing behind, not even the lock.
    void cleanExitLeavesNoCopy_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("save and exit") << "save" << true;
        QTest::newRow("exit without saving") << "discard" << true;
        QTest::newRow("back to the network") << "cancel" << false;
    }
    void cleanExitLeavesNoCopy() {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        program.workInTwoTabs();
        clock.advance(2000);
        QVERIFY(QFile::exists(program.ownCopy()));

        // With unsaved work the window stays open and shows the prompt; the answer below decides
        // whether it closes.
        program.window->close();
        auto* exitPrompt = program.window->findChild<app::UnsavedChangesPrompt*>();
        QVERIFY(exitPrompt->isOpen());
        program.host.nextPath = "/klas/werkmap.zyp";
        auto* button = answer == "save"      ? exitPrompt->saveButton()
                       : answer == "discard" ? exitPrompt->discardButton()
                                             : exitPrompt->cancelButton();
        QTest::mouseClick(button, Qt::LeftButton);
        // The window's own host closes the window once the save is done; this one only writes.
        if (answer == "save") {
            QCOMPARE(program.host.files.count("/klas/werkmap.zyp"), 1u);
            program.window->closeWithoutAsking();
        }
        QCOMPARE(program.window->isVisible(), !closed);
        if (closed) {
            QVERIFY(!QFile::exists(program.ownCopy()));
            // The copy's path comes from the window, so it is checked before this. The folder is
            // listed afterwards, to show what remains once the program is gone.
            program.window.reset();
            QCOMPARE(filesIn(folder.path()), QStringList());
        } else {
            QVERIFY(QFile::exists(program.ownCopy()));
        }
    }

    void closingWithNothingUnsavedLeavesNoCopy() {
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        // Without edits there is nothing to ask, so the window closes at once.
        program.window->close();
        QVERIFY(!program.window->isVisible());
        program.window.reset();
        QCOMPARE(filesIn(folder.path()), QStringList());
    }

    // A program that stopped (its window went without closing) left its copy; the next start
    // asks what to do with it.
    void theNextStartAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Herstellen") << "restore";
        QTest::newRow("Verwijderen") << "delete";
        QTest::newRow("Later") << "later";
    }
    void theNextStartAsks() {
        QFETCH(QString, answer);
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        auto stopped = std::make_unique<Program>(clock, folder.path());
        // The work was an assignment: it comes back with the work.
        auto members = model::Json::object();
        members["assignment"] = grading::assignmentMember(
            "T", "", "[[regel]]\nomschrijving = \"Geen conflicten\"\nconflicten = 0\n");
        stopped->ws().setDocumentMembers(members);
        stopped->workInTwoTabs();
        clock.advance(2000);
        const auto lostWork = editor::workspaceTabs(stopped->ws());
        const auto copy = stopped->ownCopy();
        stopped.reset();
        QVERIFY(QFile::exists(copy));

        Program next(clock, folder.path());
        next.window->offerRecovery();
        auto* prompt = next.prompt();
        QVERIFY(prompt && prompt->isOpen());
        QVERIFY(prompt->message()->accessibleName().contains("vandaag om"));
        QVERIFY(prompt->message()->accessibleName().contains("2 tabbladen en 3 apparaten"));
        QCOMPARE(prompt->restoreButton()->text(), QString("Herstellen"));
        QCOMPARE(prompt->deleteButton()->text(), QString("Verwijderen"));
        QCOMPARE(prompt->laterButton()->text(), QString("Later"));

        auto* button = answer == "restore"  ? prompt->restoreButton()
                       : answer == "delete" ? prompt->deleteButton()
                                            : prompt->laterButton();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!prompt->isOpen());
        QCOMPARE(QFile::exists(copy), answer == "later");
        if (answer == "restore") {
            QCOMPARE(editor::workspaceTabs(next.ws()), lostWork);
            QCOMPARE(next.ws().documentMembers(), members);
            QVERIFY(next.window->assignmentPanel().assignment().has_value());
            QVERIFY(!next.window->assignmentPanel().isHidden());
            for (const auto& tab : next.ws().tabs())
                QVERIFY(next.ws().isDirty(tab.id));
            // Now kept in the new program's own copy, from the moment of the restore on.
            QCOMPARE(copyContent(next.ownCopy()), lostWork);
            clock.advance(2000);
            QCOMPARE(copyContent(next.ownCopy()), lostWork);
        } else {
            QCOMPARE(next.ws().tabs().size(), 1u);
            QVERIFY(!next.ws().anyDirty());
        }

        // Only a copy kept for later is asked about again.
        Program third(clock, folder.path());
        third.window->offerRecovery();
        QCOMPARE(third.prompt() != nullptr && third.prompt()->isOpen(), answer == "later");
    }

    // Restored work is on disk at every moment after "Herstellen": a program that stops at once,
    // or before its first copy of its own, leaves it for the next start; saving it all lets the
    // copy go.
    void restoredWorkSurvivesAnotherStop_data() {
        QTest::addColumn<int>("stopAfterMs");
        QTest::addColumn<bool>("savedFirst");
        QTest::newRow("stopped at once") << 0 << false;
        QTest::newRow("stopped after 0.5 s") << 500 << false;
        QTest::newRow("stopped after 1.5 s") << 1500 << false;
        QTest::newRow("stopped after 3 s") << 3000 << false;
        QTest::newRow("saved, then stopped after 0.5 s") << 500 << true;
    }
    void restoredWorkSurvivesAnotherStop() {
        QFETCH(int, stopAfterMs);
        QFETCH(bool, savedFirst);
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        auto stopped = std::make_unique<Program>(clock, folder.path());
        stopped->workInTwoTabs();
        clock.advance(2000);
        const auto lostWork = editor::workspaceTabs(stopped->ws());
        stopped.reset();

        auto restoring = std::make_unique<Program>(clock, folder.path());
        restoring->window->offerRecovery();
        QTest::mouseClick(restoring->prompt()->restoreButton(), Qt::LeftButton);
        if (savedFirst) {
            restoring->host.nextPath = "/klas/werkmap.zyp";
            QVERIFY(restoring->window->controller().files().saveWorkspace());
        }
        clock.advance(stopAfterMs);
        restoring.reset();

        Program next(clock, folder.path());
        next.window->offerRecovery();
        QCOMPARE(next.prompt() != nullptr && next.prompt()->isOpen(), !savedFirst);
        if (savedFirst) {
            // Only the lock of the program now running.
            QCOMPARE(QDir(folder.path()).entryList({"*.zyp"}, QDir::Files), QStringList());
            return;
        }
        QVERIFY(next.prompt()->message()->accessibleName().contains("2 tabbladen en 3 apparaten"));
        QTest::mouseClick(next.prompt()->restoreButton(), Qt::LeftButton);
        QCOMPARE(editor::workspaceTabs(next.ws()), lostWork);
    }

    // A copy that cannot be read is reported and moved aside with its content untouched.
    void damagedCopyIsSetAsideNotDeleted_data() {
        QTest::addColumn<QByteArray>("content");
        // A key with every byte set to 9 seals a complete copy that the program's own key has to
        // fail to open.
        files::ProjectKey otherKey;
        otherKey.bytes.fill(9);
        const auto foreign = editor::sealRecoveryCopy({{"Netwerk 1", {}}}, &otherKey).container;
        const auto key = testKey();
        const auto sealed = editor::sealRecoveryCopy({{"Netwerk 1", {}}}, &key).container;
        QTest::newRow("another key") << QByteArray::fromStdString(*foreign);
        QTest::newRow("cut short") << QByteArray::fromStdString(sealed->substr(0, 40));
        QTest::newRow("not a copy") << QByteArray("{\"devices\": []}");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedCopyIsSetAsideNotDeleted() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        // The name comes from the program's own naming function, so the start recognises the file
        // as a copy.
        const auto damaged = folder.filePath(app::RecoveryFiles::copyName(1, 2, 3));
        {
            // The inner block closes the file, and so flushes it, before the program looks in the
            // folder.
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        program.window->offerRecovery();

        QVERIFY(!program.prompt());
        QCOMPARE(program.host.messages.size(), 1u);
        const auto aside = damaged + ".beschadigd";
        QVERIFY(QString::fromStdString(program.host.messages.front()).contains(aside));
        QVERIFY(
            QString::fromStdString(program.host.messages.front()).startsWith("Een herstelkopie"));
        QVERIFY(!QFile::exists(damaged));
        // For the empty row this would also hold if the file were missing; the exists check at the
        // end settles that.
        QCOMPARE(readAll(aside), content);

        // Set aside once; the next start has nothing to say.
        Program next(clock, folder.path());
        next.window->offerRecovery();
        QVERIFY(next.host.messages.empty());
        QVERIFY(QFile::exists(aside));
    }

    // What lies in the folder under a copy's name but is no copy holds up no start: a pipe is
    // passed by, a file far too large is set aside unread.
    void entriesThatAreNoCopyHoldNothingUp() {
        QTemporaryDir folder;
        const auto pipe = folder.filePath(app::RecoveryFiles::copyName(1, 2, 3));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const auto huge = folder.filePath(app::RecoveryFiles::copyName(4, 5, 6));
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64{280} << 20));
        }
        editor::ManualScheduler clock;
        Program program(clock, folder.path());
        program.window->offerRecovery();
        QVERIFY(!program.prompt());
        QCOMPARE(program.host.messages.size(), 1u);
        QVERIFY(
            QString::fromStdString(program.host.messages.front()).contains(huge + ".beschadigd"));
        QCOMPARE(QFileInfo(huge + ".beschadigd").size(), qint64{280} << 20);
    }

    // Two programs at once: each writes its own copy, neither offers the other's while it runs,
    // and one closing cleanly takes only its own copy away.
    void twoProgramsKeepTheirOwnCopies() {
        QTemporaryDir folder;
        editor::ManualScheduler clock;
        Program first(clock, folder.path());
        Program second(clock, folder.path());
        QVERIFY(first.ownCopy() != second.ownCopy());
        first.place(100);
        second.workInTwoTabs();
        // Both programs run on the one clock, so a single advance settles the edits of both.
        clock.advance(2000);
        QCOMPARE(copyContent(first.ownCopy()), editor::workspaceTabs(first.ws()));
        QCOMPARE(copyContent(second.ownCopy()), editor::workspaceTabs(second.ws()));

        Program third(clock, folder.path());
        third.window->offerRecovery();
        // Two copies lie in the folder at this moment, but both belong to programs that are still
        // running.
        QVERIFY(!third.prompt());

        first.window->close();
        QTest::mouseClick(first.window->findChild<app::UnsavedChangesPrompt*>()->discardButton(),
                          Qt::LeftButton);
        QVERIFY(!QFile::exists(first.ownCopy()));
        QCOMPARE(copyContent(second.ownCopy()), editor::workspaceTabs(second.ws()));
    }

    // A large workspace is sealed on a thread of its own; only the newest content lands, and a
    // removal wins over a write still under way.
    void largeWorkspaceIsWrittenOffTheWindowThread() {
        QTemporaryDir folder;
        const auto path = folder.filePath("copy.zyp");
        const auto key = testKey();
        app::RecoveryWriter writer(path, 0);
        editor::ManualScheduler clock;
        editor::Workspace workspace(model::GlobalSettings{}, clock);
        workspace.createDevice(*model::itemByKey("pc"), 100, 100);
        auto tabs = editor::workspaceTabs(workspace);
        // The three writes follow each other without a return to the event loop. Whatever happens
        // to the earlier ones, the file must end up with the last name, "Netwerk 2".
        for (int i = 0; i < 3; ++i) {
            tabs.front().name = "Netwerk " + std::to_string(i);
            writer.write(tabs, key);
        }
        // Runs the event loop while it waits, in real time; the manual clock plays no part in the
        // writer's thread.
        QTRY_VERIFY(writer.idle());
        QCOMPARE(copyContent(path), tabs);
        writer.write(tabs, key);
        // Called straight after write(), without waiting, so the write may still be under way. The
        // file must be absent once the writer is idle, not just at this moment.
        writer.remove();
        QTRY_VERIFY(writer.idle());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
