/*
 * Runs cable routing on a background thread that sleeps until a request or the stop flag arrives.
 * submit() puts a request into a single slot, run() takes it out, routes without holding m_mutex
 * and hands the result to the answer callback. A request that is replaced before the thread takes
 * it gets no answer.
 */
#include "editor/route_worker.h"

namespace zyp::editor {

RouteWorker::RouteWorker(Answer answer)
    : m_answer(std::move(answer)), m_thread([this] { run(); }) {}

RouteWorker::~RouteWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.reset();
    }
    m_wake.notify_one();
    m_thread.join();
}

void RouteWorker::submit(RouteRequest request) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(request);
    }
    m_wake.notify_one();
}

void RouteWorker::run() {
    for (;;) {
        RouteRequest request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_waiting.has_value(); });
            if (m_stopping)
                return;
            request = std::move(*m_waiting);
            m_waiting.reset();
        }
        RoutingResult result;
        std::unique_lock<std::mutex> shared;
        SearchScratch* scratch = &m_scratch;
        if (request.scratch) {
            shared = std::unique_lock(request.scratch->mutex);
            scratch = &request.scratch->scratch;
        }
        try {
            result = routeAll(request.devices, request.cables, *scratch);
        } catch (...) {
            // Out of memory, in practice. No answer: the owner computes the routes itself with
            // its next change.
            *scratch = {};
            continue;
        }
        // Released before the answer, so that another round on the same searches need not wait for
        // the callback.
        if (shared)
            shared.unlock();
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
        }
        // Called without m_mutex, so the callback may submit() again; the destructor's join still
        // waits for it.
        m_answer(request.generation, std::move(result));
    }
}

} // namespace zyp::editor
