/*
 * Checks how VLAN text is turned into a list and which single numbers count as VLANs. Parsing has
 * three outcomes: all VLANs, a sorted list without duplicates, or no value when any part of the
 * text is wrong. Small builders make the expected lists, and a printer makes mismatches readable.
 */
#include "model/vlan_notation.h"

#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::model {
// Readable failure messages instead of raw bytes.
void PrintTo(const VlanList& list, std::ostream* os) {
    // The flag decides alone; the numbers are not printed when it is set.
    if (list.all) {
        *os << "all";
        return;
    }
    for (int v : list.vlans) {
        *os << v << ' ';
    }
}
} // namespace zyp::model

namespace {

using zyp::model::VlanList;

VlanList all() {
    return VlanList{true, {}};
}

VlanList only(std::vector<int> vlans) {
    return VlanList{false, std::move(vlans)};
}

// Both ends are included, so range(20, 30) holds 11 numbers; last must not be below first.
std::vector<int> range(int first, int last) {
    std::vector<int> result(static_cast<std::size_t>(last - first + 1));
    std::iota(result.begin(), result.end(), first);
    return result;
}

TEST(VlanNotation, ParseVlanList) {
    struct Case {
        std::optional<std::string_view> text;
        std::optional<VlanList> list;
    };
    auto mixed = range(20, 30);
    mixed.insert(mixed.begin(), {1, 10});

    // Missing or blank text means all. Empty entries between commas are skipped, but at least one
    // number must remain, so ",," fails. One bad entry rejects the whole text, and "all" cannot be
    // mixed with numbers.
    const std::vector<Case> cases = {
        {std::nullopt, all()},
        {"", all()},
        {" \t", all()},
        {"all", all()},
        {"ALL", all()},
        {"Alle", all()},
        {"  alle  ", all()},
        {"1,10,20-30", only(mixed)},
        {"30,10,10", only({10, 30})},
        {"5, 7 - 9", only({5, 7, 8, 9})},
        {"1-3,2-4", only({1, 2, 3, 4})},
        {", 3 ,, 2 ,", only({2, 3})},
        {"1-1", only({1})},
        {"4094", only({4094})},
        {"0001", only({1})},
        {",,", std::nullopt},
        {"0", std::nullopt},
        {"4095", std::nullopt},
        {"20-10", std::nullopt},
        {"0-5", std::nullopt},
        {"4090-4095", std::nullopt},
        {"1,x", std::nullopt},
        {"all,5", std::nullopt},
        {"1 2", std::nullopt},
        {"+5", std::nullopt},
        {"-5", std::nullopt},
        {"5-", std::nullopt},
        {"1-2-3", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1-99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        // Names missing text differently from empty text, which is a separate case.
        SCOPED_TRACE(c.text ? "\"" + std::string(*c.text) + "\"" : std::string("none"));
        EXPECT_EQ(zyp::model::parseVlanList(c.text), c.list);
    }
}

TEST(VlanNotation, FullRangeListsEveryVlan) {
    // Naming every VLAN gives a list of 4094 numbers with the flag unset, not the value for "all".
    EXPECT_EQ(zyp::model::parseVlanList("1-4094"), only(range(1, 4094)));
}

TEST(VlanNotation, IsValidVlan) {
    struct Case {
        long long v;
        bool valid;
    };
    // 1 and 4094 are the first and last valid numbers; their outer neighbours fail.
    const std::vector<Case> cases = {
        {1, true},
        {4094, true},
        {0, false},
        {4095, false},
        {-1, false},
        {std::numeric_limits<long long>::max(), false},
        {std::numeric_limits<long long>::min(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(zyp::model::isValidVlan(c.v), c.valid);
    }
}

} // namespace
