#pragma once

// Decodes choices from a fuzz input front to back. Past the end every choice is the smallest, so
// any input, also an empty one, is a whole sequence.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zyp::fuzz {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    bool empty() const { return m_rest.empty(); }

    std::uint8_t byte() {
        if (m_rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return b;
    }

    bool flag() { return byte() & 1; }

    // A number in [0, count), from one byte, or two when count needs more.
    std::size_t below(std::size_t count) {
        if (count <= 1)
            return 0;
        std::size_t value = byte();
        if (count > 256)
            value = value << 8 | byte();
        return value % count;
    }

    std::int64_t between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(below(static_cast<std::size_t>(high - low + 1)));
    }

    // Any bit pattern: infinities and NaN included.
    double anyDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    std::string text(std::size_t maxLength) {
        const auto length = std::min(below(maxLength + 1), m_rest.size());
        std::string out(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        return out;
    }

private:
    std::string_view m_rest;
};

} // namespace zyp::fuzz
