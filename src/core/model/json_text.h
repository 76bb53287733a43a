#pragma once

#include "model/network.h"

#include <optional>
#include <string>
#include <string_view>

namespace zyp::model {

// Levels of arrays and objects allowed; far deeper than any record the program writes. The JSON
// library copies, compares and writes nested values recursively, so a deeper text could exhaust the
// stack; it is refused on reading.
inline constexpr int kMaxJsonNesting = 256;

// None when the text is not JSON (trailing bytes of any kind, a NUL byte included, make it not
// JSON), is not valid UTF-8, or nests deeper than kMaxJsonNesting. Linear in the text's length.
std::optional<Json> parseJsonText(std::string_view text);

// JSON text with `indent` spaces per level (-1: compact) and non-ASCII characters as they are.
// Never throws: a text that is not valid UTF-8 has its broken bytes replaced.
std::string writeJsonText(const Json& value, int indent);

} // namespace zyp::model
