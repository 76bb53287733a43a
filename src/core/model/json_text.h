#pragma once

#include "model/network.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::model {

// Levels of arrays and objects allowed; far deeper than any record the program writes. The JSON
// library copies, compares and writes nested values recursively, so a deeper text could exhaust the
// stack; it is refused on reading.
inline constexpr int kMaxJsonNesting = 256;

// An ordered object grows by copying what it holds, every member value included, because its keys
// are const; code that builds an object of known size makes room for all its members first.
inline void reserveMembers(Json& object, std::size_t count) {
    object.get_ref<Json::object_t&>().reserve(count);
}

// None when the text is not JSON (trailing bytes of any kind, a NUL byte included, make it not
// JSON), is not valid UTF-8, or nests deeper than kMaxJsonNesting. Linear in the text's length.
std::optional<Json> parseJsonText(std::string_view text);

// JSON text with `indent` spaces per level (-1: compact) and non-ASCII characters as they are.
// Never throws: a text that is not valid UTF-8 has its broken bytes replaced.
std::string writeJsonText(const Json& value, int indent);

} // namespace zyp::model
