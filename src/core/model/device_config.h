#pragma once

#include "model/network.h"

#include <string>
#include <string_view>

namespace zyp::model {

// Reading values of a device's configuration: absent texts read as empty, absent flags as off.

inline const std::string& textOf(const std::optional<std::string>& value) {
    static const std::string empty;
    return value ? *value : empty;
}

inline bool flagOf(const std::optional<bool>& value) {
    return value.value_or(false);
}

bool isStaticMode(const Device& device);
bool isDhcpMode(const Device& device);

bool dhcpRoleEnabled(const Device& device);
bool webRoleEnabled(const Device& device);
bool dnsRoleEnabled(const Device& device);
// Out-of-band management (mgmt0) of a server.
bool oobEnabled(const Device& device);
const OobManagement* oobOf(const Device& device);
const DhcpScope* dhcpScopeOf(const Device& device);

// The interface record of port `port` of an enterprise router, or none when the router lacks it.
const EnterpriseInterface* enterpriseInterfaceAt(const Device& device, std::int64_t port);
// The router's static routes; empty when it has none.
const std::vector<StaticRoute>& staticRoutesOf(const Device& device);

} // namespace zyp::model
