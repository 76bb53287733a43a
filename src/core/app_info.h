#pragma once

#include <string>
#include <string_view>

namespace zyp {

inline constexpr std::string_view kProductName = "ZYP-tool";
// The one place the version lives; the window title and the About text are built from it.
inline constexpr std::string_view kVersion = "0.3.2";

inline std::string programTitle() {
    return std::string(kProductName) + " v" + std::string(kVersion);
}

} // namespace zyp
