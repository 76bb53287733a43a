/*
 * Checks the helpers behind a settings form: finding a category, previewing an IP range, reading
 * typed numbers, and editing switch sizes and open ports. The edit helpers take the current
 * settings and return a JSON object with just the keys to store, so a test compares that object
 * and not a changed settings object. Stored lists may hold duplicates or unusable values, and the
 * helpers are expected to filter them both when showing and when editing. Dutch texts are compared
 * literally.
 */
#include "editor/settings_form.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

using model::GlobalSettings;
using model::Json;

// Goes through fromStored, so a test can pass values the form does not offer, such as size 99 or
// the text "vier", and see how the helpers read them.
GlobalSettings with(const Json& stored) {
    return GlobalSettings::fromStored(stored);
}

// Surrounding spaces and letter case do not matter, and either the key or the Dutch label will do:
// " Stroom " and "power" give the same category. Unknown or empty text gives no value.
TEST(SettingsCategories, FoundByKeyOrLabelInAnyCase) {
    EXPECT_EQ(findSettingsCategory("power"), SettingsCategory::Power);
    EXPECT_EQ(findSettingsCategory(" Stroom "), SettingsCategory::Power);
    EXPECT_EQ(findSettingsCategory("ip & netwerk"), SettingsCategory::Ip);
    EXPECT_EQ(findSettingsCategory("ROUTER-CONSUMENT"), SettingsCategory::Router);
    EXPECT_EQ(findSettingsCategory("simulation"), SettingsCategory::Simulation);
    EXPECT_EQ(findSettingsCategory("weergave"), std::nullopt);
    EXPECT_EQ(findSettingsCategory(""), std::nullopt);

    std::vector<std::string_view> keys;
    for (const auto& info : settingsCategories())
        keys.push_back(info.key);
    // Vectors compare element by element, so this fixes the order of the categories as well as
    // their keys.
    EXPECT_EQ(keys, (std::vector<std::string_view>{"ip", "power", "switches", "router", "devices",
                                                   "simulation"}));
    EXPECT_EQ(categoryInfo(SettingsCategory::Devices).label, "Apparaten & Servers");
}

// When the first field of summary is false, class and mask are both "-" and the hint asks for a
// valid range.
struct RangeCase {
    const char* range;
    RangeSummary summary;
    const char* gatewayHint; // host 1
};

class RangeSummaryTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeSummaryTest, ClassMaskAndPreview) {
    const auto& c = GetParam();
    EXPECT_EQ(rangeSummary(c.range), c.summary);
    EXPECT_EQ(hostPreviewHint(c.range, 1), c.gatewayHint);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeSummaryTest,
    ::testing::Values(
        RangeCase{"192.168.1.0/24", {true, "C", "255.255.255.0"}, "-> 192.168.1.1"},
        RangeCase{"172.16.0.0/16", {true, "B", "255.255.0.0"}, "-> 172.16.0.1"},
        RangeCase{"10.0.0.0/8", {true, "A", "255.0.0.0"}, "-> 10.0.0.1"},
        RangeCase{"224.0.0.0/4", {true, "D", "240.0.0.0"}, "-> 224.0.0.1"},
        // Loopback has no class; still a valid range, so the previews work.
        RangeCase{"127.0.0.0/8", {true, "geen (loopback)", "255.0.0.0"}, "-> 127.0.0.1"},
        // On the way to 10.0.0.0/8, and texts that never become a range.
        RangeCase{"10.0.0", {false, "-", "-"}, "Vul eerst een geldige IP-range in"},
        RangeCase{"10.0.0.0", {false, "-", "-"}, "Vul eerst een geldige IP-range in"},
        RangeCase{"10.0.0.0/33", {false, "-", "-"}, "Vul eerst een geldige IP-range in"},
        RangeCase{"", {false, "-", "-"}, "Vul eerst een geldige IP-range in"},
        // An empty prefix reads as 0.
        RangeCase{"10.0.0.0/", {true, "A", "0.0.0.0"}, "-> 10.0.0.1"}));

TEST(HostPreview, RoundsAndHoldsTheOctetTo0To254) {
    EXPECT_EQ(hostPreviewHint("192.168.1.0/24", 11), "-> 192.168.1.11");
    EXPECT_EQ(hostPreviewHint("192.168.1.0/24", 300), "-> 192.168.1.254");
    EXPECT_EQ(hostPreviewHint("192.168.1.0/24", -5), "-> 192.168.1.0");
    // A half goes up here; rounding halves to even would give 2.
    EXPECT_EQ(hostPreviewHint("192.168.1.0/24", 2.5), "-> 192.168.1.3");
}

// number is the value as read; bootTime is the same value held between 0 and 10, so 12 becomes 10
// and -3 becomes 0, while 2.5 keeps its fraction.
struct NumberCase {
    const char* text;
    double number;
    double bootTime;
};

class TypedNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The whole text must be a finite number: "4x", "inf" and "nan" all read as 0, but "1e2" is
// accepted as 100. Exact comparison works because these values have exact binary forms.
TEST_P(TypedNumberTest, ReadsWhatIsTyped) {
    EXPECT_EQ(typedNumber(GetParam().text), GetParam().number);
    EXPECT_EQ(typedBootTime(GetParam().text), GetParam().bootTime);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedNumberTest,
                         ::testing::Values(NumberCase{"5", 5, 5}, NumberCase{" 12 ", 12, 10},
                                           NumberCase{"25", 25, 10}, NumberCase{"2.5", 2.5, 2.5},
                                           NumberCase{"300", 300, 10}, NumberCase{"-3", -3, 0},
                                           NumberCase{"", 0, 0}, NumberCase{"abc", 0, 0},
                                           NumberCase{"4x", 0, 0}, NumberCase{"inf", 0, 0},
                                           NumberCase{"nan", 0, 0}, NumberCase{"1e2", 100, 10}));

TEST(NumberField, ArrowStepsStayInTheRangeAndTextsAreShort) {
    EXPECT_EQ(steppedNumber(1, 1, 0, 254), 2);
    EXPECT_EQ(steppedNumber(254, 1, 0, 254), 254);
    EXPECT_EQ(steppedNumber(300, 1, 0, 254), 254); // a typed 300 steps back into the range
    // 0 - 1 gives -1, which is then raised to the lower bound 1.
    EXPECT_EQ(steppedNumber(0, -1, 1, 254), 1);
    EXPECT_EQ(steppedNumber(2.4, 1, 0, 10), 3);
    EXPECT_EQ(numberText(11), "11");
    EXPECT_EQ(numberText(2.5), "2.5");
    EXPECT_EQ(numberText(0), "0");
    // Stored as the defaults are: 11, not 11.0.
    EXPECT_EQ(storedNumber(11).dump(), "11");
    EXPECT_EQ(storedNumber(-3).dump(), "-3");
    EXPECT_EQ(storedNumber(2.5).dump(), "2.5");
    // 1e300 is whole but far outside the 64-bit integer range, where a conversion would be
    // undefined, so it has to stay a floating-point value.
    EXPECT_EQ(storedNumber(1e300).dump(), "1e+300");
}

// Returns the sizes in box order, so the comparisons below check the order too.
std::vector<int> ticked(const GlobalSettings& settings) {
    std::vector<int> sizes;
    for (const auto& box : switchSizeBoxes(settings)) {
        if (box.ticked)
            sizes.push_back(box.size);
    }
    return sizes;
}

TEST(SwitchSizes, BoxesShowTheEffectiveSizesAndLockTheLastOne) {
    const auto defaults = switchSizeBoxes(GlobalSettings());
    // There is a box for every catalogue size, ticked or not; this must hold before the boxes are
    // indexed. Index 2 is size 12.
    ASSERT_EQ(defaults.size(), 5u);
    EXPECT_EQ(defaults[0], (SwitchSizeBox{4, true, false}));
    EXPECT_EQ(defaults[2], (SwitchSizeBox{12, false, false}));
    // Unusable sizes are not shown; none left gives the default list.
    EXPECT_EQ(ticked(with({{"availableSwitchPortCounts", {12, 99}}})), (std::vector<int>{12}));
    EXPECT_EQ(ticked(with({{"availableSwitchPortCounts", "vier"}})), (std::vector<int>{4, 8, 16}));
    const auto single = switchSizeBoxes(with({{"availableSwitchPortCounts", {12, 99}}}));
    // Size 99 is dropped, which leaves 12 as the only ticked box. Unticking it would leave no size
    // at all, hence the lock.
    EXPECT_TRUE(single[2].locked);
    EXPECT_FALSE(single[0].locked); // an unticked box can always be ticked
    EXPECT_EQ(switchSizeText(16), "16 poorten");
}

// stored is the object to save. No value means the change is refused and nothing should be
// written.
struct ToggleCase {
    const char* name;
    std::vector<int> sizes;
    int defaultSize;
    int box;
    bool on;
    std::optional<Json> stored;
};

class ToggleSwitchSizeTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleSwitchSizeTest, StoresSizesInCatalogueOrderWithAUsableDefault) {
    const auto& c = GetParam();
    const auto settings =
        with({{"availableSwitchPortCounts", c.sizes}, {"defaultSwitchPortCount", c.defaultSize}});
    EXPECT_EQ(toggledSwitchSize(settings, c.box, c.on), c.stored);
}

// Both keys are in the expected object even if only one of them changes, because the list and its
// default are stored together.
Json sizes(std::vector<int> list, int defaultSize) {
    return Json{{"availableSwitchPortCounts", list}, {"defaultSwitchPortCount", defaultSize}};
}

