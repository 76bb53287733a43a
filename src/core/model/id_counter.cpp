#include "model/id_counter.h"

#include <algorithm>

namespace zyp::model {

namespace {

// No session makes more ids than this; larger numbers in a file are not ours and counting them
// would let the counter overflow.
constexpr std::int64_t kLargestCountedId = 999'999'999'999'999;

} // namespace

std::string IdCounter::next() {
    // Appended rather than "d" + …: GCC 12 warns falsely about the latter in optimised builds.
    std::string id = "d";
    id += std::to_string(m_next++);
    return id;
}

void IdCounter::raiseTo(std::int64_t next) {
    m_next = std::max(m_next, next);
}

void IdCounter::raiseAbove(const Network& loaded) {
    std::int64_t largest = 0;
    for (const auto& device : loaded.devices)
        largest = std::max(largest, idNumber(device.id));
    for (const auto& cable : loaded.cables)
        largest = std::max(largest, idNumber(cable.id));
    raiseTo(largest + 1);
}

std::int64_t idNumber(std::string_view id) {
    if (id.size() < 2 || id.front() != 'd')
        return 0;
    std::int64_t value = 0;
    for (const char c : id.substr(1)) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        if (value > kLargestCountedId)
            return 0;
    }
    return value;
}

} // namespace zyp::model
