#pragma once

#include "editor/workspace.h"
#include "grading/assignment.h"
#include "grading/grade_network.h"

#include <cstdint>
#include <string>

namespace zyp::editor {

// "Controleer mijn werk": the student's networks graded as they are now, by the same rules and
// engine as `zyp-check grade` grades the saved file.
struct AssignmentCheck {
    std::string tabId;            // the tab graded
    bool namedTabMissing = false; // the rules name a tab that is not open: the active one was
    grading::NetworkGrade grade;
    std::uint64_t networkGeneration = 0; // of the workspace when checked
};

// The tab whose name the rules give, else the active one.
std::string assignmentTabId(const Workspace& workspace, const grading::RuleSet& rules);

// Reads the workspace and changes nothing in it: no edit, no undo step, no notification.
AssignmentCheck checkAssignment(const Workspace& workspace, const grading::Assignment& assignment);

// Whether the network has changed since the check, so its result no longer holds.
bool isOutdated(const AssignmentCheck& check, const Workspace& workspace);

} // namespace zyp::editor
