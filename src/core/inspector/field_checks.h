#pragma once

#include "model/global_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::inspector {

inline constexpr std::string_view kInvalidIpv4 = "Ongeldig IPv4-adres";
inline constexpr std::string_view kFallbackIpPlaceholder = "192.168.1.10";

// Example values shown in empty address fields, computed once per window from the settings.
struct IpPlaceholders {
    std::string ip;
    std::string mask;
    std::string gateway;
    std::string dns;
    bool operator==(const IpPlaceholders&) const = default;
};
IpPlaceholders ipPlaceholders(const model::GlobalSettings& settings);

// The message under an IPv4 field: none while it is disabled or empty, "Ongeldig IPv4-adres" when
// the text is not an address.
std::optional<std::string_view> ipv4FieldError(std::string_view text, bool enabled = true);

// Fields that are only outlined in red, without a message: not blank and not valid.
bool portFieldInvalid(std::string_view text);
bool addressFieldInvalid(std::string_view text);

// The DMZ field: blank after trimming is fine, anything else must be an address.
std::optional<std::string_view> dmzFieldError(std::string_view text);

// A port's VLAN number as typed: clamped to 1..4094, and 1 when the text is no number or 0.
std::int64_t typedVlan(std::string_view text);

// Empty, "alle" and "all" mean every VLAN; otherwise numbers and ranges separated by commas.
bool allowedVlansValid(std::string_view text);

inline constexpr std::string_view kInvalidVlanList =
    "Ongeldige VLAN-lijst: gebruik getallen van 1 t/m 4094, gescheiden door komma's, met "
    "eventueel een bereik (bijv. 1,10,20-30).";

} // namespace zyp::inspector
