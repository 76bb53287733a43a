#include "files/fingerprint_memo.h"

#include "files/document_text.h"

#include <deque>
#include <string_view>
#include <vector>

namespace zyp::files {

namespace {

template <class Record, class Write>
std::vector<std::string_view>
piecesOf(const std::vector<Record>& records,
         std::unordered_map<std::string, FingerprintMemo::Piece<Record>>& memo,
         std::vector<FingerprintMemo::Piece<Record>*>& lastOrder, std::deque<std::string>& ownTexts,
         std::uint64_t round, Write write) {
    // Records that left the network are forgotten now and then, so the memo stays near its size.
    if (memo.size() > 2 * records.size() + 64) {
        memo.clear();
        lastOrder.clear();
    }
    std::vector<std::string_view> texts;
    texts.reserve(records.size());
    std::vector<FingerprintMemo::Piece<Record>*> order;
    order.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        // Most records keep their place from one version to the next: the piece that stood there
        // is found without hashing the id.
        auto* placed = i < lastOrder.size() ? lastOrder[i] : nullptr;
        bool added = false;
        if (!placed || placed->record.id != record.id) {
            auto [it, inserted] = memo.try_emplace(record.id);
            placed = &it->second;
            added = inserted;
        }
        auto& piece = *placed;
        order.push_back(&piece);
        if (!added && piece.usedInRound == round) {
            // A second record with the same id: its text must not replace the first one's.
            texts.push_back(ownTexts.emplace_back(write(record)));
            continue;
        }
        if (added || !(piece.record == record)) {
            piece.record = record;
            piece.text = write(record);
        }
        piece.usedInRound = round;
        texts.push_back(piece.text);
    }
    lastOrder = std::move(order);
    return texts;
}

} // namespace

std::string FingerprintMemo::of(const model::Network& network) {
    ++m_round;
    std::deque<std::string> ownTexts;
    const auto devices = piecesOf(network.devices, m_devices, m_deviceOrder, ownTexts, m_round,
                                  [](const model::Device& d) { return deviceFingerprint(d); });
    const auto cables = piecesOf(network.cables, m_cables, m_cableOrder, ownTexts, m_round,
                                 [](const model::Cable& c) { return cableFingerprint(c); });
    return joinFingerprint(devices, cables);
}

} // namespace zyp::files
