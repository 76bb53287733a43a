#include "grading/class_grades.h"

#include "model/json_text.h"
#include "model/network_json.h"

#include <unordered_map>

namespace zyp::grading {

std::string comparisonKey(const model::Network& network) {
    model::Json devices = model::Json::array();
    for (auto device : network.devices) {
        device.x = 0;
        device.y = 0;
        devices.push_back(model::writeDevice(device));
    }
    model::Json cables = model::Json::array();
    for (auto cable : network.cables) {
        cable.waypoints.reset();
        cables.push_back(model::writeCable(cable));
    }
    return model::writeJsonText({{"devices", devices}, {"cables", cables}}, -1);
}

void markCopies(std::vector<FileGrade>& files) {
    std::unordered_map<std::string_view, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].networkKey.empty())
            byKey[files[i].networkKey].push_back(i);
    }
    for (const auto& [key, group] : byKey) {
        if (group.size() < 2)
            continue;
        for (const auto i : group) {
            for (const auto other : group) {
                if (other != i)
                    files[i].sameAs.push_back(files[other].file);
            }
        }
    }
}

std::string sameAsText(const FileGrade& file) {
    // A whole class that handed in the untouched start would otherwise fill every cell with
    // every other name.
    constexpr std::size_t kMostNamed = 10;
    std::string text;
    for (std::size_t i = 0; i < file.sameAs.size() && i < kMostNamed; ++i)
        text += (text.empty() ? "" : ", ") + file.sameAs[i];
    if (file.sameAs.size() > kMostNamed)
        text += " en " + std::to_string(file.sameAs.size() - kMostNamed) + " andere";
    return text;
}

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
        if (rule.feedback.empty())
            continue;
        if (!text.empty())
            text += " ";
        text += feedbackWithCause(rule);
    }
    return text;
}

std::string classSummary(const RuleSet& rules, const std::vector<FileGrade>& files) {
    const auto maximum = maximumPoints(rules);
    std::string out;
    if (!rules.title.empty())
        out += rules.title + "\n";
    out += std::to_string(files.size()) + (files.size() == 1 ? " bestand, " : " bestanden, ") +
           std::to_string(rules.rules.size()) +
           (rules.rules.size() == 1 ? " regel, " : " regels, ") + "maximaal " +
           std::to_string(maximum) + " punten\n\n";
    for (const auto& file : files) {
        out += file.file + ": " + std::to_string(pointsOf(file)) + " van " +
               std::to_string(maximum) + " punten\n";
        if (!file.sameAs.empty())
            out += "  Gelijk aan: " + sameAsText(file) + "\n";
        if (!file.grade) {
            out += "  " + file.openMessage + "\n";
            continue;
        }
        for (const auto& rule : file.grade->rules) {
            if (rule.feedback.empty())
                continue;
            out += "  - " + rule.feedback + "\n";
            if (const auto cause = causeSentence(rule.causes); !cause.empty())
                out += "    " + cause + "\n";
        }
    }
    return out;
}

} // namespace zyp::grading
