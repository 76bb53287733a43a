#pragma once

#include "model/network.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zyp::model {

// Devices and cables of every open network share one id sequence d1, d2, ... It only ever goes
// up, so no new id can repeat one in an open tab or in a network that undo brings back.
class IdCounter {
public:
    std::string next();
    std::int64_t peek() const { return m_next; }

    // After loading: continue above the largest loaded id of the form d<digits>.
    void raiseAbove(const Network& loaded);

private:
    void raiseTo(std::int64_t next);
    std::int64_t m_next = 1;
};

// The number n of an id "d<n>"; any other id, or one too large to be ours, counts as 0.
std::int64_t idNumber(std::string_view id);

} // namespace zyp::model
