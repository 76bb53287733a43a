#include "files/base64.h"

#include <gtest/gtest.h>

namespace zyp::files {
namespace {

std::vector<unsigned char> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

struct Encoding {
    std::string_view plain;
    std::string_view encoded;
};

// The RFC 4648 vectors, plus the two symbols that differ between Base64 alphabets.
constexpr Encoding kKnownEncodings[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff", "+/8="},
};

TEST(Base64, EncodesAndDecodesKnownVectors) {
    for (const auto& [plain, encoded] : kKnownEncodings) {
        EXPECT_EQ(encodeBase64(bytesOf(plain)), encoded) << plain;
        EXPECT_EQ(decodeBase64(encoded), bytesOf(plain)) << encoded;
    }
}

TEST(Base64, LargeInputIsOneContinuousEncoding) {
    // Several encoding slices long, and not a multiple of 3, so the only padding belongs at the
    // very end.
    std::vector<unsigned char> bytes(100'000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + i / 251);

    const std::string encoded = encodeBase64(bytes);
    EXPECT_EQ(encoded.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(encoded.find('='), encoded.size() - 2);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(decodeBase64(encoded), bytes);
}

TEST(Base64, DecodingToleratesWhiteSpaceAndMissingPadding) {
    const Encoding cases[] = {
        {"foobar", "Zm9v\nYmFy"},
        {"foobar", " Zm9v\r\n\tYmFy \n"},
        {"fooba", "Zm9vYmE"},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"f", "Zg=\n="},
        {"f", "Z g = = \n"},
        {"", ""},
        {"", " \n\t"},
    };
    for (const auto& [plain, encoded] : cases)
        EXPECT_EQ(decodeBase64(encoded), bytesOf(plain)) << encoded;
}

TEST(Base64, DecodingRejectsAnythingElse) {
    const std::string_view cases[] = {
        // outside the alphabet
        "Zm9v*mFy", "Zm9-YmFy", "Zm9_YmFy", "Zm9vYmF\xC3\xA9", std::string_view("Zm9v\0mFy", 8),
        // one character over in the last group
        "Zm9vY", "Z",
        // "=" that is not exactly the final padding
        "Zg=", "Zg===", "Zm9v=", "Zg==Zg==", "Zg==Zm9v", "Zm=9v", "=Zg", "=", "===="};
    for (const auto text : cases)
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}

} // namespace
} // namespace zyp::files
