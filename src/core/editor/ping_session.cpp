#include "editor/ping_session.h"

#include <utility>

namespace zyp::editor {

namespace {

// The plan with `count` lines where the ping repeats. More replies come from planning the same
// ping again, so each has a fresh reply time.
sim::PingPlan withCount(const sim::NetworkView& view, const sim::Device& source,
                        std::string_view target, const sim::ReplyTime& replyTime, int count) {
    auto plan = sim::planPing(view, source, target, replyTime);
    const auto wanted = static_cast<std::size_t>(count);
    if (plan.lines.size() != static_cast<std::size_t>(kRepeatedPingLines) || count < 1 ||
        wanted == plan.lines.size())
        return plan;
    const bool replies = sim::pingSucceeded(plan.lines);
    while (plan.lines.size() < wanted) {
        if (replies) {
            auto more = sim::planPing(view, source, target, replyTime).lines;
            plan.lines.insert(plan.lines.end(), more.begin(), more.end());
        } else {
            plan.lines.push_back(plan.lines.front());
        }
    }
    plan.lines.resize(wanted);
    return plan;
}

} // namespace

bool succeeded(const PingSession& session) {
    return sim::pingSucceeded(session.log);
}

bool animates(const PingSession& session) {
    return session.status == PingSession::Running && session.hops && !session.hops->empty();
}

bool concerns(const PingSession& session, const std::unordered_set<std::string>& deviceIds,
              const std::unordered_set<std::string>& cableIds) {
    // The endpoints are compared first because a session without hops still has them.
    if (deviceIds.contains(session.sourceDeviceId) || deviceIds.contains(session.targetDeviceId))
        return true;
    if (!session.hops)
        return false;
    for (const auto& hop : *session.hops) {
        if (cableIds.contains(hop.cableId) || deviceIds.contains(hop.fromDeviceId) ||
            deviceIds.contains(hop.toDeviceId))
            return true;
    }
    return false;
}

PingSessions::PingSessions(Scheduler& scheduler, Changed changed)
    : m_timers(scheduler), m_changed(std::move(changed)) {}

bool PingSessions::start(const sim::NetworkView& view, std::string_view sourceId,
                         std::string_view target, const sim::ReplyTime& replyTime, int count) {
    const auto* source = view.device(sourceId);
    if (!source)
        return false;
    auto plan = withCount(view, *source, target, replyTime, count);

    // The old session's timers would be ignored anyway; dropping them keeps the event loop clean.
    m_timers.cancelAll();
    const int id = ++m_counter;
    m_current = PingSession{id,
                            source->id,
                            std::move(plan.targetDeviceId),
                            std::move(plan.hops),
                            {std::move(plan.header)},
                            PingSession::Running};

    const auto lineCount = static_cast<int>(plan.lines.size());
    for (int k = 1; k <= lineCount; ++k) {
        m_timers.after(k * sim::kPingLineIntervalMs,
                       [this, id, line = std::move(plan.lines[static_cast<std::size_t>(k - 1)])] {
                           update(id, [&line](PingSession& s) { s.log.push_back(line); });
                       });
    }
    m_timers.after((lineCount + 1) * sim::kPingLineIntervalMs, [this, id] {
        update(id, [](PingSession& s) { s.status = PingSession::Done; });
    });
    notify();
    return true;
}

void PingSessions::end() {
    // Timers are cancelled even without a session, but the listener is then not called.
    m_timers.cancelAll();
    if (!m_current)
        return;
    // Cleared before notifying, so the listener already finds no session.
    m_current.reset();
    notify();
}

bool PingSessions::succeeded() const {
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return m_current && editor::succeeded(*m_current);
}

void PingSessions::update(int id, const std::function<void(PingSession&)>& change) {
    if (!m_current || m_current->id != id)
        return;
    change(*m_current);
    notify();
}

void PingSessions::notify() {
    // Last thing a caller does: the listener may start or end a ping in turn.
    if (m_changed)
        m_changed();
}

} // namespace zyp::editor
