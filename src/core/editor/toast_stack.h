#pragma once

#include "editor/scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zyp::editor {

// How long a toast stays after its posting.
inline constexpr int kToastLifetimeMs = 2200;

struct Toast {
    std::uint64_t id = 0; // from 1, growing for the whole run
    std::string message;
    bool operator==(const Toast&) const = default;
};

// The short confirmations in the window's corner, oldest first. Posting a message that is already
// shown moves it to the end with a fresh lifetime, so a repeated save shows one toast.
class ToastStack {
public:
    explicit ToastStack(Scheduler& scheduler) : m_scheduler(scheduler) {}
    ~ToastStack();
    ToastStack(const ToastStack&) = delete;
    ToastStack& operator=(const ToastStack&) = delete;

    // Returns the new toast's id.
    std::uint64_t post(std::string message);
    const std::vector<Toast>& toasts() const { return m_toasts; }

    // Called after every change of toasts(); an empty function clears it.
    void setChangeCallback(std::function<void()> callback) { m_onChange = std::move(callback); }

private:
    void expire(std::uint64_t id);
    void notify() const;

    Scheduler& m_scheduler;
    std::uint64_t m_lastId = 0;
    std::vector<Toast> m_toasts;
    struct PendingTimer {
        std::uint64_t toastId;
        TimerId timer;
    };
    std::vector<PendingTimer> m_timers; // cancelled when the stack goes away
    std::function<void()> m_onChange;
};

} // namespace zyp::editor
