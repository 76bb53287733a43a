#pragma once

// The enterprise router's console on untrusted lines: each line of the input is typed into the
// console of a fresh router that is cabled to two PCs and a server, and every change is written
// back to the router as the Console tab does, so the engine derives each configuration.

#include "console/router_console.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "fuzz_support.h"
#include "model/device_ports.h"
#include "model/placement.h"

#include <string_view>

namespace zyp::fuzz {

inline void driveRouterConsole(std::string_view input) {
    editor::ManualScheduler clock;
    editor::Workspace workspace(model::GlobalSettings{}, clock);
    const auto router = workspace.createDevice(*model::itemByKey("enterprise-router"), 300, 200);
    const auto left = workspace.createDevice(*model::itemByKey("pc"), 100, 400);
    const auto right = workspace.createDevice(*model::itemByKey("pc"), 500, 400);
    const auto server = workspace.createDevice(*model::itemByKey("server-web"), 300, 500);
    workspace.addCable({router, 0}, {left, 0});
    workspace.addCable({router, 1}, {right, 0});
    workspace.addCable({router, 2}, {server, 0});

    const auto* device = model::deviceById(workspace.live(), router);
    require(device != nullptr, "the router was placed");
    const std::string host = device->label;
    auto state = console::openConsole(*device);

    std::string_view rest = input;
    while (!rest.empty()) {
        const auto cut = rest.find('\n');
        const auto line = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);

        const auto before = state.log.size();
        state = console::submitLine(state, host, line);
        require(state.log.size() >= before, "the console log only grows");
        const auto* saved = model::deviceById(workspace.live(), router);
        if (saved && saved->enterpriseRouter != state.router)
            workspace.applyEnterpriseRouter(router, state.router);
    }

    // The configuration the lines built is one the file format keeps.
    exerciseNetwork(workspace.live(), workspace.settings());
    workspace.startPing(left, right.str(), fixedReplyTime);
    clock.advance(10'000);
}

} // namespace zyp::fuzz
