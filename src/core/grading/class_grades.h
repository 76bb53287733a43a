#pragma once

#include "grading/grade_network.h"
#include "grading/rules.h"
#include "model/network.h"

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
    std::string networkKey;          // see comparisonKey; empty when nothing was opened
    std::vector<std::string> sameAs; // the other files whose networks are the same
};

// What two hand-ins must share to count as the same network: every device with its settings and
// every cable, in their order, but not where the devices stand or how a cable was laid by hand.
std::string comparisonKey(const model::Network& network);
// Fills `sameAs` of every file whose key another file shares, naming the others in list order.
void markCopies(std::vector<FileGrade>& files);
// The other files joined for a table cell: "anna.zyp, bram.zyp"; past ten names the rest are
// counted ("... en 489 andere").
std::string sameAsText(const FileGrade& file);

std::int64_t pointsOf(const FileGrade& file);
// The points of rule `index`; 0 for a file that could not be opened.
std::int64_t rulePointsOf(const FileGrade& file, std::size_t index);
// The sentences of the failed rules joined by a blank, or the open message.
std::string feedbackOf(const FileGrade& file);

// For the terminal: a heading, then per file a summary line with the feedback below it.
std::string classSummary(const RuleSet& rules, const std::vector<FileGrade>& files);

} // namespace zyp::grading
