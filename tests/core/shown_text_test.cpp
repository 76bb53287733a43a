#include "model/shown_text.h"

#include <gtest/gtest.h>
#include <string>

namespace zyp::model {
namespace {

TEST(ShownText, CutsLongTextsAtWholeCharacters) {
    const struct {
        const char* name;
        std::string text;
        std::size_t length;
        std::string shown;
    } cases[] = {
        {"empty", "", 3, ""},
        {"shorter", "PC", 3, "PC"},
        {"exactly the length", "PC-", 3, "PC-"},
        {"one over", "PC-1", 3, "PC-…"},
        // "é" and "€" are two and three bytes: counted as one character each, never split.
        {"several bytes per character", "éé€€x", 4, "éé€€…"},
        {"cut before a multi-byte character", "ab€", 2, "ab…"},
        {"ten megabytes", std::string(10 << 20, 'x'), kShownTextLength,
         std::string(kShownTextLength, 'x') + "…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownText(c.text, c.length), c.shown) << c.name;
}

} // namespace
} // namespace zyp::model
