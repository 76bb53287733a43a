#pragma once

#include "model/network.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::model {

// The page a new web server shows until the student edits it.
inline constexpr std::string_view kDefaultWebHtml = "<!DOCTYPE html>\n"
                                                    "<html>\n"
                                                    "  <head>\n"
                                                    "    <title>Schoolwebserver</title>\n"
                                                    "  </head>\n"
                                                    "  <body>\n"
                                                    "    <h1>Welkom op de webserver!</h1>\n"
                                                    "    <p>Deze pagina wordt gehost op deze "
                                                    "server.</p>\n"
                                                    "  </body>\n"
                                                    "</html>";

// The switch sizes of the catalogue, smallest first.
inline constexpr std::array<int, 5> kSwitchPortCounts{4, 8, 12, 16, 24};

// Every known setting with its default value, in the order a saved record lists them.
const Json& defaultSettingsRecord();

// The program-wide settings: a JSON object laid over the defaults. Stored values are not
// checked, and keys this version does not know are kept so they are saved again; the typed
// readers fall back to the default when a value has the wrong JSON type.
class GlobalSettings {
public:
    GlobalSettings(); // the defaults

    // The defaults with every member of `stored` laid over them; anything but an object gives
    // the defaults.
    static GlobalSettings fromStored(const Json& stored);

    // The whole record, as it is saved.
    const Json& record() const { return m_record; }

    // A copy in which the members of `partial` replace the current ones; a `partial` that is not
    // an object changes nothing.
    GlobalSettings merged(const Json& partial) const;

    std::string defaultIpRange() const;
    std::string defaultIpMode() const;
    double defaultGatewayHostOctet() const;
    double defaultDnsHostOctet() const;
    double defaultSwitchPortCount() const;
    bool showCableInterfaceLabels() const;
    std::string defaultWebHtml() const;
    double dhcpPoolSize() const;
    std::string packetAnimationSpeed() const;
    bool autoMdix() const;
    bool showNetworkWarnings() const;
    bool allowEnterpriseRouterWebGui() const;
    bool gridVisible() const;
    bool snappingEnabled() const;
    std::string canvasBgColor() const;
    bool inspectorPanelVisible() const;
    std::string defaultPowerState() const;
    double bootTimeSeconds() const;
    bool defaultFirewallEnabled() const;
    bool consumerRouterFirewallEnabled() const;

    bool operator==(const GlobalSettings&) const = default;

private:
    std::string text(std::string_view key) const;
    double number(std::string_view key) const;
    bool flag(std::string_view key) const;

    Json m_record;
};

// The switch sizes the toolbox offers: those of 4, 8, 12, 16 and 24 listed in
// availableSwitchPortCounts, ascending; when none is listed, 4, 8 and 16.
std::vector<int> effectiveSwitchVariants(const GlobalSettings& settings);

// defaultSwitchPortCount when the toolbox offers it, else the smallest offered size.
int effectiveDefaultSwitchPortCount(const GlobalSettings& settings);

// The valid ports (whole numbers 1 to 65535) of consumerRouterOpenPorts, once each, ascending.
std::vector<int> openRouterPorts(const GlobalSettings& settings);

// The well-known service on a port, e.g. "SSH" for 22.
std::optional<std::string_view> serviceName(int port);

// Whether a port's service runs over UDP; every other port is taken to be TCP.
bool isUdpPort(int port);

// "SSH (22)" for a port with a known service, else "Poort 8080".
std::string ruleNameForPort(int port);

// The WAN firewall of a new consumer router: one allow rule per open router port.
FirewallConfig defaultWanFirewall(const GlobalSettings& settings);

// How long one packet animation step takes, in seconds.
struct AnimationSpeed {
    double trafficSeconds;
    double pingSeconds;
    bool operator==(const AnimationSpeed&) const = default;
};

// None when animations are off.
std::optional<AnimationSpeed> animationSpeed(const GlobalSettings& settings);

} // namespace zyp::model
