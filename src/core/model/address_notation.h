#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading and writing IPv4 addresses, masks and CIDR texts as students type them in the
// settings dialogs. Nothing here throws: unreadable text gives std::nullopt, false or a
// harmless value.
namespace zyp::model {

// Dotted quad of four decimal octets 0..255; white space at both ends is ignored, leading
// zeros are accepted ("010" is 10).
bool isValidAddress(std::string_view text);

// Dotted text as a 32-bit number. Meant for valid addresses; parts that cannot be read count
// as 0.
std::uint32_t addressToNumber(std::string_view address);

// Takes the number modulo 2^32, so sums that run past 255.255.255.255 wrap around.
std::string numberToAddress(std::uint64_t number);

std::uint32_t networkNumber(std::string_view address, std::string_view mask);

// False unless all three texts are valid addresses; any dotted quad is accepted as mask.
bool sameSubnet(std::string_view a, std::string_view mask, std::string_view b);

// Rounds half up and clamps to 0..32 (NaN counts as 0); 24 gives "255.255.255.0".
std::string maskFromPrefix(double prefix);

// Sum of the one bits of every dot-separated part; 255.255.0.255 gives 24. Parts that are
// not a plain decimal number in 0..2^32-1 count as 0.
int prefixFromMask(std::string_view mask);

struct Cidr {
    std::string address; // as written, without surrounding white space
    double prefix;       // 0..32, may have a fraction
    bool operator==(const Cidr&) const = default;
};

// "address/prefix"; an empty prefix reads as 0, parts after a second "/" are ignored.
std::optional<Cidr> parseCidr(std::string_view text);

// 'A'..'E' by first octet; none for invalid text and for 127 (loopback).
std::optional<char> addressClass(std::string_view address);

// First three octets of the CIDR address as written plus host (rounded, clamped to 0..254).
std::optional<std::string> hostInRange(std::string_view cidrText, double host);

// Adds delta to the last octet, clamped to 0..254; the first three octets stay as written.
std::optional<std::string> addToLastOctet(std::string_view address, long long delta);

// Decimal digits only, value 1..65535; white space at both ends is ignored.
bool isValidPort(std::string_view text);

} // namespace zyp::model
