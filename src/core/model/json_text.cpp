#include "model/json_text.h"

namespace zyp::model {

std::optional<Json> parseJsonText(std::string_view text) {
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth >= kMaxJsonNesting)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limitDepth, false);
        if (tooDeep || parsed.is_discarded())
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
