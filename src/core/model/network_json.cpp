#include "model/network_json.h"

#include "model/device_kinds.h"
#include "model/record_codec.h"

#include <array>

namespace zyp::model {

std::string_view typeKey(DeviceType type) {
    return kindOf(type).key;
}

std::optional<DeviceType> deviceTypeFromKey(std::string_view key) {
    const auto* kind = kindByKey(key);
    return kind ? std::optional(kind->type) : std::nullopt;
}

namespace codec {

// Teaches the codec to store this enum as text instead of a number, so the order of the
// enumerators can change without affecting saved records.
template <> struct ValueCodec<DeviceType> {
    static std::optional<DeviceType> read(const Json& j) {
        // The test has to come first, because get_ref throws when the value is not a string.
        if (!j.is_string())
            return std::nullopt;
        return deviceTypeFromKey(j.get_ref<const std::string&>());
    }
    static Json write(DeviceType t) { return Json(std::string(typeKey(t))); }
};

// The quoted names are the JSON member names and may not be altered without losing touch with
// existing records; the C++ members can be renamed freely. A stored member added to the struct
// needs an entry here too. `kept` is left out on purpose, since it is no member of the JSON but
// holds those the table does not cover.
template <> struct Fields<FirewallRule> {
    static constexpr auto list =
        std::make_tuple(field("id", &FirewallRule::id), field("name", &FirewallRule::name),
                        field("protocol", &FirewallRule::protocol),
                        field("port", &FirewallRule::port), field("action", &FirewallRule::action));
};

// `rules` is a list of records, whose own members come from the FirewallRule table above.
template <> struct Fields<FirewallConfig> {
    static constexpr auto list = std::make_tuple(field("enabled", &FirewallConfig::enabled),
                                                 field("rules", &FirewallConfig::rules));
};

template <> struct Fields<DhcpScope> {
    static constexpr auto list = std::make_tuple(
        field("startIp", &DhcpScope::startIp), field("endIp", &DhcpScope::endIp),
        field("gateway", &DhcpScope::gateway), field("dns", &DhcpScope::dns),
        field("dns2", &DhcpScope::dns2), field("subnetMask", &DhcpScope::subnetMask));
};

template <> struct Fields<DnsRecord> {
    static constexpr auto list = std::make_tuple(field("hostname", &DnsRecord::hostname),
                                                 field("ipAddress", &DnsRecord::ipAddress));
};

template <> struct Fields<OobManagement> {
    static constexpr auto list = std::make_tuple(
        field("enabled", &OobManagement::enabled), field("ipAddress", &OobManagement::ipAddress),
        field("subnetMask", &OobManagement::subnetMask), field("gateway", &OobManagement::gateway));
};

// `dhcpScope`, `dnsRecords` and `oobManagement` are records again, each with its own table and its
// own `kept`, so an unknown member stays at the level where it was found.
template <> struct Fields<ServerRoles> {
    static constexpr auto list = std::make_tuple(
        field("dhcpEnabled", &ServerRoles::dhcpEnabled),
        field("dhcpScope", &ServerRoles::dhcpScope), field("webEnabled", &ServerRoles::webEnabled),
        field("webHtml", &ServerRoles::webHtml), field("dnsEnabled", &ServerRoles::dnsEnabled),
        field("dnsRecords", &ServerRoles::dnsRecords),
        field("fileEnabled", &ServerRoles::fileEnabled),
        field("oobManagement", &ServerRoles::oobManagement));
};

template <> struct Fields<PortForward> {
    static constexpr auto list = std::make_tuple(
        field("id", &PortForward::id), field("externalPort", &PortForward::externalPort),
        field("internalPort", &PortForward::internalPort),
        field("internalIp", &PortForward::internalIp), field("protocol", &PortForward::protocol));
};

// `dmzHostIp` and `portForwards` are both optional in the struct, so an absent list of forwards
// stays distinct from an empty one.
template <> struct Fields<RouterNat> {
    static constexpr auto list = std::make_tuple(field("dmzHostIp", &RouterNat::dmzHostIp),
                                                 field("portForwards", &RouterNat::portForwards));
};

template <> struct Fields<DeviceConfig> {
    static constexpr auto list = std::make_tuple(
        field("ipMode", &DeviceConfig::ipMode), field("ipAddress", &DeviceConfig::ipAddress),
        field("subnetMask", &DeviceConfig::subnetMask), field("gateway", &DeviceConfig::gateway),
        field("dns", &DeviceConfig::dns), field("serverRoles", &DeviceConfig::serverRoles),
        field("firewall", &DeviceConfig::firewall), field("routerNat", &DeviceConfig::routerNat));
};

template <> struct Fields<EnterpriseInterface> {
    static constexpr auto list =
        std::make_tuple(field("ipAddress", &EnterpriseInterface::ipAddress),
                        field("subnetMask", &EnterpriseInterface::subnetMask),
                        field("shutdown", &EnterpriseInterface::shutdown));
};

template <> struct Fields<StaticRoute> {
    static constexpr auto list =
        std::make_tuple(field("prefix", &StaticRoute::prefix), field("mask", &StaticRoute::mask),
                        field("nextHop", &StaticRoute::nextHop));
};

// `interfaces` is not a plain list like `staticRoutes`: it is an InterfaceMap of name and
// interface pairs, which keeps the names and their order.
template <> struct Fields<EnterpriseRouterConfig> {
    static constexpr auto list =
        std::make_tuple(field("interfaces", &EnterpriseRouterConfig::interfaces),
                        field("staticRoutes", &EnterpriseRouterConfig::staticRoutes));
};

// The first six members are plain values in Device, so the struct cannot express that one is
// absent; those from `powerState` on are optional and can. Entries of the three per-port lists are
// optional as well: in [10, null, 20] the empty entry holds the place of port 1, so that 20 still
// belongs to port 2.
template <> struct Fields<Device> {
    static constexpr auto list = std::make_tuple(
        field("id", &Device::id), field("type", &Device::type), field("label", &Device::label),
        field("x", &Device::x), field("y", &Device::y), field("config", &Device::config),
        field("powerState", &Device::powerState), field("portCount", &Device::portCount),
        field("managementIp", &Device::managementIp),
        field("enterpriseRouter", &Device::enterpriseRouter), field("managed", &Device::managed),
        field("portVlans", &Device::portVlans), field("portModes", &Device::portModes),
        field("portAllowedVlans", &Device::portAllowedVlans));
};

template <> struct Fields<Point> {
    static constexpr auto list = std::make_tuple(field("x", &Point::x), field("y", &Point::y));
};

// One table serves both ends of a cable, as `from` and `to` have the same type.
template <> struct Fields<CableEnd> {
    static constexpr auto list = std::make_tuple(field("deviceId", &CableEnd::deviceId),
                                                 field("portIndex", &CableEnd::portIndex));
};

template <> struct Fields<Cable> {
    static constexpr auto list =
        std::make_tuple(field("id", &Cable::id), field("from", &Cable::from),
                        field("to", &Cable::to), field("waypoints", &Cable::waypoints));
};

} // namespace codec

// The codec is instantiated here for Device and the records nested in it. The specialisations
// above therefore have to stay ahead of this point; C++ does not allow one to be declared after
// its first use.
std::optional<Device> readDevice(const Json& object) {
    return codec::readRecord<Device>(object, false);
}

// Uses the same tables as readDevice, so a name changed there changes for reading and writing
// together.
Json writeDevice(const Device& device) {
    return codec::writeRecord(device);
}

// Needs the tables of Cable, CableEnd and Point. Whether the ends refer to existing devices cannot
// be told here, as only the cable's own JSON is passed in.
std::optional<Cable> readCable(const Json& object) {
    return codec::readRecord<Cable>(object, false);
}

Json writeCable(const Cable& cable) {
    return codec::writeRecord(cable);
}

} // namespace zyp::model
