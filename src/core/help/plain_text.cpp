/*
 * Converts an article to plain text and splits text at its bold marks. plainText joins the blocks,
 * blockText picks the layout for each type, and paragraphs and list items lose their marks through
 * boldRuns. Headings and table cells are copied with any asterisks they contain. Underlines and
 * column widths count characters instead of bytes, so accented letters do not shift the layout.
 */
#include "help/plain_text.h"

#include <algorithm>

namespace zyp::help {

namespace {

constexpr std::string_view kMark = "**";

// Skips empty pieces and merges neighbours of equal weight, so runs alternate between bold and
// normal. "**a****b**" becomes one bold run "ab".
void appendRun(std::vector<TextRun>& runs, std::string_view text, bool bold) {
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().bold == bold)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), bold});
}

std::string underlined(const std::string& text, char line) {
    return text + '\n' + std::string(characterCount(text), line);
}

// The width must be at least the cell's character count, or the unsigned subtraction wraps round.
// tableText ensures this by taking the widest cell of each column.
std::string padded(const std::string& cell, std::size_t width) {
    return cell + std::string(width - characterCount(cell), ' ');
}

std::string tableText(const Block& block) {
    std::vector<std::size_t> widths;
    for (const auto& header : block.headers)
        widths.push_back(characterCount(header));
    for (const auto& row : block.rows) {
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], characterCount(row[c]));
    }
    // The header count fixes the number of columns: missing cells become blanks and extra cells
    // are dropped.
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string out;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c > 0)
                out += "  |  ";
            out += padded(c < cells.size() ? cells[c] : std::string(), widths[c]);
        }
        return out;
    };
    std::string text = line(block.headers);
    text += '\n';
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (c > 0)
            text += "--|--";
        // The joint "--|--" is as long as "  |  ", so the bars line up. Widths 3 and 2 give
        // "-----|----".
        text += std::string(widths[c], '-');
    }
    for (const auto& row : block.rows) {
        text += '\n';
        text += line(row);
    }
    return text;
}

std::string listText(const Block& block) {
    std::string text;
    for (std::size_t i = 0; i < block.items.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += block.type == BlockType::Steps ? std::to_string(i + 1) + ". " : "• ";
        text += withoutBoldMarks(block.items[i]);
    }
    return text;
}

std::string blockText(const Block& block) {
    switch (block.type) {
    case BlockType::Heading:
        // The leading line feed adds a second empty line above a heading.
        return '\n' + underlined(block.text, '-');
    case BlockType::Paragraph:
        return withoutBoldMarks(block.text);
    case BlockType::Bullets:
    case BlockType::Steps:
        return listText(block);
    case BlockType::Table:
        return tableText(block);
    }
    return {};
}

} // namespace

// Counts the bytes that are not UTF-8 continuation bytes, so "é" (C3 A9) counts as one. A
// combining accent counts separately.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<TextRun> boldRuns(std::string_view text) {
    std::vector<TextRun> runs;
    std::size_t done = 0; // text before this is in the runs
    std::size_t from = 0;
    while (true) {
        const auto open = text.find(kMark, from);
        if (open == std::string_view::npos)
            break;
        // Starting one character further on demands a non-empty inside, so "****" is left as text.
        const auto close = text.find(kMark, open + kMark.size() + 1);
        if (close == std::string_view::npos)
            break;
        const auto inner = text.substr(open + kMark.size(), close - open - kMark.size());
        if (inner.find('\n') != std::string_view::npos) {
            // A pair does not span lines: try again from the next line.
            from = open + kMark.size() + inner.find('\n');
            // Only the search position moves; done stays, so the skipped mark is still output as
            // text. In "**a\nb **c**" the search resumes at index 3 and only "c" turns bold.
            continue;
        }
        appendRun(runs, text.substr(done, open - done), false);
        appendRun(runs, inner, true);
        done = from = close + kMark.size();
    }
    appendRun(runs, text.substr(done), false);
    return runs;
}

std::string withoutBoldMarks(std::string_view text) {
    std::string out;
    for (const auto& run : boldRuns(text))
        out += run.text;
    return out;
}

std::string plainText(const Article& article) {
    std::string text = underlined(article.title, '=');
    text += '\n';
    for (const auto& block : article.content) {
        text += '\n';
        text += blockText(block);
        text += '\n';
    }
    // Removes the one line feed that follows the last block, or the title underline when there are
    // no blocks.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace zyp::help
