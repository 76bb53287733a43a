/*
 * Pins down how IPv4 text, masks, prefixes, CIDR ranges and ports are read and written, mostly
 * through tables that pair an input with its exact result. The tables concentrate on borders and
 * odd input: blanks, leading zeros, signs, fractions, infinities and overflow. Some functions
 * reject bad text and others give it a harmless value, so each table also records which of the two
 * applies. Loops use EXPECT with a trace of the input, so one failing row does not hide the rows
 * after it.
 */
#include "model/address_notation.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zyp::model {
// Readable failure messages instead of raw bytes.
void PrintTo(const Cidr& cidr, std::ostream* os) {
    *os << cidr.address << "/" << cidr.prefix;
}
} // namespace zyp::model

namespace {

using zyp::model::Cidr;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Blanks around the address are dropped, but a blank inside it is an error. An octet has at most
// three digits: "001" is accepted, while "0255" is refused although its value would fit.
TEST(AddressNotation, IsValidAddress) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"192.168.1.10", true},   {" 192.168.1.10 ", true},
        {"\t10.0.0.1\r\n", true}, {"192.168.001.010", true},
        {"0.0.0.0", true},        {"255.255.255.255", true},
        {"192.168.1", false},     {"192.168.1.256", false},
        {"192.168. 1.10", false}, {"1.2.3.4.", false},
        {".1.2.3", false},        {"", false},
        {"   ", false},           {"1..2.3", false},
        {"1234.1.1.1", false},    {"0255.1.1.1", false},
        {"1.2.3.-4", false},      {"1.2.3.+4", false},
        {"a.b.c.d", false},       {"1.2.3.4/24", false},
    };
    for (const auto& c : cases) {
        // The quotes make empty and blank inputs visible in a failure message.
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(zyp::model::isValidAddress(c.text), c.valid);
    }
}

