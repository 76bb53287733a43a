#include <QtTest>

#include "host/main_window.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensTitledAtItsStartSize() {
        zyp::app::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("ZYP-tool v0.3.2"));
        QCOMPARE(window.size(), QSize(800, 600));
        QVERIFY(window.centralWidget() != nullptr);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
