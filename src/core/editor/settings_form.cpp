/*
 * Turns the global settings into what the dialog shows, and typed text or clicks back into values
 * to store. The functions keep no state of their own: they read the sizes and ports through the
 * model's effective values and build a JSON record with just the keys that change. Text that
 * cannot be read leads to a fallback value or a message, not to an exception.
 */
#include "editor/settings_form.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zyp::editor {

namespace {

using model::GlobalSettings;
using model::Json;

constexpr std::array<SettingsCategoryInfo, 6> kCategories{{
    {SettingsCategory::Ip, "ip", "IP & Netwerk",
     "Standaardwaarden voor IP-adressen, subnetmasker en toewijzingsmodus van nieuw geplaatste "
     "apparaten."},
    {SettingsCategory::Power, "power", "Stroom",
     "Beginstatus en opstarttijd van nieuw geplaatste apparaten."},
    {SettingsCategory::Switches, "switches", "Switches",
     "Welke Switch-varianten beschikbaar zijn en hoeveel poorten een nieuwe Switch uit de "
     "toolbox krijgt."},
    {SettingsCategory::Router, "router", "Router-Consument",
     "Beginstand van de WAN-firewall en de standaard geopende poorten van een nieuw geplaatste "
     "Router-consument."},
    {SettingsCategory::Devices, "devices", "Apparaten & Servers",
     "Standaardinhoud en -instellingen voor nieuw geplaatste servers."},
    {SettingsCategory::Simulation, "simulation", "Simulatie & Weergave",
     "Hoe de simulatie zich gedraagt en wat er op het canvas te zien is."},
}};

constexpr std::array<ChoiceText, 4> kAnimationSpeeds{{
    {"Langzaam", "slow"},
    {"Normaal", "normal"},
    {"Snel", "fast"},
    {"Uit", "off"},
}};

constexpr double kLongestBootSeconds = 10;
constexpr std::string_view kNoValue = "-";

// Loopback addresses belong to no class; the help's class table leaves them out as well.
constexpr std::string_view kLoopbackClass = "geen (loopback)";

// Both keys go into one record, so the default is stored together with the list it was chosen
// from.
Json sizesRecord(const std::vector<int>& sizes, int defaultSize) {
    return Json{{"availableSwitchPortCounts", sizes}, {"defaultSwitchPortCount", defaultSize}};
}

Json portsRecord(const std::vector<int>& ports) {
    return Json{{"consumerRouterOpenPorts", ports}};
}

} // namespace

const std::array<SettingsCategoryInfo, 6>& settingsCategories() {
    return kCategories;
}

// A value outside the table falls back to the first entry, so the returned reference is valid for
// whatever the enum holds.
const SettingsCategoryInfo& categoryInfo(SettingsCategory category) {
    for (const auto& info : kCategories) {
        if (info.category == category)
            return info;
    }
    return kCategories.front();
}

// Both sides of the label comparison are lowered; the keys are lower case in the table already. "
// STROOM " becomes "stroom" and matches the label of the power category.
std::optional<SettingsCategory> findSettingsCategory(std::string_view text) {
    const auto wanted = model::asciiLower(model::trimWhiteSpace(text));
    for (const auto& info : kCategories) {
        if (wanted == info.key || wanted == model::asciiLower(info.label))
            return info.category;
    }
    return std::nullopt;
}

RangeSummary rangeSummary(std::string_view rangeText) {
    const auto cidr = model::parseCidr(rangeText);
    if (!cidr)
        return {false, std::string(kNoValue), std::string(kNoValue)};
    // No class for a valid address means loopback here, so the summary stays valid and shows the
    // mask as usual.
    const auto addressClass = model::addressClass(cidr->address);
    return {true, addressClass ? std::string(1, *addressClass) : std::string(kLoopbackClass),
            model::maskFromPrefix(cidr->prefix)};
}

std::string hostPreviewHint(std::string_view rangeText, double octet) {
    if (const auto address = model::hostInRange(rangeText, octet))
        return "-> " + *address;
    return std::string(kRangeNeededHint);
}

// The whole trimmed text has to be consumed, and from_chars ignores the locale: "2.5" gives 2.5,
// while "2,5" stops at the comma and "12a" at the letter, so both count as 0. A leading plus sign
// is not accepted either, and "inf" parses but fails the finite test.
double typedNumber(std::string_view text) {
    const auto trimmed = model::trimWhiteSpace(text);
    double value = 0;
    const auto* end = trimmed.data() + trimmed.size();
    const auto [stop, error] =
        std::from_chars(trimmed.data(), end, value, std::chars_format::general);
    if (trimmed.empty() || error != std::errc{} || stop != end || !std::isfinite(value))
        return 0;
    return value;
}

// "12" is held to 10 and "-3" to 0; unreadable text arrives as 0 from typedNumber().
double typedBootTime(std::string_view text) {
    return std::clamp(typedNumber(text), 0.0, kLongestBootSeconds);
}

