#pragma once

#include "editor/cable_routing.h"
#include "model/network.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zyp::editor {

// The remembered searches of one live network, shared by the window's thread and the worker.
// Whoever routes holds the lock, so every round continues from the last one, whichever thread ran
// it, and a network routed on the worker is not searched afresh by the next edit.
struct SharedSearchScratch {
    std::mutex mutex;
    SearchScratch scratch;
};

// A place and cable layout whose routes are wanted, numbered so that answers can be matched.
struct RouteRequest {
    std::uint64_t generation = 0;
    std::vector<model::Device> devices;
    std::vector<model::Cable> cables;
    // The searches to continue from; without it the worker keeps its own.
    std::shared_ptr<SharedSearchScratch> scratch;
};

// Computes routes on a thread of its own, so that a drag over a large network keeps the window
// responsive. Only the newest request waits: one that arrives while another is being computed
// replaces any older waiting one, since its answer would be out of date on arrival anyway. The
// answer comes on the worker's thread; the receiver hands it to its own thread.
class RouteWorker {
public:
    using Answer = std::function<void(std::uint64_t generation, RoutingResult result)>;
    explicit RouteWorker(Answer answer);
    // Waits for a search in progress to finish; no answer comes after this returns.
    ~RouteWorker();
    RouteWorker(const RouteWorker&) = delete;
    RouteWorker& operator=(const RouteWorker&) = delete;

    void submit(RouteRequest request);

private:
    void run();

    Answer m_answer;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<RouteRequest> m_waiting;
    bool m_stopping = false;
    SearchScratch m_scratch; // used by the worker thread only
    std::thread m_thread;    // last, so that it starts after everything it uses
};

} // namespace zyp::editor
