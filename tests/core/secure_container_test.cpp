#include "files/base64.h"
#include "files/secure_container.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace zyp::files {
namespace {

constexpr std::string_view kFormatLine = "ZYP-SECURE-1\n";
constexpr std::string_view kSmallNetwork =
    "{\n  \"version\": 1,\n  \"devices\": [],\n  \"cables\": []\n}";

// A repeatable key: byte i is seed + 3 * i, cut to 8 bits. Keys with seeds 1 and 2 differ in every
// byte.
ProjectKey testKey(unsigned char seed) {
    ProjectKey key;
    for (std::size_t i = 0; i < key.bytes.size(); ++i)
        key.bytes[i] = static_cast<unsigned char>(seed + 3 * i);
    return key;
}

std::string containerFor(const std::vector<unsigned char>& payload) {
    return std::string(kFormatLine) + encodeBase64(payload) + "\n";
}

// Expects the exact form that encryption writes: format line, Base64 and one final line feed,
// which is cut off. On a text shorter than the format line substr throws. The view points into the
// argument's text, which has to outlive it.
std::string_view base64LineOf(std::string_view container) {
    return container.substr(kFormatLine.size(), container.size() - kFormatLine.size() - 1);
}

std::vector<unsigned char> payloadOf(std::string_view container) {
    return decodeBase64(base64LineOf(container)).value_or(std::vector<unsigned char>{});
}

class SecureContainerTest : public ::testing::Test {
protected:
    std::string seal(std::string_view text) {
        const auto result = encryptProjectText(text, &key);
        EXPECT_TRUE(result.container.has_value()) << result.error;
        return result.container.value_or("");
    }

    // The ASSERT leaves just this helper, so a caller's loop carries on with its next case; it
    // also keeps the error from being read when there is none.
    void expectRefused(std::string_view text, SecureFileErrorKind kind, std::string_view label) {
        const auto result = decryptProjectText(text, &key);
        EXPECT_EQ(result.plainText, std::nullopt) << label;
        ASSERT_TRUE(result.error.has_value()) << label;
        EXPECT_EQ(result.error->kind, kind) << label;
    }

