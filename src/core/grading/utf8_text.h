#pragma once

#include <string>
#include <string_view>

namespace zyp::grading {

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD. File names come from the file system as bytes; the gradebook, the JSON and the
// feedback files are UTF-8.
std::string validUtf8(std::string_view text);

} // namespace zyp::grading
