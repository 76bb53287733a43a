#pragma once

#include "grading/grade_network.h"
#include "grading/rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyp::grading {

// One hand-in: graded, or the program's message when it could not be opened.
struct FileGrade {
    std::string file;
    std::optional<NetworkGrade> grade;
    std::string openMessage;
};

std::int64_t pointsOf(const FileGrade& file);
// The points of rule `index`; 0 for a file that could not be opened.
std::int64_t rulePointsOf(const FileGrade& file, std::size_t index);
// The sentences of the failed rules joined by a blank, or the open message.
std::string feedbackOf(const FileGrade& file);

// For the terminal: a heading, then per file a summary line with the feedback below it.
std::string classSummary(const RuleSet& rules, const std::vector<FileGrade>& files);

} // namespace zyp::grading
