#include "console/prompt_session.h"

#include <span>
#include <utility>

namespace zyp::console {

PromptSession::PromptSession(editor::Scheduler& scheduler, PingPort pings, Changed changed)
    : m_timers(scheduler), m_pings(std::move(pings)), m_changed(std::move(changed)) {}

bool PromptSession::submit(const PromptInputs& inputs, std::string_view line) {
    if (m_busy)
        return false;
    const auto cleaned = cleanPromptLine(line);
    auto reply = interpretPromptLine(inputs, cleaned);
    m_traceWhy.reset();
    m_traceDone = false;
    m_pingId.reset();
    if (reply.clearScreen) {
        m_log.clear();
        notify();
        return true;
    }
    m_log.push_back(std::string(kPromptText) + cleaned);
    if (cleaned.empty()) {
        notify();
        return true;
    }
    append(std::move(reply.lines));

    if (reply.trace) {
        m_busy = true;
        m_traceWhy = std::move(reply.trace->why);
        int at = 0;
        for (auto& hopLine : reply.trace->hopLines) {
            at += sim::kPingLineIntervalMs;
            m_timers.after(at, [this, text = std::move(hopLine)] {
                append({text});
                notify();
            });
        }
        m_timers.after(at + sim::kPingLineIntervalMs,
                       [this, closing = std::move(reply.trace->closingLines)] {
                           m_traceDone = true;
                           finish(closing);
                       });
        notify();
        return true;
    }
    if (reply.ping && m_pings.start) {
        m_busy = true;
        m_ping = std::move(reply.ping);
        m_copied = 0;
        m_pingRunning = false;
        // Starting notifies at once; the session is followed only once its id is known.
        const auto id = m_pings.start(*m_ping);
        if (!id) {
            finish({});
            return true;
        }
        m_pingId = id;
        m_pingRunning = true;
        pingChanged();
        return true;
    }
    finish({});
    return true;
}

void PromptSession::pingChanged() {
    if (!m_pingRunning)
        return;
    const auto* session = m_pings.current ? m_pings.current() : nullptr;
    if (!session || session->id != *m_pingId) {
        // Another ping replaced this one, or the network took it away: the prompt returns.
        m_pingRunning = false;
        m_pingId.reset();
        finish({"Ping is afgebroken."});
        return;
    }
    const auto& log = session->log;
    bool added = false;
    if (m_copied == 0 && !log.empty()) {
        append({m_ping->header.value_or(log.front())});
        m_copied = 1;
        added = true;
    }
    if (m_copied < log.size()) {
        append({log.begin() + static_cast<std::ptrdiff_t>(m_copied), log.end()});
        m_copied = log.size();
        added = true;
    }
    if (session->status != editor::PingSession::Done) {
        if (added)
            notify();
        return;
    }
    m_pingRunning = false;
    std::vector<std::string> closing;
    const auto replies = std::span(log).subspan(std::min<std::size_t>(1, log.size()));
    // A ping that stopped at once has nothing to count.
    if (m_ping->address && static_cast<int>(replies.size()) == m_ping->count)
        closing = pingStatistics(*m_ping->address, replies);
    finish(std::move(closing));
}

const diagnosis::Diagnosis* PromptSession::traceWhy() const {
    return m_traceDone && m_traceWhy ? &*m_traceWhy : nullptr;
}

void PromptSession::append(std::vector<std::string> lines) {
    for (auto& line : lines)
        m_log.push_back(std::move(line));
    if (m_log.size() > kPromptLogLines)
        m_log.erase(m_log.begin(),
                    m_log.begin() + static_cast<std::ptrdiff_t>(m_log.size() - kPromptLogLines));
}

void PromptSession::finish(std::vector<std::string> closing) {
    closing.emplace_back();
    append(std::move(closing));
    m_busy = false;
    notify();
}

void PromptSession::notify() {
    if (m_changed)
        m_changed();
}

} // namespace zyp::console
