// The main window comes back as it was closed: size, place and maximised state, fitted to the
// screen; the first start keeps its start size, fitted to the screen.

#include "editor/window_memory.h"
#include "host/window_place_keeper.h"
#include "model/settings_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using zyp::app::WindowPlaceKeeper;
using zyp::editor::kWindowMemoryKey;

class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void comesBackAsItWasClosedAndNeverOffTheScreen_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRect>("expected"); // in the screen's free area of w x h at 0, 0
        QTest::addColumn<bool>("maximised");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int w = screen.width();
        const int h = screen.height();
        QTest::newRow("first start")
            << QString() << QRect((w - 500) / 2, (h - 400) / 2, 500, 400) << false;
        QTest::newRow("unreadable")
            << "breed" << QRect((w - 500) / 2, (h - 400) / 2, 500, 400) << false;
        QTest::newRow("as left") << "20 30 520 380 0" << QRect(20, 30, 520, 380) << false;
        QTest::newRow("off the bottom right")
            << QStringLiteral("%1 %2 500 400 0").arg(w - 100).arg(h + 300)
            << QRect(w - 500, h - 400, 500, 400) << false;
        QTest::newRow("larger than the screen")
            << QStringLiteral("-40 -40 %1 %2 0").arg(w + 500).arg(h + 500) << QRect(0, 0, w, h)
            << false;
        QTest::newRow("maximised") << "20 30 520 380 1" << QRect(20, 30, 520, 380) << true;
    }
    void comesBackAsItWasClosedAndNeverOffTheScreen() {
        QFETCH(QString, stored);
        QFETCH(QRect, expected);
        QFETCH(bool, maximised);
        const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        zyp::model::MemorySettingsStore store;
        if (!stored.isEmpty())
            store.write(kWindowMemoryKey, stored.toStdString());
        QWidget window;
        window.setMinimumSize(300, 200);
        auto* keeper = new WindowPlaceKeeper(window, store, 500, 400);
        QCOMPARE(window.geometry(), expected.translated(origin));
        keeper->show();
        QCOMPARE(window.isMaximized(), maximised);
        window.close();
        // What it returns to next time: the place it had, maximised or not.
        const auto memory = zyp::editor::parseWindowMemory(*store.read(kWindowMemoryKey));
        QVERIFY(memory);
        QCOMPARE(memory->maximised, maximised);
        if (!maximised) {
            QCOMPARE(QRect(memory->rect.x, memory->rect.y, memory->rect.width, memory->rect.height),
                     window.geometry());
        }
    }

    void aMovedWindowIsRememberedWhereItWasLeft() {
        zyp::model::MemorySettingsStore store;
        QWidget window;
        auto* keeper = new WindowPlaceKeeper(window, store, 500, 400);
        keeper->show();
        const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        window.setGeometry(QRect(origin + QPoint(10, 20), QSize(450, 330)));
        window.close();
        QCOMPARE(*store.read(kWindowMemoryKey), QStringLiteral("%1 %2 450 330 0")
                                                    .arg(origin.x() + 10)
                                                    .arg(origin.y() + 20)
                                                    .toStdString());
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
