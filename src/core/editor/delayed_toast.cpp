/*
 * Keeps at most one waiting message and one timer, and posts the message when the timer runs out
 * or on a flush, whichever comes first.
 */
#include "editor/delayed_toast.h"

#include <utility>

namespace zyp::editor {

DelayedToast::DelayedToast(Scheduler& scheduler, Post post, int delayMs)
    : m_scheduler(scheduler), m_post(std::move(post)), m_delayMs(delayMs) {}

// The timer's callback holds `this`, so it must not outlive the object. A message still waiting is
// dropped, not posted.
DelayedToast::~DelayedToast() {
    if (m_timer)
        m_scheduler.cancel(*m_timer);
}

void DelayedToast::schedule(std::string message) {
    if (m_timer)
        m_scheduler.cancel(*m_timer);
    m_message = std::move(message);
    m_timer = m_scheduler.after(m_delayMs, [this] {
        m_timer.reset();
        fire();
    });
}

void DelayedToast::flush() {
    if (m_timer) {
        m_scheduler.cancel(*m_timer);
        m_timer.reset();
    }
    fire();
}

void DelayedToast::fire() {
    if (!m_message)
        return;
    const std::string message = std::move(*m_message);
    // Cleared before posting, so that a message scheduled from within the callback is not wiped.
    m_message.reset();
    if (m_post)
        m_post(message);
}

} // namespace zyp::editor
