#pragma once

#include <QApplication>
#include <functional>

namespace zyp::app {

// The application-level guard: an exception escaping any event handler is caught here instead of
// ending the program, logged as "Renderfout opgevangen (app): …" and handed to the window, which
// shows what went wrong and lets the student try again or save.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    using FailureHandler = std::function<void(const QString& message)>;
    void setFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

private:
    void fail(const QString& message, QObject* receiver);

    FailureHandler m_onFailure;
    bool m_reporting = false;
};

} // namespace zyp::app
