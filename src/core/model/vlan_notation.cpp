/*
 * Turns typed VLAN text into a sorted list. The text is trimmed and lower-cased, then cut at
 * commas; each piece is parsed as a number or range, checked against the limits and marked in a
 * table with one flag per VLAN. Reading that table from low to high gives the ascending order and
 * drops duplicates, so "20-22,5,21" becomes 5, 20, 21, 22.
 */
#include "model/vlan_notation.h"

#include "model/ascii_text.h"

#include <string>

namespace zyp::model {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of a non-empty digit string. Values past kMaxVlan are capped at kMaxVlan + 1: they
// are invalid anyway, and capping keeps long digit strings from overflowing.
std::optional<int> vlanNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > kMaxVlan) {
            // For "99999" the value reaches 9999, is capped to 4095, grows to 40959 with the next
            // digit and is capped again.
            value = kMaxVlan + 1;
        }
    }
    return value;
}

struct Range {
    int first;
    int last;
};

// "a-b" with optional white space around the dash, or a single number.
std::optional<Range> parsePiece(std::string_view piece) {
    // Only the first dash splits: "1-2-3" leaves "2-3" as the second half, which vlanNumber
    // rejects. "-5" fails on its empty first half.
    const auto dash = piece.find('-');
    if (dash == std::string_view::npos) {
        const auto value = vlanNumber(piece);
        if (!value) {
            return std::nullopt;
        }
        return Range{*value, *value};
    }
    const auto first = vlanNumber(trimWhiteSpace(piece.substr(0, dash)));
    const auto last = vlanNumber(trimWhiteSpace(piece.substr(dash + 1)));
    if (!first || !last) {
        return std::nullopt;
    }
    return Range{*first, *last};
}

} // namespace

bool isValidVlan(long long v) {
    return v >= kMinVlan && v <= kMaxVlan;
}

std::optional<VlanList> parseVlanList(std::optional<std::string_view> text) {
    const std::string lowered = asciiLower(trimWhiteSpace(text.value_or(std::string_view{})));
    if (lowered.empty() || lowered == "all" || lowered == "alle") {
        return VlanList{true, {}};
    }

    // Indexed by the VLAN number itself, so slot 0 stays unused. The range check below must come
    // before any write here.
    std::vector<bool> chosen(kMaxVlan + 1, false);
    bool any = false;
    // A view into lowered, which must stay alive and unchanged during the loop.
    std::string_view rest = lowered;
    while (true) {
        const auto comma = rest.find(',');
        const auto piece = trimWhiteSpace(rest.substr(0, comma));
        // Empty pieces are skipped, so "1,,2" and "1," are accepted. Text with nothing but commas
        // leaves any false and gives none.
        if (!piece.empty()) {
            const auto range = parsePiece(piece);
            if (!range || !isValidVlan(range->first) || !isValidVlan(range->last) ||
                range->first > range->last) {
                return std::nullopt;
            }
            for (int v = range->first; v <= range->last; ++v) {
                chosen[static_cast<std::size_t>(v)] = true;
            }
            any = true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    if (!any) {
        return std::nullopt;
    }

    VlanList result;
    for (int v = kMinVlan; v <= kMaxVlan; ++v) {
        if (chosen[static_cast<std::size_t>(v)]) {
            result.vlans.push_back(v);
        }
    }
    return result;
}

} // namespace zyp::model
