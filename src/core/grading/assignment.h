#pragma once

#include "grading/grade_network.h"
#include "grading/rules.h"
#include "help/knowledge_base.h"
#include "model/json_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::grading {

// The project's own member that holds an assignment; beside it the document holds the start
// network or networks the teacher prepared.
inline constexpr std::string_view kAssignmentMember = "assignment";

// What a teacher hands out: the rules stay the TOML text they wrote, so the file keeps their
// comments and order, and parsed for checking.
struct Assignment {
    std::string title;
    std::string instructions;
    std::string rulesText;
    RuleSet rules;
};

// What a project's members hold: no assignment, one, or why the one it has cannot be used (in
// Dutch, starting in lower case).
struct AssignmentRead {
    std::optional<Assignment> assignment;
    std::optional<std::string> problem;
};
AssignmentRead readAssignment(const model::Json& documentMembers);
// The message the window shows on opening a project whose assignment cannot be used.
std::optional<std::string> assignmentProblem(const model::Json& documentMembers);

// The member's value as written; its rules text is not checked here.
model::Json assignmentMember(std::string_view title, std::string_view instructions,
                             std::string_view rulesText);

// The words a student sees.
inline constexpr std::string_view kHiddenGoal = "Verborgen controle";
std::string pointsText(std::int64_t points);                      // "1 punt", "3 punten"
std::string totalText(std::int64_t points, std::int64_t maximum); // "5 van 8 punten"
// What the student reads for a goal: its description, or the hidden line.
std::string goalText(const Rule& rule);
// The feedback of a failed goal under its description: the sentence without the description it
// starts with, from a capital.
std::string goalFeedback(const Rule& rule, const RuleResult& result);

// The instructions as blocks in the help articles' form: a line starting with "#" is a heading,
// lines starting with "-", "*" or "•" are a bulleted list, lines starting with "1." or "1)" a
// numbered one, and other lines up to a blank line are one paragraph.
std::vector<help::Block> instructionBlocks(std::string_view text);

} // namespace zyp::grading
