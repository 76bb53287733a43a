#include "model/json_text.h"

namespace zyp::model {

namespace {

// One pass over the bytes, counting open arrays and objects outside strings. Checking the depth
// here instead of in a parser callback keeps reading linear: the library's callback parser looks
// back at the parent container after every value. A NUL byte can appear in no valid JSON text
// (inside a string it must be escaped), but the library reads it as the end of the input, so a
// text with one is refused here rather than silently cut short.
bool withinNestingLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\0')
            return false;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxJsonNesting)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

std::optional<Json> parseJsonText(std::string_view text) {
    if (!withinNestingLimit(text))
        return std::nullopt;
    try {
        Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded())
            return std::nullopt;
        return parsed;
    } catch (...) {
        // Only running out of memory gets here; nothing in a text may end the program.
        return std::nullopt;
    }
}

std::string writeJsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace zyp::model
