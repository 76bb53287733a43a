#include "model/uuid.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <openssl/rand.h>
#include <random>

namespace zyp::model {

namespace {

using UuidBytes = std::array<unsigned char, 16>;

// Only used when OpenSSL has no entropy to give; the ids need to be distinct, not secret.
void fillFallback(UuidBytes& bytes) {
    std::uint64_t seed = 0;
    try {
        std::random_device device;
        seed = (std::uint64_t{device()} << 32) ^ device();
    } catch (...) {
        // No random device either: the clock still separates ids made at different moments.
    }
    static std::atomic<std::uint64_t> calls{0};
    seed ^= static_cast<std::uint64_t>(
                std::chrono::high_resolution_clock::now().time_since_epoch().count()) +
            ++calls;
    std::mt19937_64 engine(seed);
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(engine() & 0xff);
}

} // namespace

std::string newUuid() {
    UuidBytes bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        fillFallback(bytes);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80); // variant 10xx

    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

} // namespace zyp::model
