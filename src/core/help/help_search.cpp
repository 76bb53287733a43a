/*
 * Finds articles by plain substring search over lower-cased text. The query and the article text
 * both pass through lowerCased, so a byte-wise find is enough to ignore case. The texts of the
 * built-in articles are prepared once, on the first non-empty query, and other articles are
 * converted on each call. Characters outside the handled Latin ranges and malformed bytes pass
 * through unchanged.
 */
#include "help/help_search.h"

#include <algorithm>
#include <cstdint>

namespace zyp::help {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's buffer, which must outlive it. Blanks inside the text stay, so
// a query of two words matches only as that exact phrase.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The lower-case letter of a capital in the Latin ranges the articles and students use;
// anything else is returned as it is.
char32_t lowerLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    // The small letters lie 0x20 higher, as with É (0xC9) and é (0xE9). Without the exclusion, ×
    // (0xD7) would turn into ÷ (0xF7).
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) // À..Þ without ×
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) { // Latin Extended-A: mostly capital then small
        // In these two stretches the capital has the odd code, as in 0x139 and 0x13A; elsewhere in
        // the block it has the even one, as in 0x100 and 0x101.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // Must come before the parity rule, which would otherwise turn 0x130 into 0x131 and 0x138
        // into 0x139, both different letters.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        // The small form of Ÿ lies outside this block, in Latin-1; the parity rule would give
        // 0x179.
        if (c == 0x178)
            return 0xFF;
        if (oddPairs ? (c % 2 == 1) : (c % 2 == 0))
            return c + 1;
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendJoined(std::string& out, const std::vector<std::string>& parts) {
    for (const auto& part : parts) {
        out += ' ';
        out += part;
    }
}

// Lower-cased search texts of the constant articles, made once; nothing for an article that
// is not one of them.
const std::string* cachedSearchText(const Article& article) {
    // Kept parallel to articleIndex: text i belongs to entry i. Filling it calls searchText and
    // not articleMatches, which would enter this initialisation again.
    static const std::vector<std::string> kTexts = [] {
        std::vector<std::string> texts;
        for (const auto& entry : articleIndex())
            texts.push_back(searchText(*entry.article));
        return texts;
    }();
    const auto index = articleIndex();
    for (std::size_t i = 0; i < index.size(); ++i) {
        // Compares addresses, not slugs, so a copy of a built-in article gets no cached text.
        if (index[i].article == &article)
            return &kTexts[i];
    }
    return nullptr;
}

} // namespace

std::string lowerCased(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lowerLetter(lead));
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Catches a stray continuation byte and a sequence cut off by the end of the text; the
        // length check also keeps the reads below in range.
        if (length == 1 || i + length > text.size()) { // not UTF-8: keep the byte
            out += text[i];
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. É is C3 89: 0xC3 & 0x1F gives 3, and
        // (3 << 6) | 9 gives 0xC9.
        char32_t c = lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (valid)
            appendUtf8(out, lowerLetter(c));
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string searchQuery(std::string_view fieldText) {
    return lowerCased(trimmed(fieldText));
}

// The blank put between parts keeps the last word of one from running into the first word of the
// next.
std::string searchText(const Article& article) {
    std::string text = article.title + ' ' + article.summary;
    for (const auto& block : article.content) {
        switch (block.type) {
        case BlockType::Heading:
        case BlockType::Paragraph:
            text += ' ';
            text += block.text;
            break;
        case BlockType::Bullets:
        case BlockType::Steps:
            appendJoined(text, block.items);
            break;
        case BlockType::Table:
            appendJoined(text, block.headers);
            for (const auto& row : block.rows)
                appendJoined(text, row);
            break;
        }
    }
    return lowerCased(text);
}

// The query must already be lower-cased: "VLAN" passed in raw finds nothing, because the article
// text holds no ASCII capitals.
bool articleMatches(const Article& article, std::string_view query) {
    if (query.empty())
        return true;
    if (const auto* cached = cachedSearchText(article))
        return cached->find(query) != std::string::npos;
    return searchText(article).find(query) != std::string::npos;
}

} // namespace zyp::help
