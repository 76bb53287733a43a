#pragma once

#include <string>
#include <string_view>

namespace zyp::model {

inline constexpr std::string_view kAsciiWhiteSpace = " \t\r\n\f\v";

// The text without ASCII white space at both ends; addresses and settings are tested this way.
inline std::string_view trimWhiteSpace(std::string_view text) {
    const auto first = text.find_first_not_of(kAsciiWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kAsciiWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Lower case for ASCII letters only: commands, names and addresses are compared this way, the
// same on every machine whatever its locale.
inline std::string asciiLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

} // namespace zyp::model
