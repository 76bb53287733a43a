// Saving and opening a workspace: document text plus container, and back.
#include "editor/toolbox_placement.h"
#include "files/document_text.h"
#include "files/open_project.h"
#include "files/secure_container.h"

#include <benchmark/benchmark.h>
#include <variant>

namespace {

using namespace zyp;

// A classroom-like network of `deviceCount` devices: switches in a row, each with PCs and a
// server, cabled up, spread over three tabs.
std::vector<files::NamedNetwork> workspaceOf(int deviceCount) {
    model::GlobalSettings settings;
    // One counter serves all three tabs, for devices and cables alike, so an id drawn in one tab
    // is not drawn again in another.
    model::IdCounter ids;
    std::vector<files::NamedNetwork> tabs(3);
    for (int t = 0; t < 3; ++t)
        tabs[t].name = "Netwerk " + std::to_string(t + 1);
    const char* items[] = {"switch", "pc", "pc", "server-web", "pc", "router"};
    for (int i = 0; i < deviceCount; ++i) {
        // Devices are dealt out in turn, so 30 devices give each tab 10. Device 7, for example,
        // goes to the second tab as a "pc", placed at x 280, y 0.
        auto& network = tabs[i % 3].network;
        const auto* item = model::itemByKey(items[i % 6]);
        network.devices.push_back(
            editor::placeNewDevice(*item, 40.0 * i, 20.0 * (i % 7), settings, network, ids));
        // Each device after a tab's first is cabled to the one before it in that tab, which makes
        // a chain: 10 devices get 9 cables.
        if (network.devices.size() > 1) {
            model::Cable cable;
            cable.id = ids.next();
            cable.from = {network.devices[network.devices.size() - 2].id, 0, {}};
            cable.to = {network.devices.back().id, 0, {}};
            network.cables.push_back(std::move(cable));
        }
    }
    return tabs;
}

// A fixed key keeps runs comparable, and openWorkspace needs the same one for sealing and opening.
files::ProjectKey benchKey() {
    files::ProjectKey key;
    key.bytes.fill(0x5a);
    return key;
}

void saveWorkspace(benchmark::State& state) {
    const auto tabs = workspaceOf(static_cast<int>(state.range(0)));
    const auto key = benchKey();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Writing the document and sealing it are timed together; building the tabs is not.
        const auto container = files::encryptProjectText(files::writeWorkspaceDocument(tabs), &key);
        bytes = container.container->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["fileBytes"] = static_cast<double>(bytes);
}

void openWorkspace(benchmark::State& state) {
    const auto tabs = workspaceOf(static_cast<int>(state.range(0)));
    const auto key = benchKey();
    // Sealed once, before the timed loop, and copied out because the result that holds it is a
    // temporary.
    const auto container =
        *files::encryptProjectText(files::writeWorkspaceDocument(tabs), &key).container;
    for (auto _ : state) {
        auto opened = files::openProjectText("werkmap.zyp", container, &key);
        // Any other outcome, also a single opened network, counts as a failure, so no time is
        // reported for a file that was not read as a workspace.
        if (!std::holds_alternative<files::OpenedWorkspace>(opened))
            state.SkipWithError("workspace did not open");
        benchmark::DoNotOptimize(opened);
    }
}

void fingerprintWorkspace(benchmark::State& state) {
    const auto tabs = workspaceOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // One iteration covers all three tabs, so the time is that of the whole workspace.
        for (const auto& tab : tabs)
            benchmark::DoNotOptimize(files::fingerprint(tab.network));
    }
}

// What the window's thread does for a recovery copy that is sealed elsewhere: a copy of all tabs.
// Sealing itself is saveWorkspace.
void captureWorkspaceTabs(benchmark::State& state) {
    const auto tabs = workspaceOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The copy is destroyed at the end of each iteration, so freeing it is timed too.
        auto copy = tabs;
        benchmark::DoNotOptimize(copy);
    }
}

} // namespace

// The arguments are device counts for the whole workspace, not per tab.
BENCHMARK(saveWorkspace)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(openWorkspace)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(fingerprintWorkspace)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(captureWorkspaceTabs)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
