#pragma once

#include "model/global_settings.h"
#include "model/network.h"

#include <array>
#include <string_view>

namespace zyp::model {

// The configuration a new device gets, by the toolbox item it came from.
enum class ItemConfiguration {
    Pc,
    Switch,
    WanPort,
    ConsumerRouter,
    EnterpriseRouter,
    WebServer,
    DnsServer,
    DhcpServer,
    GenericServer,
};

// The interfaces every enterprise router has, in port order.
inline constexpr std::array<std::string_view, 3> kEnterpriseInterfaceNames = {
    "GigabitEthernet0/0", "GigabitEthernet0/1", "GigabitEthernet0/2"};

// A new enterprise router's configuration: every interface without an address and shut down.
EnterpriseInterface newEnterpriseInterface();
EnterpriseRouterConfig defaultEnterpriseRouter();

DeviceConfig defaultConfiguration(ItemConfiguration configuration, const GlobalSettings& settings);

// The settings of a new device of each kind, filled in on a device that has its id, type, name,
// position and power state. The kind table points at these.
void pcDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings);
void switchDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings);
void consumerRouterDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings);
void enterpriseRouterDefaults(Device& device, ItemConfiguration item,
                              const GlobalSettings& settings);
void wanPortDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings);
void serverDefaults(Device& device, ItemConfiguration item, const GlobalSettings& settings);

} // namespace zyp::model
