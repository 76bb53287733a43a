#pragma once

// Bold marks and the plain-text form of an article (what the copy button puts on the clipboard).

#include "help/knowledge_base.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::help {

// A piece of a paragraph or list item, shown bold or not.
struct TextRun {
    std::string text;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// The text split at its bold marks: each pair of "**" around at least one character on the
// same line makes a bold run, pairs matched from left to right, shortest first. Unpaired
// asterisks stay as they are.
std::vector<TextRun> boldRuns(std::string_view text);
// The text with its bold marks removed.
std::string withoutBoldMarks(std::string_view text);

// The article as plain text: title underlined with "=", then the blocks separated by empty
// lines; headings underlined with "-", lists with "• " or "1. ", tables padded in columns. No
// final line feed.
std::string plainText(const Article& article);

// The length of UTF-8 text in characters.
std::size_t characterCount(std::string_view text);

} // namespace zyp::help
