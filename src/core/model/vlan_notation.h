#pragma once

#include <optional>
#include <string_view>
#include <vector>

// VLAN lists as typed on switch ports, e.g. "1,10,20-30" or "alle".
namespace zyp::model {

inline constexpr int kMinVlan = 1;
inline constexpr int kMaxVlan = 4094;

bool isValidVlan(long long v);

struct VlanList {
    bool all = false;       // every VLAN; vlans is then empty
    std::vector<int> vlans; // ascending, no duplicates
    bool operator==(const VlanList&) const = default;
};

// Empty text (or none), "all" and "alle" in any case mean every VLAN. Otherwise a comma
// separated list of numbers and ranges "a-b"; one bad piece makes the whole list none.
std::optional<VlanList> parseVlanList(std::optional<std::string_view> text);

} // namespace zyp::model
