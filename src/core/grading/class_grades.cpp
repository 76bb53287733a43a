/*
 * Turns the graded hand-ins of a class into points and Dutch text. The small accessors treat a
 * file without a grade as 0 points with its open message as feedback, so their callers need not
 * check for a grade first. The summary builds on them and lists files and rules in the order
 * given.
 */
#include "grading/class_grades.h"

namespace zyp::grading {

std::int64_t pointsOf(const FileGrade& file) {
    return file.grade ? file.grade->points : 0;
}

// An index past the graded rules also gives 0 instead of reading out of bounds.
std::int64_t rulePointsOf(const FileGrade& file, std::size_t index) {
    if (!file.grade || index >= file.grade->rules.size())
        return 0;
    return file.grade->rules[index].points;
}

std::string feedbackOf(const FileGrade& file) {
    if (!file.grade)
        return file.openMessage;
    std::string text;
    for (const auto& rule : file.grade->rules) {
        // Passed rules carry no feedback; skipping them avoids stray blanks between sentences.
        if (rule.feedback.empty())
            continue;
        if (!text.empty())
            text += " ";
        text += rule.feedback;
    }
    return text;
}

std::string classSummary(const RuleSet& rules, const std::vector<FileGrade>& files) {
    const auto maximum = maximumPoints(rules);
    std::string out;
    if (!rules.title.empty())
        out += rules.title + "\n";
    // Only exactly 1 takes the singular; 0 reads "0 bestanden".
    out += std::to_string(files.size()) + (files.size() == 1 ? " bestand, " : " bestanden, ") +
           std::to_string(rules.rules.size()) +
           (rules.rules.size() == 1 ? " regel, " : " regels, ") + "maximaal " +
           std::to_string(maximum) + " punten\n\n";
    for (const auto& file : files) {
        out += file.file + ": " + std::to_string(pointsOf(file)) + " van " +
               std::to_string(maximum) + " punten\n";
        if (!file.grade) {
            out += "  " + file.openMessage + "\n";
            continue;
        }
        for (const auto& rule : file.grade->rules) {
            if (!rule.feedback.empty())
                out += "  - " + rule.feedback + "\n";
        }
    }
    return out;
}

} // namespace zyp::grading
