#include "editor/edit_history.h"

namespace zyp::editor {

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
