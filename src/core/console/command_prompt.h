#pragma once

#include "diagnosis/diagnosis.h"
#include "sim/ping_lines.h"
#include "sim/reachability.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command prompt of a PC or a server: ipconfig, ping, nslookup, tracert and a few small
// commands, with the texts a Dutch Windows prints. Interpreting a line is pure: it reads the
// engine's view of the network and answers with lines to show at once, and with the ping or the
// trace that the prompt then plays out over time (see prompt_session.h).
namespace zyp::console {

inline constexpr std::string_view kPromptText = "C:\\>";
// Longer input is cut off: nobody types more, and a pasted book must not fill the terminal.
inline constexpr std::size_t kMaxPromptLineBytes = 256;
inline constexpr int kMaxPingCount = 10;
inline constexpr int kDefaultPingCount = 4;
// What a trace shows where nothing answers any more, before it gives up.
inline constexpr int kTraceTimeouts = 4;

struct PromptInputs {
    const sim::NetworkView& view;
    const model::Device& device; // the PC or server the prompt runs on, from the view
    const sim::Cables& allCables;
    bool allowEnterpriseRouterWebGui = true;
    sim::ReplyTime replyTime = sim::randomReplyTime;
};

// A ping for the workspace's ping session: `target` is an address as the Ping tab takes it.
struct PromptPing {
    std::string target;
    int count = kDefaultPingCount;
    // Replaces the session's first line when a name was typed: the prompt names what was asked.
    std::optional<std::string> header;
    // The address the statistics name; none when the ping has none to name.
    std::optional<std::string> address;
};

// A trace whose hop lines appear one by one, then its closing lines.
struct PromptTrace {
    std::vector<std::string> hopLines;
    std::vector<std::string> closingLines;
    // Why the trace does not arrive; none when it does.
    std::optional<diagnosis::Diagnosis> why;
};

struct PromptReply {
    std::vector<std::string> lines; // shown at once
    bool clearScreen = false;
    std::optional<PromptPing> ping;
    std::optional<PromptTrace> trace;
};

// The line as the prompt reads it: control characters become spaces, white space at both ends
// goes, and it is cut to kMaxPromptLineBytes without splitting a UTF-8 character.
std::string cleanPromptLine(std::string_view typed);

// Answers one line (cleaned first). A blank line answers nothing.
PromptReply interpretPromptLine(const PromptInputs& inputs, std::string_view line);

// The summary under a ping's lines: sent, received and lost, and the reply times when any came.
std::vector<std::string> pingStatistics(const std::string& address,
                                        std::span<const std::string> lines);

} // namespace zyp::console
