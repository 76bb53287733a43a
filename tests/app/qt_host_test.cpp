#include "host/qt_host_services.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "host/qt_translations.h"
#include "model/settings_store.h"
#include "shell/message_card.h"
#include "widgets/dialog_card.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <memory>
#include <sys/stat.h>

class QtHostTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Settings go to a test folder, never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // A default QSettings finds its file by these two names, so they are set before the first
        // one is made.
        QCoreApplication::setOrganizationName(QStringLiteral("lanlab-test"));
        QCoreApplication::setApplicationName(QStringLiteral("zyp-host-test"));
        // The test folder outlasts the run; clearing it keeps values of an earlier run from making
        // settingsSurviveARestart() pass.
        QSettings().clear();
    }

    // A toggle stored by one run is there in the next: the record survives a restart.
    void settingsSurviveARestart() {
        {
            // The inner block plays the first run: the owner and its store are both destroyed
            // before the second store opens, so the value can only come from what was saved.
            zyp::app::QtSettingsStore store;
            zyp::model::GlobalSettingsProvider owner(store);
            owner.updateSettings({{"canvasBgColor", "dark"}});
        }
        zyp::app::QtSettingsStore again;
        QCOMPARE(zyp::model::loadSettings(again).canvasBgColor(), std::string("dark"));
        // A stored key gives a value and an unknown one gives none, which lets a caller tell
        // "never saved" from an empty record.
        QVERIFY(again.read("lanlab_settings").has_value());
        QVERIFY(!again.read("iets_anders").has_value());
    }

    // QSettings reads its file as it is made: a pipe or a device there leaves the settings at
    // their defaults, unstored, instead of holding up the start.
    void settingsFileThatIsNoFileIsLeftAlone_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("FIFO without writer") << true;
        QTest::newRow("link to /dev/zero") << false;
    }
    void settingsFileThatIsNoFileIsLeftAlone() {
        QFETCH(bool, pipe);
        const auto path = zyp::app::settingsFilePath();
        QCOMPARE(path, QSettings().fileName());
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        zyp::app::QtSettingsStore store;
        QVERIFY(!store.read("lanlab_settings"));
        QVERIFY(!store.write("lanlab_settings", "{}"));
        QVERIFY(QFile::remove(path));
        QVERIFY(store.write("lanlab_settings", "{}"));
        QCOMPARE(store.read("lanlab_settings"), std::optional<std::string>("{}"));
    }

    void filesAreWrittenWholeAndReadAsText() {
        QTemporaryDir dir;
        QWidget window;
        zyp::app::QtHostServices host(window, [] {});
        const auto path = dir.filePath(QStringLiteral("netwerk.zyp")).toStdString();
        // writeTextFile() returns the reason for a failure, so an empty string means the file was
        // written.
        QCOMPARE(host.writeTextFile(path, "eerste"), std::string());
        // Writing to an existing path replaces the contents; nothing of the first text stays in
        // front of the second.
        QCOMPARE(host.writeTextFile(path, "tweede, langer dan de eerste"), std::string());
        QCOMPARE(*host.readTextFile(path).text, std::string("tweede, langer dan de eerste"));

        // A write that cannot happen reports why and leaves nothing half written.
        const auto nowhere = dir.filePath(QStringLiteral("bestaat-niet/netwerk.zyp")).toStdString();
        QVERIFY(!host.writeTextFile(nowhere, "x").empty());
        QVERIFY(!QFile::exists(QString::fromStdString(nowhere)));

        const auto missing =
            host.readTextFile(dir.filePath(QStringLiteral("weg.zyp")).toStdString());
        // A failed read gives no text and a reason, so a missing file is not mistaken for an empty
        // one.
        QVERIFY(!missing.text);
        QVERIFY(!missing.error.empty());

        // Bytes that are not UTF-8 are not a project text.
        QFile binary(dir.filePath(QStringLiteral("plaatje.zyp")));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        // The length is given because the third byte is zero: without it the array would end after
        // two bytes. The byte 0xff occurs nowhere in valid UTF-8.
        binary.write(QByteArray("\xff\xfe\x00\x89PNG", 7));
        binary.close();
        QVERIFY(!host.readTextFile(binary.fileName().toStdString()).text);
    }

    // The reasons the program reports for the failures a student meets are Dutch; others keep the
    // system's words.
    void fileErrorsGiveDutchReasons_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path"); // a relative one inside a fresh folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("read, missing file") << "read"
                                            << "weg.zyp"
                                            << "bestand of map niet gevonden";
        QTest::newRow("write, missing folder") << "write"
                                               << "bestaat-niet/netwerk.zyp"
                                               << "bestand of map niet gevonden";
        // 300 letters and the extension make 304 characters, beyond the 255 bytes that Linux file
        // systems commonly allow for one name.
        QTest::newRow("read, name too long") << "read" << QString(300, QLatin1Char('n')) + ".zyp"
                                             << "de naam is te lang";
        QTest::newRow("write, name too long") << "write" << QString(300, QLatin1Char('n')) + ".zyp"
                                              << "de naam is te lang";
        // sysfs lets nobody create files, root included.
        QTest::newRow("write, no permission") << "write"
                                              << "/sys/netwerk.zyp"
                                              << "geen toestemming";
        // A link to itself: an error without a Dutch text of ours.
        QTest::newRow("read, link loop") << "read"
                                         << "kring.zyp"
                                         << "Too many levels of symbolic links";
    }

    void fileErrorsGiveDutchReasons() {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The target is stored as the relative name, which is resolved in the link's own folder
        // and so leads back to the link. It is made for each row, though just the link loop row
        // opens it.
        QVERIFY(
            QFile::link(QStringLiteral("kring.zyp"), dir.filePath(QStringLiteral("kring.zyp"))));
        QWidget window;
        zyp::app::QtHostServices host(window, [] {});
        // An absolute path, as in the sysfs row, is used as it stands; the others are placed in
        // the fresh folder.
        const auto full =
            (path.startsWith(QLatin1Char('/')) ? path : dir.filePath(path)).toStdString();
        // Both ways end in the same kind of text: reading carries the reason in its error member,
        // writing returns it directly.
        const std::string got = operation == QLatin1String("read")
                                    ? host.readTextFile(full).error
                                    : host.writeTextFile(full, "netwerk");
        QCOMPARE(QString::fromStdString(got), reason);
    }

    // Messages show on the program's dialog card over the window, not in a grey system box, with
    // one button "OK"; the window beneath takes no keys until the message is closed.
    void messagesShowOnTheDialogCard_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("OK clicked") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Return") << "return";
        QTest::newRow("Escape") << "escape";
    }

    void messagesShowOnTheDialogCard() {
        QFETCH(QString, closeBy);
        QWidget window;
        window.resize(800, 600);
        auto* field = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The field has the focus before the message opens, so the later check on the button shows
        // that the card took it over.
        field->setFocus();
        zyp::app::QtHostServices host(window, [] {});

        // Set by the timer's code; without it the test would pass even if that code had never run
        // and nothing had been checked.
        bool seen = false;
        // showMessage() returns only once the message is closed, so the checks and the closing are
        // queued beforehand and run from the event loop that turns while the card is open.
        QTimer::singleShot(0, &window, [&] {
            auto* card = window.findChild<zyp::app::MessageCard*>();
            QVERIFY(card);
            seen = true;
            QVERIFY(card->isOpen());
            // The card's widget covers the whole window, not just the part where the message
            // stands.
            QCOMPARE(card->geometry(), window.rect());
            QVERIFY(dynamic_cast<zyp::app::DialogCard*>(card->card()));
            QCOMPARE(
                card->message()->text(),
                QStringLiteral("Kon het bestand niet lezen: dit is geen geldig JSON-bestand."));
            const auto buttons = card->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(buttons.front()->text(), QStringLiteral("OK"));
            QVERIFY(buttons.front()->hasFocus());
            // Typing goes nowhere while the message is open.
            QTest::keyClicks(field, QStringLiteral("abc"));
            // The keys are sent to the field itself, so it is not merely the lost focus that keeps
            // them out.
            QVERIFY(field->text().isEmpty());
            QVERIFY(card->isOpen());
            if (closeBy == QLatin1String("click"))
                QTest::mouseClick(card->okButton(), Qt::LeftButton);
            else if (closeBy == QLatin1String("enter"))
                QTest::keyClick(card->okButton(), Qt::Key_Enter);
            else if (closeBy == QLatin1String("return"))
                QTest::keyClick(card->okButton(), Qt::Key_Return);
            else
                QTest::keyClick(card->okButton(), Qt::Key_Escape);
        });
        host.showMessage("Kon het bestand niet lezen: dit is geen geldig JSON-bestand.");
        QVERIFY(seen);
        // By the time showMessage() returns, the card is no longer among the window's children, so
        // a next message starts from none.
        QVERIFY(!window.findChild<zyp::app::MessageCard*>());
        // The window takes keys again.
        QTest::keyClicks(field, QStringLiteral("abc"));
        // Exactly one "abc": the letters typed during the message were dropped, not held back and
        // delivered afterwards.
        QCOMPARE(field->text(), QStringLiteral("abc"));
    }

    // Qt's own texts in the file dialogs are Dutch once its translations are installed.
    void fileDialogsSpeakDutch() {
        QVERIFY(zyp::app::installQtDutch(*QCoreApplication::instance()));
        QFileDialog dialog(nullptr, QStringLiteral("Netwerk opslaan"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        // Without the shortcut marks ("Op&slaan").
        const auto shown = [](QString text) { return text.remove(QLatin1Char('&')); };
        QCOMPARE(shown(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text()),
                 QStringLiteral("Zoeken in:"));
        QCOMPARE(shown(dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text()),
                 QStringLiteral("Bestandsnaam:"));
        auto* box = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(shown(box->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Annuleren"));
        QCOMPARE(shown(box->button(QDialogButtonBox::Save)->text()), QStringLiteral("Opslaan"));
        // The "Type" column of a folder; a file's kind comes from the system's type names, in
        // the user's language.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klas")));
        const QFileIconProvider icons;
        QCOMPARE(icons.type(QFileInfo(dir.filePath(QStringLiteral("klas")))),
                 QStringLiteral("Map"));
    }

    void dialogFiltersAsTheFileDialogsTakeThem() {
        const std::vector<zyp::editor::FileFilter> filters{{"Lanlab-bestand", {"zyp"}},
                                                           {"JSON", {"json", "txt"}}};
        // Qt separates the types with two semicolons and the patterns within one type with a
        // space, each extension being written as a pattern with "*." in front.
        QCOMPARE(zyp::app::dialogFilter(filters),
                 QStringLiteral("Lanlab-bestand (*.zyp);;JSON (*.json *.txt)"));
    }

    void aNameWithoutExtensionGetsTheChosenType_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        const QString png = QStringLiteral("PNG-afbeelding (*.png)");
        const QString svg = QStringLiteral("SVG-afbeelding (*.svg)");
        QTest::newRow("svg chosen") << "/klas/netwerk" << svg << "/klas/netwerk.svg";
        QTest::newRow("png chosen") << "/klas/netwerk" << png << "/klas/netwerk.png";
        // The chosen type only fills a gap: a name that already ends in .png stays so, even with
        // SVG chosen.
        QTest::newRow("typed extension wins") << "/klas/netwerk.png" << svg << "/klas/netwerk.png";
        // Only the last part of the path counts, so the dot in "klas.v2" is no extension and .svg
        // is still added.
        QTest::newRow("dot in a folder") << "/klas.v2/netwerk" << svg << "/klas.v2/netwerk.svg";
        // With no chosen type there is nothing to derive an extension from, and the name comes
        // back as typed.
        QTest::newRow("no type reported") << "/klas/netwerk" << QString() << "/klas/netwerk";
    }

    void aNameWithoutExtensionGetsTheChosenType() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        const std::vector<zyp::editor::FileFilter> filters{{"PNG-afbeelding", {"png"}},
                                                           {"SVG-afbeelding", {"svg"}}};
        // The chosen text has the form dialogFilter() gives one entry, such as "SVG-afbeelding
        // (*.svg)", and is matched against the filters to find the extension.
        QCOMPARE(zyp::app::withChosenExtension(typed, chosen, filters), path);
    }

    void timersFireOnceAndCancelledOnesNever() {
        zyp::app::QtScheduler scheduler;
        int fired = 0;
        scheduler.after(0, [&] { ++fired; });
        // Even a delay of 0 waits for the event loop, so there is still time to cancel. Adding 10
        // makes a wrong firing plain: the count would be 10 or 11 instead of 1.
        const auto cancelled = scheduler.after(0, [&] { fired += 10; });
        scheduler.cancel(cancelled);
        scheduler.cancel(cancelled); // twice is harmless
        QTRY_COMPARE(fired, 1);
        // The wait above stops as soon as the count is 1; another turn of the loop gives a late or
        // repeated firing the chance to show.
        QCoreApplication::processEvents();
        QCOMPARE(fired, 1);
    }

    // Work in the background leaves the window's thread free: `done` comes later, on that thread;
    // the pointer turns busy only when the work takes longer than a moment; a window closed first
    // gets no `done`.
    void backgroundWorkReportsOnTheWindowsThread() {
        // Held by pointer so that the test can destroy the window while work is still under way.
        auto window = std::make_unique<QWidget>();
        zyp::app::QtHostServices host(*window, [] {});
        host.setWorkInBackground(true);
        QSemaphore release;
        // Written by the worker and read here, hence atomic; the two variables below are touched
        // only by `done`, which must run on this thread.
        std::atomic<bool> workDone = false;
        QThread* doneOn = nullptr;
        int dones = 0;
        host.runInBackground(
            [&] {
                // Holds the work until the test releases it. If the work ran on the window's
                // thread, this would wait for a release that comes only further down, and the test
                // would hang.
                release.acquire();
                workDone = true;
            },
            [&] {
                doneOn = QThread::currentThread();
                ++dones;
            });
        QCOMPARE(dones, 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        // Waiting with the event loop running lets the pointer's delay pass, with 100 ms to spare;
        // the work is still held at that point.
        QTest::qWait(zyp::app::BusyPointer::kDelayMs + 100);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        release.release();
        QTRY_COMPARE(dones, 1);
        QVERIFY(workDone);
        QCOMPARE(doneOn, QThread::currentThread());
        QVERIFY(!QGuiApplication::overrideCursor());

        // Quick work never shows the busy pointer.
        host.runInBackground([] {}, [&] { ++dones; });
        QTRY_COMPARE(dones, 2);
        QVERIFY(!QGuiApplication::overrideCursor());

        // The first job used up the one permit, so this work waits again and cannot finish before
        // the window is gone.
        host.runInBackground([&] { release.acquire(); }, [&] { ++dones; });
        window.reset();
        release.release();
        // Waits until the pool's work has ended, which also keeps the semaphore alive for as long
        // as the work uses it. The turn of the event loop after it would deliver a `done` still
        // queued, and the count must stay at 2.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(dones, 2);
    }
};

// Supplies a main() with a QApplication, which the widgets and dialogs here need, and runs the
// private slots as tests.
QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
