#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zyp::model {

// How much of a name or other text a student typed is measured and drawn: a device name of a
// file can be megabytes long, and laying that out would stop the window for seconds.
inline constexpr std::size_t kShownTextLength = 80;

// `text` as drawn: cut after `length` characters (whole UTF-8 sequences, never inside one) with
// "…" added, or as it is when it is no longer. The record keeps the whole text.
std::string shownText(std::string_view text, std::size_t length = kShownTextLength);

} // namespace zyp::model
