/*
 * Wraps event delivery in a catch-all and passes what was thrown to the log and then to the
 * failure handler, if one is set.
 */
#include "host/guarded_application.h"

#include <exception>

namespace zyp::app {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()), receiver);
    } catch (...) {
        fail(QStringLiteral("onbekende fout"), receiver);
    }
    // The event counts as not handled, and the event loop goes on with the next one.
    return false;
}

void GuardedApplication::fail(const QString& message, QObject* receiver) {
    const QString where =
        receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QStringLiteral("?");
    qWarning("Renderfout opgevangen (app): %s (%s)", qPrintable(message), qPrintable(where));
    // A failure while the failure is shown must not loop.
    if (m_reporting || !m_onFailure)
        return;
    m_reporting = true;
    m_onFailure(message);
    m_reporting = false;
}

} // namespace zyp::app
