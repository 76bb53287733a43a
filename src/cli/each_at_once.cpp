#include "cli/each_at_once.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace zyp::cli {

void forEachAtOnce(std::size_t count, unsigned workers,
                   const std::function<void(std::size_t)>& work) {
    const auto threads = std::min<std::size_t>(std::max(workers, 1u), count);
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (auto i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::jthread> pool;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(drain);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones that started and this one share the work.
    }
    drain();
}

unsigned usefulWorkers() {
    constexpr unsigned kMost = 8;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMost);
}

} // namespace zyp::cli