// 5.0 is stored as the integer 5 and 2.5 stays a double. The finite and magnitude tests also guard
// the cast, which is undefined for a value that does not fit the integer.
Json storedNumber(double value) {
    // Beyond 2^53 a double no longer holds every whole number; such values stay as they are.
    constexpr double kExactWhole = 9007199254740992.0;
    if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) <= kExactWhole)
        return static_cast<std::int64_t>(value);
    return value;
}

// Rounding comes before stepping, with halves away from zero: one step up from 2.4 gives 3, from
// 2.5 it gives 4. A value that is not finite starts at `lowest`. std::clamp requires that `lowest`
// is not above `highest`.
double steppedNumber(double value, int steps, double lowest, double highest) {
    const double start = std::isfinite(value) ? std::round(value) : lowest;
    return std::clamp(start + steps, lowest, highest);
}

std::string numberText(double value) {
    if (!std::isfinite(value))
        return "0";
    // to_chars without a format writes the shortest text that reads back as the same double, at
    // most 24 characters, so 32 are enough.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{})
        return "0";
    return std::string(buffer.data(), end);
}

std::string switchSizeText(int size) {
    return std::to_string(size) + " poorten";
}

std::vector<SwitchSizeBox> switchSizeBoxes(const GlobalSettings& settings) {
    const auto offered = model::effectiveSwitchVariants(settings);
    std::vector<SwitchSizeBox> boxes;
    for (const int size : model::kSwitchPortCounts) {
        const bool ticked = std::find(offered.begin(), offered.end(), size) != offered.end();
        boxes.push_back({size, ticked, ticked && offered.size() == 1});
    }
    return boxes;
}

// With 8 and 16 offered and 8 as the default, clearing 8 leaves 16 alone and makes it the default;
// clearing 16 after that would leave nothing and returns none. A size outside the catalogue
// changes nothing, because the loop does not meet it.
std::optional<Json> toggledSwitchSize(const GlobalSettings& settings, int size, bool on) {
    const auto offered = model::effectiveSwitchVariants(settings);
    std::vector<int> sizes;
    // Built in catalogue order, so a ticked 12 lands between 8 and 16.
    for (const int candidate : model::kSwitchPortCounts) {
        const bool wasOffered =
            std::find(offered.begin(), offered.end(), candidate) != offered.end();
        if (candidate == size ? on : wasOffered)
            sizes.push_back(candidate);
    }
    if (sizes.empty())
        return std::nullopt;
    const int current = model::effectiveDefaultSwitchPortCount(settings);
    const bool keeps = std::find(sizes.begin(), sizes.end(), current) != sizes.end();
    return sizesRecord(sizes, keeps ? current : sizes.front());
}

std::vector<PortChip> portChips(const GlobalSettings& settings) {
    std::vector<PortChip> chips;
    for (const int port : model::openRouterPorts(settings)) {
        const auto service = model::serviceName(port);
        chips.push_back({port, service ? std::string(*service) : std::string(),
                         "Poort " + std::to_string(port) + " verwijderen"});
    }
    return chips;
}

// Blank text gives an entry without a message, so an untouched field shows no error. A port that
// is already open is still returned, but with addable false and the message that it is listed.
PortEntry checkPortEntry(std::string_view text, const GlobalSettings& settings) {
    const auto trimmed = model::trimWhiteSpace(text);
    if (trimmed.empty())
        return {};
    if (!model::isValidPort(trimmed))
        return {std::nullopt, false, kPortRangeMessage};
    // Valid ports are at most five digits after their leading zeros, so this cannot overflow.
    int port = 0;
    std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), port);
    const auto open = model::openRouterPorts(settings);
    if (std::find(open.begin(), open.end(), port) != open.end())
        return {port, false, kPortListedMessage};
    return {port, true, {}};
}

Json openPortsWith(const GlobalSettings& settings, int port) {
    auto ports = model::openRouterPorts(settings);
    // upper_bound needs the ascending order that openRouterPorts() supplies: 100 goes between 80
    // and 443. A port already in the list is not inserted twice.
    if (std::find(ports.begin(), ports.end(), port) == ports.end())
        ports.insert(std::upper_bound(ports.begin(), ports.end(), port), port);
    return portsRecord(ports);
}

// Removing a port that is not open gives a record with the same list.
Json openPortsWithout(const GlobalSettings& settings, int port) {
    auto ports = model::openRouterPorts(settings);
    std::erase(ports, port);
    return portsRecord(ports);
}

const std::array<ChoiceText, 4>& animationSpeedChoices() {
    return kAnimationSpeeds;
}

std::string_view autoMdixHint(bool on) {
    if (on)
        return "Elk kabeltype werkt, ongeacht welke twee apparaten je verbindt.";
    return "Een kabel tussen twee apparaten van hetzelfde type (bijv. PC-PC of Switch-Switch) "
           "draagt geen signaal, net als een ontbrekende kruiskabel.";
}

} // namespace zyp::editor
