#pragma once

#include <cstddef>

namespace zyp::inspector {

// The most the Ping and Webbrowser fields hold: room for the longest host name DNS allows (253)
// with a scheme, a port and a short path. Longer text names nothing a student can reach, and a
// field lays out and paints every character it holds with each key and each blink of its cursor.
inline constexpr std::size_t kTypedTargetLength = 320;

} // namespace zyp::inspector
