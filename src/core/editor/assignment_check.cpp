#include "editor/assignment_check.h"

namespace zyp::editor {

std::string assignmentTabId(const Workspace& workspace, const grading::RuleSet& rules) {
    if (rules.tab) {
        for (const auto& tab : workspace.tabs()) {
            if (tab.name == *rules.tab)
                return tab.id;
        }
    }
    return workspace.activeTabId();
}

AssignmentCheck checkAssignment(const Workspace& workspace, const grading::Assignment& assignment) {
    AssignmentCheck check;
    check.tabId = assignmentTabId(workspace, assignment.rules);
    check.namedTabMissing =
        assignment.rules.tab && check.tabId == workspace.activeTabId() &&
        (!workspace.tab(check.tabId) || workspace.tab(check.tabId)->name != *assignment.rules.tab);
    check.grade = grading::gradeNetwork(workspace.networkOf(check.tabId), assignment.rules,
                                        workspace.settings());
    check.networkGeneration = workspace.networkGeneration();
    return check;
}

bool isOutdated(const AssignmentCheck& check, const Workspace& workspace) {
    return workspace.networkGeneration() != check.networkGeneration;
}

} // namespace zyp::editor
