#include "model/address_notation.h"

#include "model/ascii_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace zyp::model {

namespace {

// Keeps empty parts, so "1..2.3" has four parts and "1.2.3.4." five.
std::vector<std::string_view> split(std::string_view text, char separator) {
    // The parts are views into text, so they hold only as long as the caller's characters do.
    // There is at least one part, even for empty text, which lets callers use front() and back()
    // without a test.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// As split, part by part: addresses are read on every edit, and a list per read would allocate.
template <class Visit> void forEachPart(std::string_view text, char separator, Visit visit) {
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

// Value of a digit string, or none once it exceeds limit (so long strings cannot overflow).
std::optional<std::uint64_t> digitsValue(std::string_view text, std::uint64_t limit) {
    // Refusing empty text here is what makes "1..2.3" an invalid address: its empty second part
    // has no value.
    if (!allDigits(text)) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        // The value is at most limit before this step, so with the limits used here, up to 2^32-1,
        // ten times it plus a digit fits easily in 64 bits.
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<int> octetValue(std::string_view part) {
    // The length is a rule of its own: "010" is accepted as 10, but "0010" is refused although its
    // value would fit.
    if (part.size() > 3) {
        return std::nullopt;
    }
    const auto value = digitsValue(part, 255);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Rounds half up and clamps to lo..hi; NaN gives lo. Clamping before converting keeps huge
// and infinite values defined.
int roundClamped(double value, int lo, int hi) {
    // NaN fails every comparison, so without its own test it would reach the conversion to int,
    // which is undefined for it.
    if (std::isnan(value) || value <= lo) {
        return lo;
    }
    if (value >= hi) {
        return hi;
    }
    // value - floor(value) is exact here, unlike value + 0.5 near x.4999...
    const double whole = std::floor(value);
    return static_cast<int>(whole) + (value - whole >= 0.5 ? 1 : 0);
}

// Plain decimal: digits with an optional fraction (".5" and "24." included). No sign, no
// exponent, no hex, no "inf"/"nan".
std::optional<double> decimalValue(std::string_view text) {
    bool seenDigit = false;
    bool seenPoint = false;
    // The character check decides the grammar before from_chars sees the text, which by itself
    // would also take a minus sign or "inf". A second point ends in the else branch.
    for (char c : text) {
        if (isDigit(c)) {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses empty text and a lone ".", which pass the loop without a digit.
    if (!seenDigit) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must be consumed, and a digit string too large for a double gives an error
    // code instead of a value.
    if (ec != std::errc{} || ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The first three octets as written plus a new last octet.
std::string withLastOctet(std::string_view address, int last) {
    const auto parts = split(address, '.');
    std::string result;
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        result.append(parts[i]);
        result.push_back('.');
    }
    result.append(std::to_string(last));
    return result;
}

} // namespace

bool isValidAddress(std::string_view text) {
    int parts = 0;
    bool octets = true;
    forEachPart(trimWhiteSpace(text), '.', [&](std::string_view part) {
        ++parts;
        octets = octets && octetValue(part);
    });
    return parts == 4 && octets;
}

std::uint32_t addressToNumber(std::string_view address) {
    std::uint32_t value = 0;
    forEachPart(trimWhiteSpace(address), '.', [&](std::string_view part) {
        value = value * 256u + static_cast<std::uint32_t>(octetValue(part).value_or(0));
    });
    return value;
}

std::string numberToAddress(std::uint64_t number) {
    const auto value = static_cast<std::uint32_t>(number);
    std::string result;
    for (int shift = 24; shift >= 0; shift -= 8) {
        result.append(std::to_string((value >> shift) & 0xFFu));
        if (shift > 0) {
            result.push_back('.');
        }
    }
    return result;
}

std::uint32_t networkNumber(std::string_view address, std::string_view mask) {
    return addressToNumber(address) & addressToNumber(mask);
}

bool sameSubnet(std::string_view a, std::string_view mask, std::string_view b) {
    // The check is needed because addressToNumber reads bad parts as 0, which could make two
    // unreadable texts look like one network.
    if (!isValidAddress(a) || !isValidAddress(mask) || !isValidAddress(b)) {
        return false;
    }
    return networkNumber(a, mask) == networkNumber(b, mask);
}

std::string maskFromPrefix(double prefix) {
    const int bits = roundClamped(prefix, 0, 32);
    // Shifting a 32-bit value by 32 is undefined, so /0 is handled apart.
    const std::uint32_t mask = bits == 0 ? 0u : ~std::uint32_t{0} << (32 - bits);
    return numberToAddress(mask);
}

int prefixFromMask(std::string_view mask) {
    long long total = 0;
    for (auto part : split(mask, '.')) {
        const auto value =
            digitsValue(trimWhiteSpace(part), std::numeric_limits<std::uint32_t>::max());
        if (value) {
            total += std::popcount(*value);
        }
    }
    // Only an absurdly long text could get here, but the result must stay an int.
    return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(total);
}

std::optional<Cidr> parseCidr(std::string_view text) {
    const auto parts = split(trimWhiteSpace(text), '/');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const auto address = trimWhiteSpace(parts[0]);
    if (!isValidAddress(address)) {
        return std::nullopt;
    }
    const auto prefixText = trimWhiteSpace(parts[1]);
    double prefix = 0.0;
    if (!prefixText.empty()) {
        const auto value = decimalValue(prefixText);
        // A prefix above 32 is refused here, not clamped as in maskFromPrefix: "/32.5" gives none.
        // No lower test is needed because decimalValue takes no sign.
        if (!value || *value > 32.0) {
            return std::nullopt;
        }
        prefix = *value;
    }
    return Cidr{std::string(address), prefix};
}

std::optional<char> addressClass(std::string_view address) {
    if (!isValidAddress(address)) {
        return std::nullopt;
    }
    const int first = octetValue(split(trimWhiteSpace(address), '.').front()).value_or(0);
    // 127 is the device itself (loopback), not a network of any class.
    if (first == 127) {
        return std::nullopt;
    }
    // The tests run upwards, so each needs only its upper bound: 172 fails the first, passes the
    // second and gives 'B'.
    if (first < 128) {
        return 'A';
    }
    if (first < 192) {
        return 'B';
    }
    if (first < 224) {
        return 'C';
    }
    if (first < 240) {
        return 'D';
    }
    return 'E';
}

std::optional<std::string> hostInRange(std::string_view cidrText, double host) {
    const auto cidr = parseCidr(cidrText);
    if (!cidr) {
        return std::nullopt;
    }
    return withLastOctet(cidr->address, roundClamped(host, 0, 254));
}

std::optional<std::string> addToLastOctet(std::string_view address, long long delta) {
    if (!isValidAddress(address)) {
        return std::nullopt;
    }
    const auto trimmed = trimWhiteSpace(address);
    const long long last = octetValue(split(trimmed, '.').back()).value_or(0);
    // Clamp delta first so that last + delta cannot overflow.
    const long long sum = last + std::clamp(delta, -1000LL, 1000LL);
    return withLastOctet(trimmed, static_cast<int>(std::clamp(sum, 0LL, 254LL)));
}

bool isValidPort(std::string_view text) {
    // Leading zeros are accepted, so "0080" is port 80, while "0" fails the lower bound below.
    const auto value = digitsValue(trimWhiteSpace(text), 65535);
    return value && *value >= 1;
}

} // namespace zyp::model
