#include "inspector/field_checks.h"
#include "inspector/port_settings.h"

#include <gtest/gtest.h>

namespace zyp::inspector {
namespace {

using model::Json;
using VlanList = std::vector<std::optional<std::int64_t>>;
using TextList = std::vector<std::optional<std::string>>;

// ---- Port lists ----

TEST(PortLists, SettingPastTheEndFillsTheGapOfThatListOnly) {
    // Port 6 of a switch whose lists are empty.
    const auto draft = withPortVlan(Draft{}, 5, 20);
    EXPECT_EQ(draft.device.portVlans, (VlanList{1, 1, 1, 1, 1, 20}));
    EXPECT_EQ(draft.device.portModes, std::nullopt);
    EXPECT_EQ(draft.device.portAllowedVlans, std::nullopt);
    for (std::int64_t port = 0; port < 8; ++port)
        EXPECT_EQ(draftPortMode(draft, port), "access") << port;

    const auto moded = withPortMode(Draft{}, 2, "trunk");
    EXPECT_EQ(moded.device.portModes, (TextList{"access", "access", "trunk"}));
    EXPECT_EQ(moded.device.portVlans, std::nullopt);

    // The router's VLAN tab sets LAN port 3; entry 0 of the WAN port gets its default.
    const auto allowed = withAllowedVlans(Draft{}, 3, "10,20");
    EXPECT_EQ(allowed.device.portAllowedVlans, (TextList{"", "", "", "10,20"}));
    EXPECT_EQ(allowed.device.portVlans, std::nullopt);
    EXPECT_EQ(allowed.device.portModes, std::nullopt);
}

TEST(PortLists, SettingInsideTheListChangesOneEntry) {
    Draft draft;
    draft.device.portVlans = {10, std::nullopt, 30};
    draft = withPortVlan(draft, 1, 20);
    EXPECT_EQ(draft.device.portVlans, (VlanList{10, 20, 30}));
}

TEST(PortLists, ReadingDefaults) {
    Draft draft;
    draft.device.portVlans = {std::nullopt, 0, 30};
    draft.device.portModes = {std::nullopt, "trunk", "TRUNK"};
    draft.device.portAllowedVlans = {std::nullopt, "10"};
    const struct {
        std::int64_t port;
        std::int64_t vlan;
        const char* mode;
        const char* allowed;
    } cases[] = {{0, 1, "access", ""},
                 {1, 1, "trunk", "10"},
                 {2, 30, "access", ""},
                 {3, 1, "access", ""},
                 {-1, 1, "access", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(draftPortVlan(draft, c.port), c.vlan) << c.port;
        EXPECT_EQ(draftPortMode(draft, c.port), c.mode) << c.port;
        EXPECT_EQ(draftAllowedVlans(draft, c.port), c.allowed) << c.port;
    }
}

// Switching between trunk and access must not drop the values of the other mode, so that a user
// can switch back without typing them again.
TEST(PortLists, ChangingTheModeKeepsTheVlanAndTheAllowedList) {
    auto draft = withPortVlan(Draft{}, 2, 30);
    draft = withAllowedVlans(draft, 2, "10,20");
    draft = withPortMode(draft, 2, "trunk");
    EXPECT_EQ(draftPortVlan(draft, 2), 30);
    draft = withPortMode(draft, 2, "access");
    EXPECT_EQ(draftPortVlan(draft, 2), 30);
    EXPECT_EQ(draftAllowedVlans(draft, 2), "10,20");
}

TEST(PortLists, TypedAccessVlansAreStoredClamped) {
    const std::pair<const char*, std::int64_t> cases[] = {{"0", 1}, {"-3", 1}, {"5000", 4094}};
    for (const auto& [text, stored] : cases) {
        const auto draft = withPortVlan(Draft{}, 1, typedVlan(text));
        ASSERT_EQ(draft.device.portVlans->size(), 2u);
        EXPECT_EQ((*draft.device.portVlans)[1], stored) << text;
    }
}

// LAN ports 1 to 4 of a consumer router: their modes and allowed lists.
struct TrunkCase {
    const char* name;
    std::vector<std::pair<std::int64_t, std::string>> trunks; // port, allowed list
    // These ports get a list but no mode, so they read as access ports.
    std::vector<std::pair<std::int64_t, std::string>> accessLists;
    bool invalid;
};

class TrunkLists : public ::testing::TestWithParam<TrunkCase> {};

// The result is one flag for all trunks together. In OneOfTwoUnreadable port 1 has the valid "10",
// but "10-" on port 4 lacks the end of its range, and that alone makes the result true.
TEST_P(TrunkLists, OneErrorForAnyUnreadableTrunkList) {
    Draft draft;
    for (const auto& [port, list] : GetParam().trunks)
        draft = withAllowedVlans(withPortMode(draft, port, "trunk"), port, list);
    for (const auto& [port, list] : GetParam().accessLists)
        draft = withAllowedVlans(draft, port, list);
    EXPECT_EQ(anyTrunkListInvalid(draft), GetParam().invalid);
}

INSTANTIATE_TEST_SUITE_P(
    Router, TrunkLists,
    ::testing::Values(TrunkCase{"NoTrunks", {}, {}, false},
                      TrunkCase{"EmptyListCarriesAll", {{1, ""}}, {}, false},
                      TrunkCase{"ReadableList", {{2, "1,10,20-30"}}, {}, false},
                      TrunkCase{"Unreadable", {{3, "10,abc"}}, {}, true},
                      TrunkCase{"OneOfTwoUnreadable", {{1, "10"}, {4, "10-"}}, {}, true},
                      // An access port's list is kept but not in force.
                      TrunkCase{"AccessPortIgnored", {{1, "10"}}, {{2, "abc"}}, false},
                      // The WAN port and ports past the four LAN ports are not on the tab.
                      TrunkCase{"WanAndBeyondIgnored", {{0, "abc"}, {5, "abc"}}, {}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Switch size ----

struct ChoiceCase {
    // Used as the test name suffix, so it must be unique within the suite.
    const char* name;
    Json available;
    // The count the draft has now, which must stay selectable even if the settings no longer allow
    // it.
    std::int64_t draftCount;
    std::vector<int> choices;
};

class PortCountChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PortCountChoices, AllowedVariantsPlusTheDraftsCount) {
    const auto settings =
        model::GlobalSettings{}.merged({{"availableSwitchPortCounts", GetParam().available}});
    EXPECT_EQ(switchPortCountChoices(settings, GetParam().draftCount), GetParam().choices);
}

// The current count is merged in sorted order and never twice: 4 and 16 with 8 give 4, 8, 16, but
// with 16 stay 4, 16. If none of the configured counts is known, as with 5, 7 and 48, the choices
// fall back to 4, 8 and 16 plus the current count. A current count of 10 is offered although it is
// no standard size.
INSTANTIATE_TEST_SUITE_P(
    Settings, PortCountChoices,
    ::testing::Values(ChoiceCase{"EightNotAllowed", Json::array({4, 16}), 8, {4, 8, 16}},
                      ChoiceCase{"SixteenChosen", Json::array({4, 16}), 16, {4, 16}},
                      ChoiceCase{
                          "AllAllowed", Json::array({24, 4, 12, 8, 16}), 8, {4, 8, 12, 16, 24}},
                      ChoiceCase{"NoneKnownFallsBack", Json::array({5, 7, 48}), 24, {4, 8, 16, 24}},
                      ChoiceCase{"NoneKnownCurrentIncluded", Json::array({5}), 8, {4, 8, 16}},
                      ChoiceCase{"UnusualCountInOrder", Json::array({4, 16}), 10, {4, 10, 16}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PortCountText, OnePortIsSingular) {
    EXPECT_EQ(portCountText(1), "1 poort");
    EXPECT_EQ(portCountText(2), "2 poorten");
    EXPECT_EQ(portCountText(24), "24 poorten");
}

// ---- Cables that a smaller port count cuts ----

model::Cable cable(std::string from, std::int64_t fromPort, std::string to, std::int64_t toPort) {
    model::Cable c;
    c.from = {std::move(from), fromPort, {}};
    c.to = {std::move(to), toPort, {}};
    return c;
}

// Ports count from 0, so a switch with 4 ports keeps 0 to 3. A cable with both ends on lost ports
// counts once, and the negative port is skipped.
TEST(LooseCables, CountsCablesOnLostPortsAtEitherEndOnce) {
    const sim::Cables cables{cable("sw", 0, "pc1", 0),    cable("pc2", 0, "sw", 3), // kept
                             cable("sw", 4, "pc3", 0),    cable("pc4", 0, "sw", 6), // lost
                             cable("sw", 5, "sw", 7),     // lost, both ends on the switch
                             cable("other", 9, "pc5", 0), // another device
                             cable("pc6", 0, "sw", -1)};  // names no port
    // Lost are the cables on ports 4 and 6 and the one between 5 and 7, which makes 3.
    EXPECT_EQ(looseCableCount(cables, "sw", 4), 3);
    EXPECT_EQ(looseCableCount(cables, "sw", 8), 0);
    // With 7 ports, port 6 is the last one kept, so only the cable ending on port 7 is lost.
    EXPECT_EQ(looseCableCount(cables, "sw", 7), 1);
    EXPECT_EQ(looseCableCount({}, "sw", 1), 0);
}

// ---- What is plugged into each port ----

TEST(PortPeers, NamesTheDeviceAtTheOtherEndOfEachPort) {
    const auto device = [](std::string id, std::string label) {
        model::Device d;
        d.id = std::move(id);
        d.label = std::move(label);
        return d;
    };
    const sim::Devices devices{device("sw", "Switch-1"), device("pc1", "PC-1"),
                               device("pc2", "Laptop van Anna"), device("r", "Router-1")};
    const sim::Cables cables{cable("sw", 0, "pc1", 0), // from the switch
                             cable("pc2", 0, "sw", 2), // to the switch
                             cable("r", 1, "sw", 2),   // a second cable on port 3: the first counts
                             cable("sw", 4, "sw", 6),  // a loop names the switch at both ports
                             cable("sw", 5, "gone", 0), // a device no longer there
                             cable("r", 0, "sw", 9),    // beyond the port count
                             cable("pc1", 1, "r", 2)};  // not on the switch
    EXPECT_EQ(portPeers(devices, cables, "sw", 8),
              (std::vector<std::string>{"PC-1", "", "Laptop van Anna", "", "Switch-1", "",
                                        "Switch-1", ""}));
    EXPECT_EQ(portPeers(devices, {}, "sw", 2), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(portPeers(devices, cables, "sw", 0).empty());
}

// No loose cables means no warning at all, not a text with 0. Both noun and verb change between
// one and more: "kabel komt" against "kabels komen".
TEST(LooseCables, Warning) {
    EXPECT_EQ(looseCableWarning(0), std::nullopt);
    EXPECT_EQ(looseCableWarning(1), "1 aangesloten kabel komt los te hangen bij opslaan.");
    EXPECT_EQ(looseCableWarning(2), "2 aangesloten kabels komen los te hangen bij opslaan.");
}

} // namespace
} // namespace zyp::inspector
