#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::files {

// Standard alphabet, "=" padding, one line without line breaks. The text is empty only for empty
// input or when memory ran out, so a caller with non-empty input can tell the two apart.
std::string encodeBase64(std::span<const unsigned char> bytes);

// Strict decoding: ASCII white space anywhere is ignored and the "=" padding may be left off, but
// any other character outside the alphabet, a "=" that is not final padding, or a length that
// leaves a single character in the last group of four gives nullopt.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text);

} // namespace zyp::files
