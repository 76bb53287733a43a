/*
 * Checks both halves of failure handling: an exception leaving an event handler reaches the
 * application's failure handler, and the error panel shows a message, asks for a reload and hides
 * on retry. The two are tested apart, so nothing here connects the handler to the panel.
 */
#include "host/guarded_application.h"
#include "shell/app_error_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

namespace {

// Throws from its event handler, as a fault in any widget would.
class Faulty : public QObject {
public:
    // Only QEvent::User throws; other events go to QObject as usual.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("kapot");
        return QObject::event(event);
    }
};

} // namespace

class AppGuardTest : public QObject {
    Q_OBJECT
private slots:
    void aFailureInAHandlerIsCaughtAndShown() {
        // The cast is unchecked and holds only because main below creates a GuardedApplication.
        auto* app = static_cast<zyp::app::GuardedApplication*>(QCoreApplication::instance());
        QStringList seen;
        app->setFailureHandler([&seen](const QString& message) { seen << message; });
        Faulty faulty;
        QEvent event(QEvent::User);
        // sendEvent delivers within the call, so the message can be compared right after it.
        QCoreApplication::sendEvent(&faulty, &event); // does not end the program
        QCOMPARE(seen, QStringList{QStringLiteral("kapot")});
        // The handler refers to the local list and must not outlive it.
        app->setFailureHandler({});
    }

    void thePanelShowsTheMessageAndGoesAwayOnRetry() {
        QWidget window;
        window.resize(640, 480);
        zyp::app::AppErrorPanel panel(&window);
        window.show();
        // Showing a window also shows its children unless they were explicitly hidden, so the
        // panel must have hidden itself.
        QVERIFY(panel.isHidden());
        panel.showFailure(QStringLiteral("kapot"));
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.geometry(), window.rect());
        QStringList texts;
        for (const auto* label : panel.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Er ging iets mis in ZYP-tool")));
        QVERIFY(texts.contains(QStringLiteral("kapot")));
        QSignalSpy reload(&panel, &zyp::app::AppErrorPanel::reloadRequested);
        for (auto* button : panel.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("App herladen"))
                button->click();
        }
        QCOMPARE(reload.count(), 1);
        for (auto* button : panel.findChildren<QPushButton*>()) {
            // The leading space belongs to the caption; without it no button matches and the panel
            // stays up.
            if (button->text() == QStringLiteral(" Opnieuw proberen"))
                button->click();
        }
        QVERIFY(panel.isHidden());
    }
};

// Written out because QTEST_MAIN would create a plain application object.
int main(int argc, char** argv) {
    zyp::app::GuardedApplication app(argc, argv);
    AppGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_guard_test.moc"
