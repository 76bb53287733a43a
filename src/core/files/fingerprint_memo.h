#pragma once

#include "model/network.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zyp::files {

// Fingerprints one version of a network after another. An edit changes a few records, so the text
// of every record equal to the one last seen under its id is kept: a large network is not
// serialised whole after every edit. The result is always fingerprint(network).
class FingerprintMemo {
public:
    FingerprintMemo() = default;
    // A copy starts its record order afresh: the order points into the memo it was taken from.
    FingerprintMemo(const FingerprintMemo& other)
        : m_devices(other.m_devices), m_cables(other.m_cables), m_round(other.m_round) {}
    FingerprintMemo& operator=(const FingerprintMemo& other) {
        if (this != &other)
            *this = FingerprintMemo(other);
        return *this;
    }
    FingerprintMemo(FingerprintMemo&&) noexcept = default;
    FingerprintMemo& operator=(FingerprintMemo&&) noexcept = default;
    ~FingerprintMemo() = default;

    std::string of(const model::Network& network);

    template <class Record> struct Piece {
        Record record;
        std::string text;
        std::uint64_t usedInRound = 0;
    };

private:
    std::unordered_map<std::string, Piece<model::Device>> m_devices;
    std::unordered_map<std::string, Piece<model::Cable>> m_cables;
    // The pieces of the last version in record order; the map keeps them where they are.
    std::vector<Piece<model::Device>*> m_deviceOrder;
    std::vector<Piece<model::Cable>*> m_cableOrder;
    std::uint64_t m_round = 0;
};

} // namespace zyp::files
