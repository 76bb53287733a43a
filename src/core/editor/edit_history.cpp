/*
 * Turns successive network states into undo steps. The baseline holds the latest state; when a
 * different one arrives for the same tab, the old baseline moves into the past, the future is
 * emptied and the past is trimmed from its oldest end.
 */
#include "editor/edit_history.h"

namespace zyp::editor {

namespace {

std::size_t recordsOf(const HistoryEntry& entry) {
    return entry.network.devices.size() + entry.network.cables.size();
}

} // namespace

void trimPast(std::vector<HistoryEntry>& past, std::size_t recordBudget) {
    std::size_t keep = 0;
    std::size_t records = 0;
    for (auto it = past.rbegin(); it != past.rend() && keep < kHistoryLimit; ++it) {
        // With a budget of 10 and entries of 6, 3 and 4 records, newest first, two are kept, since
        // the third would bring the sum to 13.
        if (keep > 0 && records + recordsOf(*it) > recordBudget)
            break;
        records += recordsOf(*it);
        ++keep;
    }
    past.erase(past.begin(), past.end() - static_cast<std::ptrdiff_t>(keep));
}

void recordChange(Baseline& baseline, TabHistory& history, const std::string& activeTabId,
                  HistoryEntry current) {
    if (baseline.tabId != activeTabId || baseline.entry.snapshot == current.snapshot) {
        baseline = {activeTabId, std::move(current)};
        return;
    }
    history.past.push_back(std::move(baseline.entry));
    history.future.clear();
    trimPast(history.past, kHistoryRecordBudget);
    baseline = {activeTabId, std::move(current)};
}

} // namespace zyp::editor
