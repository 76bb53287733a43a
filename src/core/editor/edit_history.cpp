#include "editor/edit_history.h"

#include "files/document_text.h"

namespace zyp::editor {

HistoryEntry entryOf(model::Network network) {
    auto snapshot = files::fingerprint(network);
    return {std::move(network), std::move(snapshot)};
}

void recordChange(Baseline& baseline, TabHistory& history, const std::string& activeTabId,
                  HistoryEntry current) {
    if (baseline.tabId != activeTabId || baseline.entry.snapshot == current.snapshot) {
        baseline = {activeTabId, std::move(current)};
        return;
    }
    history.past.push_back(std::move(baseline.entry));
    if (history.past.size() > kHistoryLimit)
        history.past.erase(history.past.begin());
    history.future.clear();
    baseline = {activeTabId, std::move(current)};
}

} // namespace zyp::editor
