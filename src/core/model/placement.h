#pragma once

#include "model/global_settings.h"
#include "model/id_counter.h"
#include "model/kind_defaults.h"
#include "model/network.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zyp::model {

struct ToolboxItem {
    std::string_view itemKey;
    DeviceType type;
    std::string_view label;
    std::string_view namePrefix;
    ItemConfiguration configuration;
};

struct ToolboxCategory {
    std::string_view key;
    std::string_view label;
    std::span<const ToolboxItem> items;
    bool startsUnfolded() const { return !items.empty(); }
};

std::span<const ToolboxCategory> toolboxCategories();
const ToolboxItem* itemByKey(std::string_view itemKey);

// "{prefix}-{n}" with n one more than the devices whose label starts with "{prefix}-".
std::string nextLabel(std::string_view namePrefix, const Network& network);

// The record of a device placed from `item` at (x, y), which the caller has already snapped when
// snapping is on. The caller appends it to the network.
Device newDevice(const ToolboxItem& item, double x, double y, const GlobalSettings& settings,
                 const Network& network, IdCounter& ids);

} // namespace zyp::model