    ProjectKey key = testKey(1);
};

TEST_F(SecureContainerTest, ContainerIsFormatLineBase64LineAndLineFeed) {
    ASSERT_EQ(kSmallNetwork.size(), 51u);
    // 51 + 28 = 79 payload bytes make 27 groups of three, so 108 Base64 characters; with 13 for
    // the format line and 1 for the line feed that is 122.
    EXPECT_EQ(seal(kSmallNetwork).size(), 122u);

    // Sizes 0, 1 and 2 give payloads of 28, 29 and 30 bytes, so each remainder of three, and with
    // it two, one and no padding characters, is covered.
    for (const std::size_t size : {0u, 1u, 2u, 3u, 51u, 1000u}) {
        const std::string container = seal(std::string(size, 'x'));
        EXPECT_EQ(container.size(), 13 + 4 * ((28 + size + 2) / 3) + 1) << size;
        EXPECT_TRUE(container.starts_with(kFormatLine)) << size;
        EXPECT_TRUE(container.ends_with('\n')) << size;
        EXPECT_EQ(std::count(container.begin(), container.end(), '\n'), 2) << size;
        EXPECT_EQ(container.find('\r'), std::string::npos) << size;
        EXPECT_EQ(payloadOf(container).size(), 12 + size + 16) << size;
    }
}

TEST_F(SecureContainerTest, TextsRoundTripByteExact) {
    std::string allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.push_back(static_cast<char>(i));
    // Longer than one Base64 slice and one cipher chunk.
    std::string large(1'500'000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('a' + i % 26);

    for (const std::string_view text : {std::string_view(), kSmallNetwork,
                                        std::string_view("Netwerk \xC3\xA9\xC3\xA9n \xE2\x80\x94 "
                                                         "\xC3\xBC"),
                                        std::string_view(allBytes), std::string_view(large)}) {
        const auto result = decryptProjectText(seal(text), &key);
        EXPECT_FALSE(result.error.has_value()) << text.size();
        EXPECT_TRUE(result.plainText == text) << text.size();
    }
}

TEST_F(SecureContainerTest, EveryEncryptionUsesAFreshIv) {
    const std::string first = seal(kSmallNetwork);
    const std::string second = seal(kSmallNetwork);
    EXPECT_NE(first, second);
    const auto firstPayload = payloadOf(first);
    const auto secondPayload = payloadOf(second);
    // The first 12 payload bytes are the IV; text and key are the same for both containers, so it
    // is the IV that has to differ.
    EXPECT_FALSE(
        std::equal(firstPayload.begin(), firstPayload.begin() + 12, secondPayload.begin()));
    EXPECT_EQ(decryptProjectText(first, &key).plainText, kSmallNetwork);
    EXPECT_EQ(decryptProjectText(second, &key).plainText, kSmallNetwork);
}

TEST_F(SecureContainerTest, ReformattedContainersStillOpen) {
    // 31 payload bytes: the Base64 line ends in "==", so dropping the padding changes something.
    const std::string padded = seal("abc");
    const std::string line(base64LineOf(padded));
    ASSERT_TRUE(line.ends_with("=="));
    const std::string longer = seal(std::string(200, 'n'));
    const std::string longLine(base64LineOf(longer));

    std::string wrapped(kFormatLine);
    std::string wrappedCrLf(kFormatLine);
    for (std::size_t at = 0; at < longLine.size(); at += 76) {
        wrapped += longLine.substr(at, 76) + "\n";
        wrappedCrLf += longLine.substr(at, 76) + "\r\n";
    }
    // 228 payload bytes give 304 characters, which is four lines of 76, and the format line adds a
    // fifth line feed.
    ASSERT_GT(std::count(wrapped.begin(), wrapped.end(), '\n'), 3);
    EXPECT_EQ(decryptProjectText(wrapped, &key).plainText, std::string(200, 'n'));
    EXPECT_EQ(decryptProjectText(wrappedCrLf, &key).plainText, std::string(200, 'n'));

    const std::string bom = "\xEF\xBB\xBF";
    // Each variant still decodes to the payload of padded. White space around the container or the
    // Base64, missing padding and a byte-order mark on either side of the leading white space may
    // not matter.
    const struct {
        std::string_view label;
        std::string text;
    } cases[] = {
        {"blank lines and leading spaces", "\n\n   " + padded + "\n\n"},
        {"tabs and CR LF around", "\t\r\n" + padded + " \t\r\n"},
        {"no final line feed", padded.substr(0, padded.size() - 1)},
        {"padding removed", std::string(kFormatLine) + line.substr(0, line.size() - 2) + "\n"},
        {"Base64 line indented", std::string(kFormatLine) + "   " + line + "  \n"},
        {"Base64 after blank lines", std::string(kFormatLine) + "\n\n" + line + "\n"},
        {"byte-order mark", bom + padded},
        {"byte-order mark after white space", " \n" + bom + padded},
        {"byte-order mark before white space", bom + "\n " + padded},
    };
    for (const auto& [label, text] : cases)
        EXPECT_EQ(decryptProjectText(text, &key).plainText, "abc") << label;
}

TEST_F(SecureContainerTest, TheFirstFailingCheckDecidesTheKind) {
    const std::string container = seal(kSmallNetwork);
    const std::string line(base64LineOf(container));
    using enum SecureFileErrorKind;
    // An opening brace as first character after white space and byte-order mark means Legacy, even
    // when what follows is not JSON; an array is Invalid. The line feed after the format line is
    // strict, so CR LF is refused there although it is accepted in the Base64. QUJDR has one
    // character more than a group of four, and a single character cannot hold a byte.
    const struct {
        std::string_view label;
        std::string text;
        SecureFileErrorKind kind;
    } cases[] = {
        {"plain JSON", std::string(kSmallNetwork), Legacy},
        {"brace that is not JSON", "  {oops", Legacy},
        {"brace after byte-order mark", "\xEF\xBB\xBF\n{}", Legacy},
        {"empty", "", Invalid},
        {"only white space", " \r\n\t", Invalid},
        {"JSON array", "[1, 2]", Invalid},
        {"other text", "hello", Invalid},
        {"format line alone", "ZYP-SECURE-1", Invalid},
        {"format line and line feed", "ZYP-SECURE-1\n", Invalid},
        {"format line and blank lines", "ZYP-SECURE-1\n\n\n", Invalid},
        {"format line ends in CR LF", "ZYP-SECURE-1\r\n" + line + "\n", Invalid},
        {"format line lower case", "zyp-secure-1\n" + line + "\n", Invalid},
        {"format line misspelled", "ZYP-SECURE1\n" + line + "\n", Invalid},
        {"other version", "ZYP-SECURE-2\n" + line + "\n", Invalid},
        {"blank instead of line feed", "ZYP-SECURE-1 " + line + "\n", Invalid},
        {"character outside the alphabet",
         std::string(kFormatLine) + line.substr(0, 20) + "*" + line.substr(21) + "\n", Invalid},
        {"one character over", std::string(kFormatLine) + "QUJDR\n", Invalid},
        {"padding in the middle",
         std::string(kFormatLine) + line.substr(0, 8) + "=" + line.substr(8) + "\n", Invalid},
        {"two containers", container + container, Invalid},
        {"only an IV", containerFor(std::vector<unsigned char>(12, 7)), Invalid},
    };
    for (const auto& [label, text, kind] : cases)
        expectRefused(text, kind, label);
}

TEST_F(SecureContainerTest, EveryChangedPayloadByteIsDetected) {
    const auto payload = payloadOf(seal("abc"));
    ASSERT_EQ(payload.size(), 12u + 3u + 16u);
    // Covers the IV and everything after it: all 31 positions, each with one bit flipped in a new
    // copy. The result is encoded again, so the refusal cannot come from broken Base64.
    for (std::size_t at = 0; at < payload.size(); ++at) {
        auto changed = payload;
        changed[at] ^= 0x01;
        expectRefused(containerFor(changed), SecureFileErrorKind::Invalid,
                      "byte " + std::to_string(at));
    }
}

TEST_F(SecureContainerTest, ShortenedOrLengthenedPayloadIsDetected) {
    const auto payload = payloadOf(seal("abc"));
    // From 28 on a minimum length does not give the cut away: 28 bytes is what an empty text takes
    // up.
    for (std::size_t size = 0; size < payload.size(); ++size) {
        const std::vector<unsigned char> shortened(payload.begin(), payload.begin() + size);
        expectRefused(containerFor(shortened), SecureFileErrorKind::Invalid,
                      "size " + std::to_string(size));
    }
    auto lengthened = payload;
    lengthened.push_back(0);
    expectRefused(containerFor(lengthened), SecureFileErrorKind::Invalid, "one byte more");
}

TEST_F(SecureContainerTest, OnlyTheSameKeyOpensAFile) {
    const std::string container = seal(kSmallNetwork);
    const ProjectKey otherKey = testKey(2);
    const auto withOtherKey = decryptProjectText(container, &otherKey);
    EXPECT_EQ(withOtherKey.plainText, std::nullopt);
    ASSERT_TRUE(withOtherKey.error.has_value());
    EXPECT_EQ(withOtherKey.error->kind, SecureFileErrorKind::Invalid);

    const auto withoutKey = decryptProjectText(container, nullptr);
    EXPECT_EQ(withoutKey.plainText, std::nullopt);
    ASSERT_TRUE(withoutKey.error.has_value());
    EXPECT_EQ(withoutKey.error->kind, SecureFileErrorKind::Invalid);

    // An old plain file is recognised even without a key.
    const auto legacyWithoutKey = decryptProjectText(kSmallNetwork, nullptr);
    ASSERT_TRUE(legacyWithoutKey.error.has_value());
    EXPECT_EQ(legacyWithoutKey.error->kind, SecureFileErrorKind::Legacy);
}

TEST(SecureContainer, EncryptingWithoutKeyFailsWithAMessage) {
    const auto result = encryptProjectText(kSmallNetwork, nullptr);
    EXPECT_EQ(result.container, std::nullopt);
    // Looks for one word, so the rest of the message may change.
    EXPECT_NE(result.error.find("projectsleutel"), std::string::npos) << result.error;
}

// These texts are compared in full, so a change of wording has to be made here as well.
TEST(SecureContainer, EachKindHasItsOwnDescription) {
    EXPECT_EQ(describe({SecureFileErrorKind::Legacy}), "Ouder, onbeveiligd .zyp-bestand");
    EXPECT_EQ(describe({SecureFileErrorKind::Invalid}), "Ongeldig of gewijzigd .zyp-bestand");
}

} // namespace
} // namespace zyp::files
