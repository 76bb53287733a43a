#include "model/mac_address.h"

#include <array>
#include <cstdio>

namespace zyp::model {

std::string macAddress(std::string_view deviceId, std::int64_t port) {
    // FNV-1a over the id: stable on every platform, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : deviceId) {
        hash ^= c;
        hash *= 16777619u;
    }
    const std::array<unsigned, 6> bytes{0x02u,
                                        (hash >> 24) & 0xffu,
                                        (hash >> 16) & 0xffu,
                                        (hash >> 8) & 0xffu,
                                        hash & 0xffu,
                                        static_cast<unsigned>(port) & 0xffu};
    std::array<char, 18> text{};
    std::snprintf(text.data(), text.size(), "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5]);
    return std::string(text.data(), 17);
}

} // namespace zyp::model
