/*
 * Checks and interprets the text typed into address, port and VLAN fields, and derives the example
 * values shown in empty ones. The checks are pure functions of their arguments, and a blank field
 * does not count as an error. The actual parsing is left to the model's notation helpers.
 */
#include "inspector/field_checks.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/vlan_notation.h"

#include <algorithm>

namespace zyp::inspector {

IpPlaceholders ipPlaceholders(const model::GlobalSettings& settings) {
    const auto range = settings.defaultIpRange();
    const auto cidr = model::parseCidr(range);
    const auto ip = model::hostInRange(range, 10);
    const auto gateway = model::hostInRange(range, settings.defaultGatewayHostOctet());
    const auto dns = model::hostInRange(range, settings.defaultDnsHostOctet());
    // One value that cannot be derived replaces all four by the fixed examples, so the
    // placeholders never mix two networks.
    if (!cidr || !ip || !gateway || !dns)
        return {std::string(kFallbackIpPlaceholder), "255.255.255.0", "192.168.1.1",
                "192.168.1.11"};
    return {*ip, model::maskFromPrefix(cidr->prefix), *gateway, *dns};
}

std::optional<std::string_view> ipv4FieldError(std::string_view text, bool enabled) {
    // Only truly empty text is let through here; it is not trimmed first, unlike in
    // addressFieldInvalid.
    if (!enabled || text.empty() || model::isValidAddress(text))
        return std::nullopt;
    return kInvalidIpv4;
}

bool portFieldInvalid(std::string_view text) {
    return !model::trimWhiteSpace(text).empty() && !model::isValidPort(text);
}

bool addressFieldInvalid(std::string_view text) {
    return !model::trimWhiteSpace(text).empty() && !model::isValidAddress(text);
}

std::optional<std::string_view> dmzFieldError(std::string_view text) {
    if (addressFieldInvalid(text))
        return kInvalidIpv4;
    return std::nullopt;
}

std::int64_t typedVlan(std::string_view text) {
    // Read the leading whole number the way a number field does; a sign makes it no VLAN.
    const auto trimmed = model::trimWhiteSpace(text);
    std::int64_t value = 0;
    bool digits = false;
    // Reading stops at the first non-digit, so "12abc" gives 12 and "-5" gives 1. For "99999" the
    // value runs 9, 99, 999, 4095, 4095 and is finally clamped to 4094.
    for (const char c : trimmed) {
        if (c < '0' || c > '9')
            break;
        digits = true;
        // Capping keeps long digit strings from overflowing; they clamp to the top anyway.
        value = std::min<std::int64_t>(value * 10 + (c - '0'), model::kMaxVlan + 1);
    }
    if (!digits || value == 0)
        return model::kMinVlan;
    return std::clamp<std::int64_t>(value, model::kMinVlan, model::kMaxVlan);
}

bool allowedVlansValid(std::string_view text) {
    return model::parseVlanList(text).has_value();
}

} // namespace zyp::inspector
