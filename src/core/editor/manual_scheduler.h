#pragma once

#include "editor/scheduler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace zyp::editor {

// A clock that only moves when told to. Timers due at the same moment fire in the order they
// were scheduled; a callback may schedule or cancel timers, and those take part in the same
// advance when they fall inside it.
class ManualScheduler : public Scheduler {
public:
    TimerId after(int ms, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    std::int64_t now() const { return m_now; }
    // Moves the clock `ms` forward (a negative step counts as none), firing every timer that
    // falls due on the way with the clock set to its due time.
    void advance(int ms);
    std::size_t pending() const { return m_timers.size(); }

private:
    using Key = std::pair<std::int64_t, TimerId>; // due time, then scheduling order

    std::int64_t m_now = 0;
    TimerId m_lastId = 0;
    std::map<Key, std::function<void()>> m_timers;
    std::unordered_map<TimerId, std::int64_t> m_dueTimes;
};

} // namespace zyp::editor
