#include "editor/manual_scheduler.h"

#include <algorithm>

namespace zyp::editor {

TimerId ManualScheduler::after(int ms, std::function<void()> callback) {
    const auto id = ++m_lastId;
    const auto due = m_now + std::max(ms, 0);
    m_timers.emplace(Key{due, id}, std::move(callback));
    m_dueTimes.emplace(id, due);
    return id;
}

void ManualScheduler::cancel(TimerId id) {
    const auto found = m_dueTimes.find(id);
    if (found == m_dueTimes.end())
        return;
    m_timers.erase(Key{found->second, id});
    m_dueTimes.erase(found);
}

void ManualScheduler::advance(int ms) {
    const auto target = m_now + std::max(ms, 0);
    // Look up the earliest timer afresh each round: the previous callback may have changed the
    // set of timers.
    while (!m_timers.empty() && m_timers.begin()->first.first <= target) {
        auto node = m_timers.extract(m_timers.begin());
        m_dueTimes.erase(node.key().second);
        m_now = std::max(m_now, node.key().first);
        if (node.mapped())
            node.mapped()();
    }
    m_now = std::max(m_now, target);
}

} // namespace zyp::editor
