/*
 * Turns the free-form interface text a student types into one of the names in kInterfaceNames, or
 * nothing. One cursor runs over the trimmed text: a g, more letters, optional white space, slot
 * digits, a slash, port digits, end. The full name is rebuilt from the two numbers and looked up,
 * so the list alone decides which interfaces exist.
 */
#include "console/interface_names.h"

#include "model/ascii_text.h"

#include <algorithm>
#include <cstddef>

namespace zyp::console {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWhiteSpace(char c) {
    return model::kAsciiWhiteSpace.find(c) != std::string_view::npos;
}

// Moves `at` past every character that passes `test`; returns the part passed over.
template <typename Test>
std::string_view takeWhile(std::string_view text, std::size_t& at, Test test) {
    const std::size_t start = at;
    while (at < text.size() && test(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

} // namespace

std::optional<std::string> readInterfaceName(std::string_view text) {
    text = model::trimWhiteSpace(text);
    if (text.empty() || (text.front() != 'g' && text.front() != 'G')) {
        return std::nullopt;
    }
    // Any run of letters after the g: students abbreviate "gigabitethernet" anywhere.
    std::size_t at = 1;
    takeWhile(text, at, isLetter);
    takeWhile(text, at, isWhiteSpace);
    const auto slot = takeWhile(text, at, isDigit);
    if (slot.empty() || at >= text.size() || text[at] != '/') {
        return std::nullopt;
    }
    ++at;
    const auto port = takeWhile(text, at, isDigit);
    // The cursor must have reached the end, so "g0/1x" and "g0/1 2" give none, as does "g0/" for
    // lack of a port.
    if (port.empty() || at != text.size()) {
        return std::nullopt;
    }
    std::string name = "GigabitEthernet";
    name.append(slot).append("/").append(port);
    if (std::find(kInterfaceNames.begin(), kInterfaceNames.end(), name) == kInterfaceNames.end()) {
        return std::nullopt;
    }
    return name;
}

} // namespace zyp::console
