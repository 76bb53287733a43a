#pragma once

#include "sim/reachability.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::sim {

inline constexpr int kPingLineIntervalMs = 650;

// Everything a ping shows, decided when it starts: the header, the follow-up lines and the path
// the canvas animates.
struct PingPlan {
    std::string targetDeviceId; // the device's id, or the typed text when no device id was given
    std::optional<std::vector<Hop>> hops;
    std::string header;
    std::vector<std::string> lines;
};

// The lines a failed ping shows for its reason, with the target's name; the help texts quote
// every one of them.
std::vector<std::string> pingFailureLines(std::optional<PingReason> reason,
                                          const std::string& name);

// The reply time of one "Antwoord van" line, 1 to 8 ms.
using ReplyTime = std::function<int()>;
int randomReplyTime();

// What a ping to `target` (a device id or a typed address) is aimed at and what it finds; none
// for an address nobody uses.
struct PingTarget {
    TargetResolution resolution;
    PingOutcome outcome;
};
std::optional<PingTarget> pingTargetOf(const NetworkView& view, const Device& source,
                                       std::string_view target);

// A ping from `source` to `target`, a device id or an address as the student typed it.
PingPlan planPing(const NetworkView& view, const Device& source, std::string_view target,
                  const ReplyTime& replyTime = randomReplyTime);

// Whether a ping's log shows a reply (the canvas then draws its dots green).
bool pingSucceeded(const std::vector<std::string>& log);

} // namespace zyp::sim
