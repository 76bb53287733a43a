#include "help/knowledge_base.h"
#include "inspector/draft.h"
#include "inspector/tab_set.h"
#include "inspector/window_placement.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "model/network_json.h"
#include "model/placement.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace zyp::model {
namespace {

// The toolbox item that names new devices as the kind does; every kind can be placed from it.
const ToolboxItem* itemOf(const DeviceKind& kind) {
    for (const auto& category : toolboxCategories()) {
        for (const auto& item : category.items) {
            if (item.type == kind.type && item.namePrefix == kind.namePrefix)
                return &item;
        }
    }
    return nullptr;
}

class EveryKind : public ::testing::TestWithParam<DeviceKind> {};

TEST_P(EveryKind, RoundTripsThroughItsRecordKey) {
    const auto& kind = GetParam();
    EXPECT_EQ(kindOf(kind.type).key, kind.key);
    ASSERT_NE(kindByKey(kind.key), nullptr);
    EXPECT_EQ(kindByKey(kind.key)->type, kind.type);
    EXPECT_EQ(typeKey(kind.type), kind.key);
    Device device;
    device.id = "d1";
    device.type = kind.type;
    const auto json = writeDevice(device);
    EXPECT_EQ(json.at("type"), kind.key);
    const auto back = readDevice(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, device);
}

TEST_P(EveryKind, HasItsTextsIconAndHelpArticle) {
    const auto& kind = GetParam();
    EXPECT_FALSE(kind.label.empty());
    EXPECT_FALSE(kind.namePrefix.empty());
    EXPECT_FALSE(kind.icon.empty()); // the app test checks it is bundled
    EXPECT_TRUE(kind.color.size() == 7 && kind.color.front() == '#') << kind.color;
    EXPECT_EQ(help::citedArticles("'" + std::string(kind.helpArticle) + "'").size(), 1u)
        << kind.helpArticle;
    EXPECT_GT(kind.floatingWidth, 0);
    EXPECT_EQ(inspector::floatingWidthFor(kind.type), kind.floatingWidth);
}

TEST_P(EveryKind, ListsEachTabOnceAndOpensOnOneThatAlwaysShows) {
    const auto& kind = GetParam();
    std::set<TabKey> seen;
    for (const auto& tab : kind.tabs) {
        EXPECT_TRUE(seen.insert(tab.key).second) << inspector::tabLabel(tab.key);
        EXPECT_FALSE(inspector::tabLabel(tab.key).empty());
        EXPECT_FALSE(inspector::tabIcon(kind.type, tab.key).empty());
    }
    const auto first =
        std::find_if(kind.tabs.begin(), kind.tabs.end(),
                     [&kind](const KindTab& tab) { return tab.key == kind.firstTab; });
    ASSERT_NE(first, kind.tabs.end());
    EXPECT_EQ(first->shown, TabShown::Always);
    EXPECT_EQ(inspector::initialTab(kind.type), kind.firstTab);
}

TEST_P(EveryKind, PlacesANewDeviceWithItsDefaults) {
    const auto& kind = GetParam();
    const auto* item = itemOf(kind);
    ASSERT_NE(item, nullptr) << kind.key;
    GlobalSettings settings;
    IdCounter ids;
    const Network empty;
    const auto device = newDevice(*item, 10, 20, settings, empty, ids);
    EXPECT_EQ(device.type, kind.type);
    EXPECT_EQ(device.label, std::string(kind.namePrefix) + "-1");
    EXPECT_EQ(device.managementIp.value_or(""), kind.managementIp);
    EXPECT_EQ(device.portCount.has_value(), kind.adjustablePortCount);
    if (!kind.adjustablePortCount) {
        EXPECT_EQ(portCountOf(device), kind.portCount);
    }
    EXPECT_EQ(readDevice(writeDevice(device)), device);

    // A device without a stored port count reads the kind's; its ports have distinct names.
    Device bare;
    bare.type = kind.type;
    EXPECT_EQ(portCountOf(bare), kind.portCount);
    if (kind.adjustablePortCount) {
        EXPECT_EQ(inspector::draftPortCount(inspector::draftFrom(bare)), kind.portCount);
    }
    std::set<std::string> names;
    for (std::int64_t port = 0; port < portCountOf(device); ++port) {
        const auto name = interfaceName(device, port);
        EXPECT_NE(name, "if" + std::to_string(port));
        EXPECT_TRUE(names.insert(name).second) << name;
    }

    // The window of the new device opens on its first tab.
    const auto tabs = inspector::tabsFor(kind.type, inspector::draftFrom(device));
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), kind.firstTab), tabs.end());
}

TEST_P(EveryKind, AnswersTheRolePredicatesByItsRole) {
    const auto& kind = GetParam();
    Device device;
    device.type = kind.type;
    const bool passesOn = kind.role == TrafficRole::Layer2 || kind.role == TrafficRole::Wan;
    EXPECT_EQ(forwardsFramesOnly(kind.type), passesOn);
    EXPECT_EQ(originatesTraffic(device), !passesOn);
    EXPECT_EQ(isHost(kind.type), kind.role == TrafficRole::Host);
    if (isHost(kind.type)) {
        EXPECT_TRUE(isDhcpClient(kind.type));
    }
    if (passesOn) {
        EXPECT_FALSE(isDhcpClient(kind.type));
        EXPECT_FALSE(hasFirewall(kind.type));
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceKinds, EveryKind, ::testing::ValuesIn(kDeviceKinds),
                         [](const ::testing::TestParamInfo<DeviceKind>& row) {
                             std::string name;
                             for (const char c : row.param.key) {
                                 if (c != '_')
                                     name += c;
                             }
                             return name;
                         });

TEST(DeviceKinds, KeysAndPrefixesAreDistinctAndUnknownKeysReadAsNone) {
    std::set<std::string_view> keys;
    std::set<DeviceType> types;
    for (const auto& kind : kDeviceKinds) {
        EXPECT_TRUE(keys.insert(kind.key).second) << kind.key;
        EXPECT_TRUE(types.insert(kind.type).second) << kind.key;
    }
    EXPECT_EQ(kindByKey("ACCESS_POINT"), nullptr);
    EXPECT_EQ(kindByKey("pc"), nullptr);
    EXPECT_EQ(deviceTypeFromKey("SWITCH"), DeviceType::Switch);
}

} // namespace
} // namespace zyp::model
