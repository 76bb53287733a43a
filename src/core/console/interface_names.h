#pragma once

#include "model/kind_defaults.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::console {

// The interfaces every enterprise router has, in the order the console lists them.
inline constexpr const auto& kInterfaceNames = model::kEnterpriseInterfaceNames;

// The full name of the interface a student means after "interface": "g0/1", "Gi 0/1" and
// "gigabitethernet0/1" all give "GigabitEthernet0/1". Letter case and white space at both ends
// are ignored. None when the text is not of that form or names an interface the router lacks;
// the numbers are compared as typed, so "g00/1" is none.
std::optional<std::string> readInterfaceName(std::string_view text);

} // namespace zyp::console
