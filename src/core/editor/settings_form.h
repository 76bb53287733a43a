#pragma once

// What the settings dialog shows and stores, apart from its widgets: the categories, the texts
// derived from the default range, how typed numbers are read, and the rules of the switch sizes
// and the router's open ports. Changes come back as partial records for updateSettings.

#include "model/global_settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

enum class SettingsCategory { Ip, Power, Switches, Router, Devices, Simulation };

struct SettingsCategoryInfo {
    SettingsCategory category;
    std::string_view key;
    std::string_view label;
    std::string_view description;
};

// In sidebar order.
const std::array<SettingsCategoryInfo, 6>& settingsCategories();
const SettingsCategoryInfo& categoryInfo(SettingsCategory category);
// By key ("power") or label ("Stroom"), in any case, blanks around it ignored.
std::optional<SettingsCategory> findSettingsCategory(std::string_view text);

inline constexpr std::string_view kInvalidCidrMessage =
    "Ongeldige CIDR-notering (verwacht bijv. 192.168.1.0/24)";
inline constexpr std::string_view kRangeNeededHint = "Vul eerst een geldige IP-range in";

// The class and mask shown beside the default range; both "-" while the range is not CIDR text.
struct RangeSummary {
    bool valid = false;
    std::string addressClass;
    std::string mask;
    bool operator==(const RangeSummary&) const = default;
};
RangeSummary rangeSummary(std::string_view rangeText);

// The hint under a host-octet field: "-> 192.168.1.1", or a request for a valid range first.
std::string hostPreviewHint(std::string_view rangeText, double octet);

// A number field as typed: a decimal number, blanks around it ignored; blank or unreadable text
// counts as 0.
double typedNumber(std::string_view text);
// The boot time as typed, held to 0..10 seconds.
double typedBootTime(std::string_view text);
// A typed number as it is stored: a whole number without a decimal point, as the defaults are.
model::Json storedNumber(double value);
// The value one arrow step (or `steps` of them) away, rounded to a whole number and held to the
// field's range.
double steppedNumber(double value, int steps, double lowest, double highest);
// How a stored number is written in its field: 12, 2.5.
std::string numberText(double value);

// "8 poorten".
std::string switchSizeText(int size);

// One check box of the switch sizes: ticked when the size is offered; locked when it is the only
// one, so the toolbox always keeps a switch.
struct SwitchSizeBox {
    int size = 0;
    bool ticked = false;
    bool locked = false;
    bool operator==(const SwitchSizeBox&) const = default;
};
std::vector<SwitchSizeBox> switchSizeBoxes(const model::GlobalSettings& settings);

// The sizes and default to store after a box was ticked (`on`) or cleared: the offered sizes
// with that one added or removed, and the default kept when it is still offered, else the
// smallest. None when nothing would be left.
std::optional<model::Json> toggledSwitchSize(const model::GlobalSettings& settings, int size,
                                             bool on);

inline constexpr std::string_view kNoOpenPortsText = "Geen: alle poorten zijn standaard dicht.";
inline constexpr std::string_view kPortRangeMessage = "Kies een poortnummer van 1 t/m 65535.";
inline constexpr std::string_view kPortListedMessage = "Deze poort staat al in de lijst.";

struct PortChip {
    int port = 0;
    std::string service; // empty for a port without a well-known service
    std::string removeTooltip;
    bool operator==(const PortChip&) const = default;
};
// One chip per open router port, ascending.
std::vector<PortChip> portChips(const model::GlobalSettings& settings);

// The text in the port field: the port it names when acceptable, whether it may be added, and
// the message under the field (empty when there is none).
struct PortEntry {
    std::optional<int> port;
    bool addable = false;
    std::string_view message;
    bool operator==(const PortEntry&) const = default;
};
PortEntry checkPortEntry(std::string_view text, const model::GlobalSettings& settings);

// The open ports to store with `port` added or removed, ascending.
model::Json openPortsWith(const model::GlobalSettings& settings, int port);
model::Json openPortsWithout(const model::GlobalSettings& settings, int port);

struct ChoiceText {
    std::string_view text;
    std::string_view value;
};
// The entries of the animation speed list, slowest first, then "Uit".
const std::array<ChoiceText, 4>& animationSpeedChoices();

// The line under the Auto-MDIX box, which says what the box's state means.
std::string_view autoMdixHint(bool on);

} // namespace zyp::editor