// In UntickTheDefault, {4, 16} loses 16, so the default moves to 4, the smallest size left. In the
// last case 99 is unusable, so 24 is added to the default list {4, 8, 16}.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleSwitchSizeTest,
    ::testing::Values(
        ToggleCase{"TickTwelve", {4, 8, 16}, 4, 12, true, sizes({4, 8, 12, 16}, 4)},
        ToggleCase{"UntickTheDefault", {4, 16}, 16, 16, false, sizes({4}, 4)},
        ToggleCase{"UntickAnother", {4, 8, 16}, 8, 4, false, sizes({8, 16}, 8)},
        ToggleCase{"LastSizeStays", {8}, 8, 8, false, std::nullopt},
        // A default that is not offered was shown as the smallest; that is what is kept.
        ToggleCase{"DefaultNotOffered", {8, 16}, 24, 24, true, sizes({8, 16, 24}, 8)},
        ToggleCase{
            "UnusableListStartsFromTheDefaults", {99}, 4, 24, true, sizes({4, 8, 16, 24}, 4)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PortChips, OneChipPerOpenPortWithItsService) {
    // The duplicate 80 and the invalid 0 disappear and the rest is sorted, which leaves three
    // chips.
    const auto chips = portChips(with({{"consumerRouterOpenPorts", {443, 80, 80, 0, 8080}}}));
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0], (PortChip{80, "HTTP", "Poort 80 verwijderen"}));
    EXPECT_EQ(chips[1], (PortChip{443, "HTTPS", "Poort 443 verwijderen"}));
    EXPECT_EQ(chips[2], (PortChip{8080, "", "Poort 8080 verwijderen"}));
    // An empty list stays empty, unlike the switch sizes, where having none left brings back the
    // defaults.
    EXPECT_TRUE(portChips(with({{"consumerRouterOpenPorts", Json::array()}})).empty());
}

// The entry holds the port, whether it can be added, and a message. Blank text gives neither port
// nor message, so an untouched field shows no error.
struct EntryCase {
    const char* text;
    PortEntry entry;
};

class PortEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PortEntryTest, AcceptsNewPortsOnly) {
    // The defaults hold 22, 53, 80 and 443.
    EXPECT_EQ(checkPortEntry(GetParam().text, GlobalSettings()), GetParam().entry);
}

// Leading zeros are plain decimal: "0443" is 443 and so already listed. A listed port is still
// reported with its number, while text out of range has none. "99999999999" does not fit in 32
// bits and must be refused, not wrapped into a valid port.
INSTANTIATE_TEST_SUITE_P(
    Texts, PortEntryTest,
    ::testing::Values(EntryCase{"", {}}, EntryCase{"   ", {}}, EntryCase{"8080", {8080, true, {}}},
                      EntryCase{"08080", {8080, true, {}}}, EntryCase{" 21 ", {21, true, {}}},
                      EntryCase{"65535", {65535, true, {}}},
                      EntryCase{"0", {std::nullopt, false, kPortRangeMessage}},
                      EntryCase{"65536", {std::nullopt, false, kPortRangeMessage}},
                      EntryCase{"80a", {std::nullopt, false, kPortRangeMessage}},
                      EntryCase{"-1", {std::nullopt, false, kPortRangeMessage}},
                      EntryCase{"99999999999", {std::nullopt, false, kPortRangeMessage}},
                      EntryCase{"443", {443, false, kPortListedMessage}},
                      EntryCase{"0443", {443, false, kPortListedMessage}}));

TEST(OpenPorts, AddingAndRemovingStoreACleanAscendingList) {
    const auto settings = with({{"consumerRouterOpenPorts", {443, 80, 80, 0, 22}}});
    EXPECT_EQ(openPortsWith(settings, 8080),
              (Json{{"consumerRouterOpenPorts", {22, 80, 443, 8080}}}));
    EXPECT_EQ(openPortsWith(settings, 25), (Json{{"consumerRouterOpenPorts", {22, 25, 80, 443}}}));
    // Adding a port that is already there changes nothing about it, but the returned list is still
    // cleaned and sorted.
    EXPECT_EQ(openPortsWith(settings, 80), (Json{{"consumerRouterOpenPorts", {22, 80, 443}}}));
    // Removal takes out both copies of 80.
    EXPECT_EQ(openPortsWithout(settings, 80), (Json{{"consumerRouterOpenPorts", {22, 443}}}));
    // Json::array() is written out because empty braces would make a JSON null, not an empty list.
    EXPECT_EQ(openPortsWithout(with({{"consumerRouterOpenPorts", {53}}}), 53),
              (Json{{"consumerRouterOpenPorts", Json::array()}}));
}

} // namespace
} // namespace zyp::editor
