#pragma once

#include "console/command_prompt.h"
#include "editor/ping_session.h"
#include "editor/scheduler.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::console {

// One command prompt as it runs over time: what its terminal shows, and the command that is
// still running. A ping plays out through the ping session of its owner (the workspace in the
// window, a session of its own on the command line), so its lines keep that session's timing and
// the canvas animates it; a trace's lines come one by one from the scheduler. While a command
// runs no new line is taken.
class PromptSession {
public:
    struct PingPort {
        // Starts a ping from the prompt's device: the new session's id, or none.
        std::function<std::optional<int>(const PromptPing& ping)> start;
        std::function<const editor::PingSession*()> current;
    };
    using Changed = std::function<void()>;

    // The scheduler must outlive this object.
    PromptSession(editor::Scheduler& scheduler, PingPort pings, Changed changed = {});
    PromptSession(const PromptSession&) = delete;
    PromptSession& operator=(const PromptSession&) = delete;

    // Runs one line as typed after the prompt; false, and nothing happens, while a command runs.
    bool submit(const PromptInputs& inputs, std::string_view line);
    // The ping session moved on: its new lines show; once it is done (or replaced, or ended)
    // the ping's statistics follow and the prompt returns.
    void pingChanged();

    const std::vector<std::string>& log() const { return m_log; }
    bool busy() const { return m_busy; }
    // The ping session this prompt started last, while its lines are still this prompt's.
    std::optional<int> pingId() const { return m_pingId; }
    // Why the last trace did not arrive, once it has finished; none otherwise.
    const diagnosis::Diagnosis* traceWhy() const;

private:
    void append(std::vector<std::string> lines);
    void finish(std::vector<std::string> closing);
    void notify();

    editor::TimerGroup m_timers;
    PingPort m_pings;
    Changed m_changed;
    std::vector<std::string> m_log;
    bool m_busy = false;
    // The ping running now: its session, the lines already copied and what the prompt names.
    std::optional<int> m_pingId;
    bool m_pingRunning = false;
    std::size_t m_copied = 0;
    std::optional<PromptPing> m_ping;
    std::optional<diagnosis::Diagnosis> m_traceWhy;
    bool m_traceDone = false;
};

// The terminal keeps this many lines; older ones scroll away for good.
inline constexpr std::size_t kPromptLogLines = 2000;

} // namespace zyp::console