TEST(AddressNotation, AddressToNumber) {
    struct Case {
        std::string text;
        std::uint32_t number;
    };
    const std::vector<Case> cases = {
        {"192.168.1.10", 0xC0A8010Au},
        {"192.168.001.010", 0xC0A8010Au},
        {" 10.0.0.1 ", 0x0A000001u},
        {"0.0.0.0", 0u},
        {"255.255.255.255", 0xFFFFFFFFu},
        // Invalid input only has to be harmless: unreadable parts count as 0.
        {"", 0u},
        {"1.x.3.4", 0x01000304u},
        {"1.999.3.4", 0x01000304u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(zyp::model::addressToNumber(c.text), c.number);
    }
}

TEST(AddressNotation, NumberToAddress) {
    struct Case {
        std::uint64_t number;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0u, "0.0.0.0"},           {0xC0A8010Au, "192.168.1.10"}, {0xFFFFFFFFu, "255.255.255.255"},
        {0x100000000u, "0.0.0.0"}, {0x100000005u, "0.0.0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(zyp::model::numberToAddress(c.number), c.text);
    }
    // Adding to an address carries into the next octet.
    EXPECT_EQ(zyp::model::numberToAddress(zyp::model::addressToNumber("10.1.2.255") + 1ull),
              "10.1.3.0");
}

TEST(AddressNotation, NetworkNumber) {
    EXPECT_EQ(zyp::model::networkNumber("192.168.1.77", "255.255.255.0"), 0xC0A80100u);
    EXPECT_EQ(zyp::model::networkNumber("172.16.200.1", "255.240.0.0"), 0xAC100000u);
}

TEST(AddressNotation, SameSubnet) {
    struct Case {
        std::string a;
        std::string mask;
        std::string b;
        bool same;
    };
    const std::vector<Case> cases = {
        {"192.168.1.10", "255.255.255.0", "192.168.1.20", true},
        {"192.168.1.10", "255.255.255.0", "192.168.2.10", false},
        {"192.168.1.10", "255.255.0.0", "192.168.2.10", true},
        {"192.168.1.10", " 255.255.255.0 ", "192.168.1.20", true},
        {"10.1.2.3", "255.0.255.0", "10.9.2.4", true}, // non-contiguous mask accepted
        {"192.168.1.10", "255.255.255", "192.168.1.10", false},
        {"192.168.1.10", "", "192.168.1.10", false},
        {"192.168.1.999", "255.255.255.0", "192.168.1.10", false},
        {"192.168.1.10", "255.255.255.0", "192.168.1.x", false},
        {"192.168.1.10", "0.0.0.0", "8.8.8.8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " " + c.mask + " " + c.b);
        EXPECT_EQ(zyp::model::sameSubnet(c.a, c.mask, c.b), c.same);
    }
}

// The prefix is rounded with halves up and held within 0 to 32, so 24.5 becomes 25 and gives
// 255.255.255.128. NaN counts as 0. The value just below 0.5 is there because adding 0.5 to it in
// floating point gives exactly 1, so a plain add-and-floor would wrongly produce a prefix of 1.
TEST(AddressNotation, MaskFromPrefix) {
    struct Case {
        double prefix;
        std::string mask;
    };
    const std::vector<Case> cases = {
        {0, "0.0.0.0"},
        {1, "128.0.0.0"},
        {8, "255.0.0.0"},
        {23.4999, "255.255.254.0"},
        {24, "255.255.255.0"},
        {24.5, "255.255.255.128"},
        {31, "255.255.255.254"},
        {32, "255.255.255.255"},
        {33, "255.255.255.255"},
        {-3, "0.0.0.0"},
        {0.5, "128.0.0.0"},
        {0.49999999999999994, "0.0.0.0"},
        {1e300, "255.255.255.255"},
        {kInf, "255.255.255.255"},
        {-kInf, "0.0.0.0"},
        {kNan, "0.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(zyp::model::maskFromPrefix(c.prefix), c.mask);
    }
}

// Counts the one bits of each dotted part and adds them up, without asking for four parts or for
// adjoining bits: five times 255 gives 40. A part that is not a plain number counts as 0 as a
// whole, so "12abc" does not contribute the two bits of 12. The largest 32-bit number gives 32,
// and one more gives 0.
TEST(AddressNotation, PrefixFromMask) {
    struct Case {
        std::string mask;
        int prefix;
    };
    const std::vector<Case> cases = {
        {"255.255.255.0", 24},
        {"255.255.254.0", 23},
        {"255.255.0.255", 24},
        {"0.0.0.0", 0},
        {"255.255.255.255", 32},
        {"255.255.255.255.255", 40},
        {"", 0},
        {"....", 0},
        {"abc.255", 8},
        {"12abc.255", 8},
        {" 255 .255", 16},
        {"-1.255", 8},
        {"+255", 0},
        {"4294967295", 32},
        {"4294967296", 0},
        {"99999999999999999999999999.255", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.mask + "\"");
        EXPECT_EQ(zyp::model::prefixFromMask(c.mask), c.prefix);
    }
}

// The address is kept as written apart from outer blanks, leading zeros included. The prefix may
// be a fraction and is checked unrounded, so 32.0001 is refused. Nothing after the slash means 0,
// but a lone dot is an error, and so are exponents, "inf" and "nan". Text after a second slash is
// ignored.
TEST(AddressNotation, ParseCidr) {
    struct Case {
        std::string text;
        std::optional<Cidr> cidr;
    };
    const std::vector<Case> cases = {
        {"192.168.1.0/24", Cidr{"192.168.1.0", 24}},
        {" 10.0.0.0 / 8 ", Cidr{"10.0.0.0", 8}},
        {"010.000.001.0/24", Cidr{"010.000.001.0", 24}},
        {"192.168.1.0/24.5", Cidr{"192.168.1.0", 24.5}},
        {"192.168.1.0/.5", Cidr{"192.168.1.0", 0.5}},
        {"192.168.1.0/0", Cidr{"192.168.1.0", 0}},
        {"192.168.1.0/32", Cidr{"192.168.1.0", 32}},
        {"192.168.1.0/", Cidr{"192.168.1.0", 0}},
        {"192.168.1.0/24/7", Cidr{"192.168.1.0", 24}},
        {"192.168.1.0", std::nullopt},
        {"", std::nullopt},
        {"/24", std::nullopt},
        {"999.1.1.1/24", std::nullopt},
        {"192.168.1.0/33", std::nullopt},
        {"192.168.1.0/32.0001", std::nullopt},
        {"192.168.1.0/-1", std::nullopt},
        {"192.168.1.0/abc", std::nullopt},
        {"192.168.1.0/24x", std::nullopt},
        {"192.168.1.0/2 4", std::nullopt},
        {"192.168.1.0/1e1", std::nullopt},
        {"192.168.1.0/inf", std::nullopt},
        {"192.168.1.0/nan", std::nullopt},
        {"192.168.1.0/.", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(zyp::model::parseCidr(c.text), c.cidr);
    }
}

// The first octet decides, with borders at 128, 192, 224 and 240. 127 has no class although it
// lies between A and B, and an invalid address has none either.
TEST(AddressNotation, AddressClass) {
    struct Case {
        std::string address;
        std::optional<char> cls;
    };
    const std::vector<Case> cases = {
        {"0.0.0.0", 'A'},
        {"10.0.0.1", 'A'},
        {"126.0.0.1", 'A'},
        {"127.0.0.1", std::nullopt},
        {"128.0.0.1", 'B'},
        {"172.16.0.1", 'B'},
        {"191.255.0.1", 'B'},
        {"192.168.1.1", 'C'},
        {"223.1.1.1", 'C'},
        {"224.0.0.1", 'D'},
        {"239.1.1.1", 'D'},
        {"240.0.0.1", 'E'},
        {"250.0.0.1", 'E'},
        {"255.255.255.255", 'E'},
        {"256.0.0.1", std::nullopt},
        {"10.0.0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(zyp::model::addressClass(c.address), c.cls);
    }
}

// Replaces the last octet by the host number, rounded with halves up and held within 0 to 254:
// 253.5 gives 254, and so does 300. NaN gives 0. The first three octets keep their text, so
// "010.000.001" is not rewritten.
TEST(AddressNotation, HostInRange) {
    struct Case {
        std::string cidr;
        double host;
        std::optional<std::string> address;
    };
    const std::vector<Case> cases = {
        {"192.168.1.0/24", 1, "192.168.1.1"},
        {"10.0.0.0/8", 1, "10.0.0.1"},
        {"010.000.001.0/24", 7, "010.000.001.7"},
        {"192.168.1.0/24", 1.5, "192.168.1.2"},
        {"192.168.1.0/24", 253.5, "192.168.1.254"},
        {"192.168.1.0/24", 300, "192.168.1.254"},
        {"192.168.1.0/24", -5, "192.168.1.0"},
        {"192.168.1.0/24", kNan, "192.168.1.0"},
        {"192.168.1.0", 1, std::nullopt},
        {"192.168.1/24", 1, std::nullopt},
        {"", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cidr + " host " + std::to_string(c.host));
        EXPECT_EQ(zyp::model::hostInRange(c.cidr, c.host), c.address);
    }
}

// The sum is held within 0 to 254: 230 + 49 = 279 becomes 254, and even 255 + 0 drops to 254. The
// two extreme deltas check that this holds where a plain addition to the octet could overflow.
TEST(AddressNotation, AddToLastOctet) {
    struct Case {
        std::string address;
        long long delta;
        std::optional<std::string> result;
    };
    const std::vector<Case> cases = {
        {"192.168.1.100", 49, "192.168.1.149"},
        {"192.168.1.230", 49, "192.168.1.254"},
        {"192.168.1.10", -20, "192.168.1.0"},
        {"192.168.1.255", 0, "192.168.1.254"},
        {" 010.000.001.5 ", 1, "010.000.001.6"},
        {"192.168.1.10", std::numeric_limits<long long>::max(), "192.168.1.254"},
        {"192.168.1.10", std::numeric_limits<long long>::min(), "192.168.1.0"},
        {"192.168.1", 1, std::nullopt},
        {"", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address + " + " + std::to_string(c.delta));
        EXPECT_EQ(zyp::model::addToLastOctet(c.address, c.delta), c.result);
    }
}

// Digits alone are allowed, with blanks around them, and the value must be 1 to 65535. Leading
// zeros do not matter, so the length cannot be used as a limit: "065535" is fine. The twenty-digit
// row is too large for a 64-bit integer and must still be refused.
TEST(AddressNotation, IsValidPort) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"1", true},      {"80", true},
        {" 8080 ", true}, {"065535", true},
        {"65535", true},  {"0", false},
        {"65536", false}, {"80a", false},
        {"", false},      {" ", false},
        {"-80", false},   {"+80", false},
        {"80 80", false}, {"99999999999999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(zyp::model::isValidPort(c.text), c.valid);
    }
}

} // namespace
