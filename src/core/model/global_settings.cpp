/*
 * Keeps the program-wide settings as one JSON record and turns parts of it into values the rest of
 * the model can use. A record starts as a copy of the defaults, stored or edited members are laid
 * over it unchecked, and checking waits until a value is read. The typed getters pass through
 * three private readers that test only the JSON type. The free functions below them do the
 * stricter work on ranges, duplicates and unknown texts, and build the firewall rules and
 * animation times from the result.
 */
#include "model/global_settings.h"

#include "model/uuid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zyp::model {

namespace {

// Must not be empty: effectiveSwitchVariants falls back on it, and effectiveDefaultSwitchPortCount
// takes the first element of that result.
const std::vector<int> kDefaultSwitchVariants{4, 8, 16};

constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

struct Service {
    int port;
    std::string_view name;
};

// The size is written out, so it has to change with the entries. A size larger than the list would
// compile and leave entries with port 0 and an empty name, which serviceName(0) would then find.
constexpr std::array<Service, 13> kServices{{
    {20, "FTP-data"},
    {21, "FTP"},
    {22, "SSH"},
    {23, "Telnet"},
    {25, "SMTP"},
    {53, "DNS"},
    {67, "DHCP"},
    {80, "HTTP"},
    {110, "POP3"},
    {123, "NTP"},
    {143, "IMAP"},
    {443, "HTTPS"},
    {3389, "RDP"},
}};

// Independent of kServices: 68, 69, 161 and 514 have no name there, so a rule for 69 is called
// "Poort 69" yet gets protocol UDP.
constexpr std::array<int, 7> kUdpPorts{53, 67, 68, 69, 123, 161, 514};

// The JSON type is an ordered one, so the order of these assignments is the order of the record.
// Every key that a typed getter asks for needs an entry here of the matching type, because text,
// number and flag read it without a check when they fall back.
Json buildDefaults() {
    Json record = Json::object();
    record["defaultIpRange"] = "192.168.1.0/24";
    record["defaultIpMode"] = "dhcp";
    record["defaultGatewayHostOctet"] = 1;
    record["defaultDnsHostOctet"] = 11;
    record["defaultSwitchPortCount"] = 4;
    record["availableSwitchPortCounts"] = Json::array({4, 8, 16});
    record["showCableInterfaceLabels"] = false;
    record["defaultWebHtml"] = std::string(kDefaultWebHtml);
    record["dhcpPoolSize"] = 50;
    record["packetAnimationSpeed"] = "normal";
    record["autoMdix"] = true;
    record["showNetworkWarnings"] = true;
    record["allowEnterpriseRouterWebGui"] = false;
    record["gridVisible"] = true;
    record["snappingEnabled"] = true;
    record["canvasBgColor"] = "grid-light";
    record["inspectorPanelVisible"] = true;
    record["defaultPowerState"] = "on";
    record["bootTimeSeconds"] = 2;
    record["defaultFirewallEnabled"] = true;
    record["consumerRouterFirewallEnabled"] = true;
    // The order within this list has no effect on the rules; openRouterPorts turns it into 22, 53,
    // 80, 443.
    record["consumerRouterOpenPorts"] = Json::array({80, 443, 22, 53});
    return record;
}

// The stored value under `key` when it is a list; anything else counts as an empty list.
const Json* listAt(const Json& record, std::string_view key) {
    const auto it = record.find(key);
    // Points into `record` itself, so the result is usable only while that record lives and is not
    // changed.
    return it != record.end() && it->is_array() ? &*it : nullptr;
}

// A whole number in range; 8.0 counts as 8.
std::optional<int> wholeNumber(const Json& value, int lowest, int highest) {
    // Text and booleans are not numbers to the JSON library, so "80" and true are both refused.
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    // The range has to be tested before the cast, since converting a double that does not fit an
    // int is undefined. For the ports, 80.5 fails because its floor is 80, and 70000 fails as
    // above 65535.
    if (!std::isfinite(number) || std::floor(number) != number || number < lowest ||
        number > highest)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

const Json& defaultSettingsRecord() {
    // Built once, on the first call, so it is ready even for a GlobalSettings made during static
    // initialisation; the reference stays valid until the program shuts down.
    static const Json defaults = buildDefaults();
    return defaults;
}

// Round brackets matter: with braces the JSON library can build a one-element array around the
// record instead of copying it.
GlobalSettings::GlobalSettings() : m_record(defaultSettingsRecord()) {}

GlobalSettings GlobalSettings::fromStored(const Json& stored) {
    return GlobalSettings().merged(stored);
}

// A key already present keeps its place in the order and a new one goes to the end. Nothing is
// removed: a null in `partial` is stored as null, so after {"bootTimeSeconds": null} the record
// holds null while bootTimeSeconds() reads the default 2. Because the members go into a copy,
// `partial` may be this object's own record.
GlobalSettings GlobalSettings::merged(const Json& partial) const {
    GlobalSettings result = *this;
    if (!partial.is_object())
        return result;
    // Shallow on purpose: a list or object value replaces the old one as a whole.
    for (const auto& [key, value] : partial.items())
        result.m_record[key] = value;
    return result;
}

// `key` must name a text among the defaults: the fallback dereferences the search result directly.
// Only the type is tested, so an empty or unknown text is returned as it stands.
std::string GlobalSettings::text(std::string_view key) const {
    const auto it = m_record.find(key);
    if (it != m_record.end() && it->is_string())
        return it->get<std::string>();
    return defaultSettingsRecord().find(key)->get<std::string>();
}

// Accepts whole and fractional JSON numbers alike and checks no range, so a caller that needs a
// count or an octet has to test the value itself.
double GlobalSettings::number(std::string_view key) const {
    const auto it = m_record.find(key);
    if (it != m_record.end() && it->is_number())
        return it->get<double>();
    return defaultSettingsRecord().find(key)->get<double>();
}

// Only true and false count; a stored 1 or "true" gives the default.
bool GlobalSettings::flag(std::string_view key) const {
    const auto it = m_record.find(key);
    if (it != m_record.end() && it->is_boolean())
        return it->get<bool>();
    return defaultSettingsRecord().find(key)->get<bool>();
}

std::string GlobalSettings::defaultIpRange() const {
    return text("defaultIpRange");
}
std::string GlobalSettings::defaultIpMode() const {
    return text("defaultIpMode");
}
double GlobalSettings::defaultGatewayHostOctet() const {
    return number("defaultGatewayHostOctet");
}
double GlobalSettings::defaultDnsHostOctet() const {
    return number("defaultDnsHostOctet");
}
double GlobalSettings::defaultSwitchPortCount() const {
    return number("defaultSwitchPortCount");
}
bool GlobalSettings::showCableInterfaceLabels() const {
    return flag("showCableInterfaceLabels");
}
std::string GlobalSettings::defaultWebHtml() const {
    return text("defaultWebHtml");
}
double GlobalSettings::dhcpPoolSize() const {
    return number("dhcpPoolSize");
}
std::string GlobalSettings::packetAnimationSpeed() const {
    return text("packetAnimationSpeed");
}
bool GlobalSettings::autoMdix() const {
    return flag("autoMdix");
}
bool GlobalSettings::showNetworkWarnings() const {
    return flag("showNetworkWarnings");
}
bool GlobalSettings::allowEnterpriseRouterWebGui() const {
    return flag("allowEnterpriseRouterWebGui");
}
bool GlobalSettings::gridVisible() const {
    return flag("gridVisible");
}
bool GlobalSettings::snappingEnabled() const {
    return flag("snappingEnabled");
}
std::string GlobalSettings::canvasBgColor() const {
    return text("canvasBgColor");
}
bool GlobalSettings::inspectorPanelVisible() const {
    return flag("inspectorPanelVisible");
}
std::string GlobalSettings::defaultPowerState() const {
    return text("defaultPowerState");
}
double GlobalSettings::bootTimeSeconds() const {
    return number("bootTimeSeconds");
}
bool GlobalSettings::defaultFirewallEnabled() const {
    return flag("defaultFirewallEnabled");
}
bool GlobalSettings::consumerRouterFirewallEnabled() const {
    return flag("consumerRouterFirewallEnabled");
}

std::vector<int> effectiveSwitchVariants(const GlobalSettings& settings) {
    std::vector<int> variants;
    if (const Json* listed = listAt(settings.record(), "availableSwitchPortCounts")) {
        // Looping over the catalogue rather than the stored list gives ascending order without
        // duplicates and drops unknown sizes: [16, 4, 4, 5] becomes 4, 16.
        for (const int count : kSwitchPortCounts) {
            const bool offered = std::any_of(listed->begin(), listed->end(), [&](const Json& v) {
                // Compared as double so that a stored 8.0 matches 8, while 8.5 matches nothing.
                return v.is_number() && v.get<double>() == count;
            });
            if (offered)
                variants.push_back(count);
        }
    }
    // The toolbox must always offer a switch.
    return variants.empty() ? kDefaultSwitchVariants : variants;
}

int effectiveDefaultSwitchPortCount(const GlobalSettings& settings) {
    const auto variants = effectiveSwitchVariants(settings);
    const double wanted = settings.defaultSwitchPortCount();
    // Returning the listed count instead of converting `wanted` avoids casting an unchecked
    // double. With 4, 8 and 16 on offer, a wanted 12 ends up as 4.
    for (const int count : variants) {
        if (count == wanted)
            return count;
    }
    return variants.front();
}

// Unusable entries are skipped one by one without rejecting the rest: [443, 22, 80.0, 22, "53", 0]
// gives 22, 80, 443. A value that is not a list gives no ports, not the default ones.
std::vector<int> openRouterPorts(const GlobalSettings& settings) {
    std::vector<int> ports;
    if (const Json* listed = listAt(settings.record(), "consumerRouterOpenPorts")) {
        for (const auto& entry : *listed) {
            if (const auto port = wholeNumber(entry, kLowestPort, kHighestPort))
                ports.push_back(*port);
        }
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(ports.begin(), ports.end());
    ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
    return ports;
}

// The view refers to a string literal in kServices, so it may be kept for as long as the caller
// likes.
std::optional<std::string_view> serviceName(int port) {
    for (const auto& service : kServices) {
        if (service.port == port)
            return service.name;
    }
    return std::nullopt;
}

bool isUdpPort(int port) {
    return std::find(kUdpPorts.begin(), kUdpPorts.end(), port) != kUdpPorts.end();
}

std::string ruleNameForPort(int port) {
    if (const auto name = serviceName(port))
        return std::string(*name) + " (" + std::to_string(port) + ")";
    return "Poort " + std::to_string(port);
}

// Rules follow the ascending port order of openRouterPorts. Port 53 becomes "DNS (53)" with
// protocol UDP, port 22 becomes "SSH (22)" with TCP. The rules are filled in even when the
// firewall is disabled.
FirewallConfig defaultWanFirewall(const GlobalSettings& settings) {
    FirewallConfig firewall;
    firewall.enabled = settings.consumerRouterFirewallEnabled();
    std::vector<FirewallRule> rules;
    for (const int port : openRouterPorts(settings)) {
        FirewallRule rule;
        rule.id = newUuid();
        rule.name = ruleNameForPort(port);
        rule.protocol = isUdpPort(port) ? "UDP" : "TCP";
        rule.port = std::to_string(port);
        rule.action = "allow";
        rules.push_back(std::move(rule));
    }
    // Set even when no port qualified, so the config then holds an empty list rather than an
    // absent one.
    firewall.rules = std::move(rules);
    return firewall;
}

// Texts are matched exactly, so "Off" still animates. A value that is not text has already become
// the default "normal" in the getter. The first number of each pair is the traffic time, the
// second the ping time.
std::optional<AnimationSpeed> animationSpeed(const GlobalSettings& settings) {
    const auto speed = settings.packetAnimationSpeed();
    if (speed == "off")
        return std::nullopt;
    if (speed == "slow")
        return AnimationSpeed{3.2, 2.0};
    if (speed == "fast")
        return AnimationSpeed{0.8, 0.5};
    // "normal", and any text a newer or damaged record holds: animating at the usual pace is
    // what the student expects, whereas switching animations off would look like a fault.
    return AnimationSpeed{1.8, 1.1};
}

} // namespace zyp::model
