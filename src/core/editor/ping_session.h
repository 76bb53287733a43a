#pragma once

#include "editor/scheduler.h"
#include "sim/ping_lines.h"
#include "sim/reachability.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zyp::editor {

// The lines of a ping that repeats: four replies or four time-outs.
inline constexpr int kRepeatedPingLines = 4;

// The one ping the workspace plays out: the console lines shown so far and the path the canvas
// animates.
struct PingSession {
    enum Status { Running, Done };

    int id = 0;
    std::string sourceDeviceId;
    std::string targetDeviceId;                // a device id, or the text as it was typed
    std::optional<std::vector<sim::Hop>> hops; // none for an address nobody uses
    std::vector<std::string> log;
    Status status = Running;
};

// Some line of the log is a reply.
bool succeeded(const PingSession& session);
// The canvas moves dots only while the ping runs and only when there is a path to move along.
bool animates(const PingSession& session);
// Whether deleting these devices and cables takes away something the session shows: its source,
// its target, a device at either end of a hop or a hop's cable.
bool concerns(const PingSession& session, const std::unordered_set<std::string>& deviceIds,
              const std::unordered_set<std::string>& cableIds);

// Owns the workspace's ping session and its timers. A new ping replaces the running one; the
// timers of a replaced or ended session change nothing. The scheduler must outlive this object.
class PingSessions {
public:
    using Changed = std::function<void()>;

    explicit PingSessions(Scheduler& scheduler, Changed changed = {});
    PingSessions(const PingSessions&) = delete;
    PingSessions& operator=(const PingSessions&) = delete;

    // Pings from the device with id `sourceId` to `target` (a device id or a typed address). The
    // whole ping is evaluated now; later changes to the network do not alter its lines. Returns
    // false, and changes nothing, when the view has no device with that id. `count` is how many
    // echo requests a ping that repeats sends (the command prompt's ping -n); a ping that stops
    // at once keeps its one line.
    bool start(const sim::NetworkView& view, std::string_view sourceId, std::string_view target,
               const sim::ReplyTime& replyTime = sim::randomReplyTime,
               int count = kRepeatedPingLines);
    void end();

    const std::optional<PingSession>& current() const { return m_current; }
    bool succeeded() const;
    // The id of the last ping started; the next one gets one more.
    int counter() const { return m_counter; }

private:
    // Runs `change` on the session only while it is still the session with this id.
    void update(int id, const std::function<void(PingSession&)>& change);
    void notify();

    TimerGroup m_timers;
    Changed m_changed;
    int m_counter = 0;
    std::optional<PingSession> m_current;
};

} // namespace zyp::editor
