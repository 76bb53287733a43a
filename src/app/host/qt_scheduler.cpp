/*
 * Each request becomes one QTimer, kept in a map under a fresh id until it fires or is cancelled,
 * so cancelling an id that has already fired does nothing.
 */
#include "host/qt_scheduler.h"

#include <QTimer>

namespace zyp::app {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {}

editor::TimerId QtScheduler::after(int ms, std::function<void()> callback) {
    const auto id = m_next++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, callback = std::move(callback)] {
        // Forget the timer before the callback runs: the callback may set new timers.
        if (const auto it = m_timers.find(id); it != m_timers.end()) {
            it->second->deleteLater();
            m_timers.erase(it);
        }
        callback();
    });
    m_timers.emplace(id, timer);
    // A negative delay counts as zero; even then the callback comes from the event loop, not from
    // inside this call.
    timer->start(std::max(ms, 0));
    return id;
}

void QtScheduler::cancel(editor::TimerId id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

} // namespace zyp::app
