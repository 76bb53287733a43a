#pragma once

#include <cstddef>
#include <functional>

namespace zyp::cli {

// Calls `work(i)` for every i below `count` on up to `workers` threads (never more threads than
// calls), each taking the next index when it is done, and returns when all calls are. With one
// worker everything runs on the calling thread, in order. `work` must not throw.
void forEachAtOnce(std::size_t count, unsigned workers,
                   const std::function<void(std::size_t)>& work);

// The number of threads worth using on this machine: its hardware threads, at most eight (reading
// and grading hand-ins gains little beyond that), at least one.
unsigned usefulWorkers();

} // namespace zyp::cli
