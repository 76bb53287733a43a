#pragma once

#include "model/network.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zyp::editor {

inline constexpr std::size_t kHistoryLimit = 100;
// Whole copies of a very large network exhaust the memory long before that many steps: a hundred
// copies of 30,000 devices take about 5 GB. Older steps go first once the devices and cables kept
// in a tab's past pass this many; the newest step is always kept.
inline constexpr std::size_t kHistoryRecordBudget = 600'000;

// A whole network with its fingerprint: undo keeps copies and compares fingerprints, so no edit
// has to describe itself.
struct HistoryEntry {
    model::Network network;
    std::string snapshot;
};

struct TabHistory {
    std::vector<HistoryEntry> past; // oldest first
    std::vector<HistoryEntry> future;
};

// The network as last recorded, and which tab it belongs to.
struct Baseline {
    std::string tabId;
    HistoryEntry entry;
};

// Drops the oldest entries beyond kHistoryLimit, and beyond `recordBudget` devices and cables.
void trimPast(std::vector<HistoryEntry>& past, std::size_t recordBudget);

// Records the change from the baseline to `current` as one step of `history`; a change of tab or
// a change that leaves the fingerprint alone only moves the baseline.
void recordChange(Baseline& baseline, TabHistory& history, const std::string& activeTabId,
                  HistoryEntry current);

} // namespace zyp::editor
