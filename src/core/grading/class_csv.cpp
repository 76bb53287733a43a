#include "grading/class_csv.h"

namespace zyp::grading {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::string csvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += csvField(fields[i], separator);
    }
    return line + std::string(kLineEnd);
}

} // namespace

std::string csvField(std::string_view raw, char separator) {
    // A spreadsheet runs a cell that starts like a formula; file and device names come from
    // students, so such a cell gets a leading apostrophe and shows as the text it is.
    std::string text(raw);
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    // Both separators are quoted, so the file still splits right when opened with the other one.
    if (text.find_first_of(std::string(";,\"\r\n") + separator) == std::string::npos)
        return text;
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + "\"";
}

std::string classCsv(const RuleSet& rules, const std::vector<FileGrade>& files, char separator) {
    std::vector<std::string> header{"bestand", "punten", "maximum"};
    for (const auto& rule : rules.rules)
        header.push_back(rule.description);
    header.push_back("gelijk aan");
    header.push_back("feedback");

    std::string csv(kByteOrderMark);
    csv += csvLine(header, separator);
    const auto maximum = std::to_string(maximumPoints(rules));
    for (const auto& file : files) {
        std::vector<std::string> row{file.file, std::to_string(pointsOf(file)), maximum};
        for (std::size_t i = 0; i < rules.rules.size(); ++i)
            row.push_back(std::to_string(rulePointsOf(file, i)));
        row.push_back(sameAsText(file));
        row.push_back(feedbackOf(file));
        csv += csvLine(row, separator);
    }
    return csv;
}

} // namespace zyp::grading
