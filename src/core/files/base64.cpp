#include "files/base64.h"

#include <algorithm>
#include <cstdint>
#include <openssl/evp.h>

namespace zyp::files {

namespace {

// EVP_EncodeBlock takes an int length, so large input is encoded a slice at a time straight into
// the result. The slice is a multiple of 3 bytes (the largest not above 32768): no slice but the
// last ends in padding, and the joined slices equal one continuous encoding.
constexpr std::size_t kSliceBytes = 32766;
static_assert(kSliceBytes % 3 == 0);

constexpr int kNotInAlphabet = -1;
constexpr int kWhiteSpace = -2;
constexpr int kPadding = -3;

int classify(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    switch (c) {
    case '+':
        return 62;
    case '/':
        return 63;
    case '=':
        return kPadding;
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return kWhiteSpace;
    default:
        return kNotInAlphabet;
    }
}

} // namespace

std::string encodeBase64(std::span<const unsigned char> bytes) {
    try {
        std::string out;
        // One extra place: EVP_EncodeBlock ends every slice with a NUL.
        out.resize((bytes.size() + 2) / 3 * 4 + 1);
        auto* target = reinterpret_cast<unsigned char*>(out.data());
        std::size_t written = 0;
        for (std::size_t offset = 0; offset < bytes.size(); offset += kSliceBytes) {
            const std::size_t length = std::min(kSliceBytes, bytes.size() - offset);
            written += static_cast<std::size_t>(
                EVP_EncodeBlock(target + written, bytes.data() + offset, static_cast<int>(length)));
        }
        out.resize(written);
        return out;
    } catch (...) {
        return {};
    }
}

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
    try {
        std::vector<unsigned char> out;
        out.reserve(text.size() / 4 * 3 + 2);
        std::size_t symbols = 0;
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (const char ch : text) {
            const int value = classify(static_cast<unsigned char>(ch));
            if (value == kWhiteSpace)
                continue;
            if (value == kNotInAlphabet)
                return std::nullopt;
            if (value == kPadding) {
                ++padding;
                continue;
            }
            // A symbol after padding means the padding was not final.
            if (padding > 0)
                return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
            if (++symbols % 4 == 0) {
                out.push_back(static_cast<unsigned char>(group >> 16));
                out.push_back(static_cast<unsigned char>(group >> 8));
                out.push_back(static_cast<unsigned char>(group));
                group = 0;
            }
        }
        const std::size_t rest = symbols % 4;
        if (rest == 1)
            return std::nullopt;
        // Padding, when present, must complete the last group exactly.
        if (padding > 0 && (rest == 0 || rest + padding != 4))
            return std::nullopt;
        if (rest == 2) {
            out.push_back(static_cast<unsigned char>(group >> 4));
        } else if (rest == 3) {
            out.push_back(static_cast<unsigned char>(group >> 10));
            out.push_back(static_cast<unsigned char>(group >> 2));
        }
        return out;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace zyp::files
