/*
 * Counts running work and uses a single-shot timer to set the override cursor only after the count
 * has stayed above zero for kDelayMs.
 */
#include "host/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace zyp::app {

BusyPointer::BusyPointer(QObject* parent) : QObject(parent) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &BusyPointer::show);
}

BusyPointer::~BusyPointer() {
    // Override cursors form one stack for the whole application, so one set here has to be taken
    // off exactly once.
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

void BusyPointer::begin() {
    if (m_running++ == 0)
        m_delay.start();
}

void BusyPointer::end() {
    // An end without a begin is ignored; with two begun, the first end leaves one running and
    // changes nothing.
    if (m_running == 0 || --m_running > 0)
        return;
    m_delay.stop();
    if (std::exchange(m_shown, false))
        QGuiApplication::restoreOverrideCursor();
}

void BusyPointer::show() {
    if (m_running == 0 || m_shown)
        return;
    m_shown = true;
    // The arrow with the busy sign: the window still answers while the work runs.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

} // namespace zyp::app
