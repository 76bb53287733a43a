#pragma once

#include "model/network.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zyp::files {

// Fingerprints one version of a network after another. An edit changes a few records, so the text
// of every record equal to the one last seen under its id is kept: a large network is not
// serialised whole after every edit. The result is always fingerprint(network).
class FingerprintMemo {
public:
    std::string of(const model::Network& network);

    template <class Record> struct Piece {
        Record record;
        std::string text;
        std::uint64_t usedInRound = 0;
    };

private:
    std::unordered_map<std::string, Piece<model::Device>> m_devices;
    std::unordered_map<std::string, Piece<model::Cable>> m_cables;
    std::uint64_t m_round = 0;
};

} // namespace zyp::files
