/*
 * Checks the JSON reader and writer at their edges. A table of texts goes through parseJsonText,
 * which reports a refusal as an empty result, and bad bytes go through writeJsonText, which must
 * still return text.
 */
#include "model/json_text.h"

#include <gtest/gtest.h>

namespace zyp::model {
namespace {

// The object around the arrays is a level too, so nested(kMaxJsonNesting - 1) is exactly at the
// limit and nested(kMaxJsonNesting) is one past it.
std::string nested(int depth) {
    return "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(JsonText, ReadsWhatIsJsonAndRefusesTheRest) {
    struct Case {
        std::string text;
        bool readable;
    };
    const Case cases[] = {
        {R"({"a": [1, "één", null]})", true},
        {nested(kMaxJsonNesting - 1), true},
        {nested(kMaxJsonNesting), false},
        {std::string(200000, '[') + std::string(200000, ']'), false},
        {"{\"a\": \"\xc3\x28\"}", false}, // broken UTF-8
        {"{\"a\": 1e400}", false},
        {"{\"a\": 1,}", false},
        {"", false},
        {"null", true},
        // Brackets inside strings, also after an escaped quote, are not nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true},
        // Trailing bytes are refused whatever they are; the library alone stops at a NUL.
        {std::string(R"({"devices":[],"cables":[]} })"), false},
        {std::string(R"({"devices":[],"cables":[]})") + std::string("\0garbage", 8), false},
        {std::string(R"({"devices":[],"cables":[]})") + std::string(1, '\0'), false},
        {std::string(R"({"a": "x)") + std::string(1, '\0') + "\"}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseJsonText(c.text).has_value(), c.readable) << c.text.substr(0, 60);
}

TEST(JsonText, WritingNeverThrows) {
    // A lone 0xFF byte is not valid UTF-8; it comes out as U+FFFD, the bytes EF BF BD. Indent -1
    // writes everything on one line.
    EXPECT_EQ(writeJsonText(Json{{"a", "x\xff"}}, -1), "{\"a\":\"x\xEF\xBF\xBD\"}");
    EXPECT_EQ(writeJsonText(Json{{"a", Json::array()}, {"b", Json::object()}}, 2),
              "{\n  \"a\": [],\n  \"b\": {}\n}");
}

} // namespace
} // namespace zyp::model
