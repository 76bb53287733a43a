#pragma once

#include "model/network.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command-line interpreter of the enterprise router: a small Cisco-IOS-like language in
// which students give the router's interfaces their addresses and add static routes. Every
// function is pure: it takes a state and gives the next one, so the window and the command-line
// checker share one interpreter and either can write the resulting configuration back.
namespace zyp::console {

enum class ConsoleMode { User, Privileged, Config, ConfigInterface };

struct ConsoleState {
    ConsoleMode mode = ConsoleMode::User;
    std::optional<std::string> currentInterface; // set only in ConfigInterface
    model::EnterpriseRouterConfig router;        // working copy of the device's configuration
    std::vector<std::string> log;                // what the console window shows
    bool operator==(const ConsoleState&) const = default;
};

struct Interpretation {
    ConsoleState next;
    std::vector<std::string> output;
};

// What a router gets when it is placed: three interfaces without address, shut down, and no
// static routes.
model::EnterpriseRouterConfig newEnterpriseRouterConfig();

// A console in user mode with an empty log, working on a copy of the device's configuration, or
// on a new configuration when the device has none.
ConsoleState openConsole(const model::Device& router);

// "Router>", "Router#", "Router(config)#" or "Router(config-if)#".
std::string prompt(ConsoleMode mode, std::string_view host);

// Runs one line. The log is carried over unchanged; `host` only shows in the running
// configuration. A rejected line leaves the state as it was and gives one reply line.
Interpretation interpret(const ConsoleState& state, std::string_view host, std::string_view line);

// Runs one line as typed in the console: logs the prompt, the line and its output. A line that
// is blank after trimming is ignored and not logged.
ConsoleState submitLine(const ConsoleState& state, std::string_view host, std::string_view line);

} // namespace zyp::console
