#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zyp::editor {

using TimerId = std::uint64_t;

// One-shot timers. The window runs them on its event loop, tests and the command line on a
// manual clock. Cancelling an id that already fired or was cancelled does nothing.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual TimerId after(int ms, std::function<void()> callback) = 0;
    virtual void cancel(TimerId id) = 0;
};

// The timers of one owner, so that it can drop all of them at once, and does so when it goes
// away: a callback must never reach an owner that no longer exists.
class TimerGroup {
public:
    explicit TimerGroup(Scheduler& scheduler) : m_scheduler(scheduler) {}
    ~TimerGroup() { cancelAll(); }
    TimerGroup(const TimerGroup&) = delete;
    TimerGroup& operator=(const TimerGroup&) = delete;

    TimerId after(int ms, std::function<void()> callback);
    void cancelAll();

private:
    Scheduler& m_scheduler;
    std::vector<TimerId> m_ids;
};

} // namespace zyp::editor
