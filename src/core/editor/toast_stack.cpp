/*
 * Keeps a list of messages that each expire through a timer of their own. post() drops an equal
 * message, appends the new one and schedules expire() with its id; both then report through
 * notify().
 */
#include "editor/toast_stack.h"

#include <algorithm>
#include <utility>

namespace zyp::editor {

// The callbacks hold `this`, so timers still pending must not outlive the stack.
ToastStack::~ToastStack() {
    for (const auto& pending : m_timers)
        m_scheduler.cancel(pending.timer);
}

std::uint64_t ToastStack::post(std::string message) {
    const auto id = ++m_lastId;
    std::erase_if(m_toasts, [&](const Toast& toast) { return toast.message == message; });
    m_toasts.push_back({id, std::move(message)});
    m_timers.push_back({id, m_scheduler.after(kToastLifetimeMs, [this, id] { expire(id); })});
    notify();
    return id;
}

void ToastStack::expire(std::uint64_t id) {
    std::erase_if(m_timers, [id](const PendingTimer& pending) { return pending.toastId == id; });
    // A message posted again since has a new id; the old timer then finds nothing.
    if (std::erase_if(m_toasts, [id](const Toast& toast) { return toast.id == id; }) > 0)
        notify();
}

void ToastStack::notify() const {
    if (m_onChange)
        m_onChange();
}

} // namespace zyp::editor
