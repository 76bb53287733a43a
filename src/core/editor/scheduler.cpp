#include "editor/scheduler.h"

#include <utility>

namespace zyp::editor {

TimerId TimerGroup::after(int ms, std::function<void()> callback) {
    const auto id = m_scheduler.after(ms, std::move(callback));
    m_ids.push_back(id);
    return id;
}

void TimerGroup::cancelAll() {
    // Swap first: a scheduler may run code on cancel that schedules into this group again.
    std::vector<TimerId> ids;
    ids.swap(m_ids);
    for (const auto id : ids)
        m_scheduler.cancel(id);
}

} // namespace zyp::editor
