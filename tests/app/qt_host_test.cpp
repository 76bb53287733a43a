#include "host/qt_host_services.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "model/settings_store.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class QtHostTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Settings go to a test folder, never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("lanlab-test"));
        QCoreApplication::setApplicationName(QStringLiteral("zyp-host-test"));
        QSettings().clear();
    }

    // A toggle stored by one run is there in the next: the record survives a restart.
    void settingsSurviveARestart() {
        {
            zyp::app::QtSettingsStore store;
            zyp::model::GlobalSettingsProvider owner(store);
            owner.updateSettings({{"canvasBgColor", "dark"}});
        }
        zyp::app::QtSettingsStore again;
        QCOMPARE(zyp::model::loadSettings(again).canvasBgColor(), std::string("dark"));
        QVERIFY(again.read("lanlab_settings").has_value());
        QVERIFY(!again.read("iets_anders").has_value());
    }

    void filesAreWrittenWholeAndReadAsText() {
        QTemporaryDir dir;
        QWidget window;
        zyp::app::QtHostServices host(window, [] {});
        const auto path = dir.filePath(QStringLiteral("netwerk.zyp")).toStdString();
        QCOMPARE(host.writeTextFile(path, "eerste"), std::string());
        QCOMPARE(host.writeTextFile(path, "tweede, langer dan de eerste"), std::string());
        QCOMPARE(*host.readTextFile(path).text, std::string("tweede, langer dan de eerste"));

        // A write that cannot happen reports why and leaves nothing half written.
        const auto nowhere = dir.filePath(QStringLiteral("bestaat-niet/netwerk.zyp")).toStdString();
        QVERIFY(!host.writeTextFile(nowhere, "x").empty());
        QVERIFY(!QFile::exists(QString::fromStdString(nowhere)));

        const auto missing =
            host.readTextFile(dir.filePath(QStringLiteral("weg.zyp")).toStdString());
        QVERIFY(!missing.text);
        QVERIFY(!missing.error.empty());

        // Bytes that are not UTF-8 are not a project text.
        QFile binary(dir.filePath(QStringLiteral("plaatje.zyp")));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        binary.write(QByteArray("\xff\xfe\x00\x89PNG", 7));
        binary.close();
        QVERIFY(!host.readTextFile(binary.fileName().toStdString()).text);
    }

    void dialogFiltersAsTheFileDialogsTakeThem() {
        const std::vector<zyp::editor::FileFilter> filters{{"Lanlab-bestand", {"zyp"}},
                                                           {"JSON", {"json", "txt"}}};
        QCOMPARE(zyp::app::dialogFilter(filters),
                 QStringLiteral("Lanlab-bestand (*.zyp);;JSON (*.json *.txt)"));
    }

    void timersFireOnceAndCancelledOnesNever() {
        zyp::app::QtScheduler scheduler;
        int fired = 0;
        scheduler.after(0, [&] { ++fired; });
        const auto cancelled = scheduler.after(0, [&] { fired += 10; });
        scheduler.cancel(cancelled);
        scheduler.cancel(cancelled); // twice is harmless
        QTRY_COMPARE(fired, 1);
        QCoreApplication::processEvents();
        QCOMPARE(fired, 1);
    }
};

QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
