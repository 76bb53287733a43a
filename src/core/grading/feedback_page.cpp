#include "grading/feedback_page.h"

#include "model/ascii_text.h"

#include <set>

namespace zyp::grading {

namespace {

constexpr std::string_view kStyle =
    "body{font-family:Inter,Avenir,Helvetica,Arial,sans-serif;max-width:46rem;margin:2rem auto;"
    "padding:0 1rem;color:#0f172a;line-height:1.5}"
    "table{border-collapse:collapse;width:100%}th,td{text-align:left;padding:.35rem .5rem;"
    "border-bottom:1px solid #e2e8f0}td.punten{white-space:nowrap}"
    ".gehaald{color:#16a34a}.niet{color:#dc2626}"
    ".oorzaak{border-left:4px solid #f59e0b;background:#fffbeb;padding:.5rem .75rem;"
    "margin:.5rem 0}.melding{border-left:4px solid #dc2626;background:#fef2f2;"
    "padding:.5rem .75rem}";

std::string element(std::string_view tag, std::string_view text, std::string_view cssClass = {}) {
    std::string out = "<" + std::string(tag);
    if (!cssClass.empty())
        out += " class=\"" + std::string(cssClass) + "\"";
    return out + ">" + htmlEscaped(text) + "</" + std::string(tag) + ">";
}

std::string causeBlock(const Cause& cause) {
    std::string out = "<div class=\"oorzaak\">";
    if (!cause.device.empty())
        out += "<p><strong>Apparaat:</strong> " + htmlEscaped(cause.device) + "</p>";
    out += "<p><strong>Wat is er mis:</strong> " + htmlEscaped(cause.finding.text) + "</p>";
    if (!cause.finding.todo.empty())
        out += "<p><strong>Wat kun je doen:</strong> " + htmlEscaped(cause.finding.todo) + "</p>";
    if (!cause.articleTitle.empty())
        out += "<p><strong>Lees meer:</strong> Help, artikel \xE2\x80\x9C" +
               htmlEscaped(cause.articleTitle) + "\xE2\x80\x9D</p>";
    return out + "</div>\n";
}

// A hand-in's name as one file name in the feedback folder: no folder separators, no control
// characters, and short enough for the suffixes within the 255 bytes a file system allows, cut
// between two UTF-8 characters.
std::string pageFileBase(std::string_view name) {
    constexpr std::size_t kMostBytes = 200;
    std::string base;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        base += c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F ? '_' : c;
    }
    if (base.size() > kMostBytes) {
        std::size_t cut = kMostBytes;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.resize(cut);
    }
    if (base.empty() || base == "." || base == "..")
        base = "inlevering" + base;
    return base;
}

// The feedback sentence under its rule's heading, without the description it starts with.
std::string whatHappened(std::string_view description, std::string_view feedback) {
    const auto lead = std::string(description) + ": ";
    if (!feedback.starts_with(lead) || feedback.size() == lead.size())
        return std::string(feedback);
    auto rest = std::string(feedback.substr(lead.size()));
    if (rest.front() >= 'a' && rest.front() <= 'z')
        rest.front() = static_cast<char>(rest.front() - 'a' + 'A');
    return rest;
}

} // namespace

std::string htmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string feedbackPage(const RuleSet& rules, const FileGrade& file) {
    const auto title = rules.title.empty() ? std::string("Feedback") : rules.title;
    const auto maximum = maximumPoints(rules);
    std::string out = "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += element("title", "Feedback: " + title + " \xE2\x80\x93 " + file.file) + "\n";
    out += "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    out += element("h1", title) + "\n";
    out += "<p>Bestand: <strong>" + htmlEscaped(file.file) + "</strong><br>Punten: <strong>" +
           std::to_string(pointsOf(file)) + " van " + std::to_string(maximum) + "</strong></p>\n";
    if (!file.grade) {
        out +=
            element("p", "Dit bestand kon niet worden nagekeken. " + file.openMessage, "melding") +
            "\n</body>\n</html>\n";
        return out;
    }
    out += "<table>\n<tr><th>Regel</th><th>Punten</th><th></th></tr>\n";
    for (std::size_t i = 0; i < rules.rules.size(); ++i) {
        const auto& rule = rules.rules[i];
        const auto& result = file.grade->rules[i];
        out += "<tr><td>" + htmlEscaped(rule.description) + "</td><td class=\"punten\">" +
               std::to_string(result.points) + " van " + std::to_string(rule.points) + "</td>" +
               (result.passed ? "<td class=\"gehaald\">gehaald</td>"
                              : "<td class=\"niet\">niet gehaald</td>") +
               "</tr>\n";
    }
    out += "</table>\n";
    bool heading = false;
    for (std::size_t i = 0; i < rules.rules.size(); ++i) {
        const auto& result = file.grade->rules[i];
        if (result.passed)
            continue;
        if (!heading) {
            out += "<h2>Wat er nog niet goed gaat</h2>\n";
            heading = true;
        }
        out += element("h3", rules.rules[i].description) + "\n";
        out += element("p", whatHappened(rules.rules[i].description, result.feedback)) + "\n";
        for (const auto& cause : result.causes)
            out += causeBlock(cause);
    }
    if (!heading)
        out += "<p class=\"gehaald\">Alle regels gehaald. Goed gedaan!</p>\n";
    return out + "</body>\n</html>\n";
}

std::vector<std::string> feedbackFileNames(const std::vector<FileGrade>& files) {
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (const auto& file : files) {
        const auto base = pageFileBase(file.file);
        auto name = base + ".html";
        for (int n = 2; !taken.insert(model::asciiLower(name)).second; ++n)
            name = base + " (" + std::to_string(n) + ").html";
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace zyp::grading
