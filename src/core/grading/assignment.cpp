#include "grading/assignment.h"

#include "grading/rules_parser.h"
#include "model/ascii_text.h"

#include <cctype>

namespace zyp::grading {

namespace {

using model::Json;

// An assignment is read by a student on a panel 230 pixels wide; far more than these is no
// assignment but a file made to stall the window.
constexpr std::size_t kMostInstructionBytes = 100'000;
constexpr std::size_t kMostRulesBytes = std::size_t{1} << 20;
constexpr std::size_t kMostRules = 500;

std::string damaged(std::string_view why) {
    return std::string(why);
}

// A member that must be text; absent reads as empty.
bool textMember(const Json& object, std::string_view key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

std::string_view withoutCarriageReturn(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// The text after a bullet mark, or none.
std::optional<std::string_view> bulletItem(std::string_view line) {
    for (const std::string_view mark : {"- ", "* ", "\xE2\x80\xA2 "}) {
        if (line.starts_with(mark))
            return line.substr(mark.size());
    }
    return std::nullopt;
}

// The text after "12." or "12)", or none.
std::optional<std::string_view> numberedItem(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && digits < 4 &&
           std::isdigit(static_cast<unsigned char>(line[digits])))
        ++digits;
    if (digits == 0 || digits + 1 >= line.size() || (line[digits] != '.' && line[digits] != ')') ||
        line[digits + 1] != ' ')
        return std::nullopt;
    return line.substr(digits + 2);
}

} // namespace

AssignmentRead readAssignment(const Json& documentMembers) {
    AssignmentRead read;
    if (!documentMembers.is_object())
        return read;
    const auto it = documentMembers.find(kAssignmentMember);
    if (it == documentMembers.end())
        return read;
    const auto& member = *it;
    if (!member.is_object()) {
        read.problem = damaged("het is geen object met een titel, instructies en regels.");
        return read;
    }
    Assignment assignment;
    if (!textMember(member, "title", assignment.title) ||
        !textMember(member, "instructions", assignment.instructions) ||
        !textMember(member, "rules", assignment.rulesText)) {
        read.problem = damaged("de titel, de instructies en de regels moeten tekst zijn.");
        return read;
    }
    if (assignment.instructions.size() > kMostInstructionBytes ||
        assignment.rulesText.size() > kMostRulesBytes) {
        read.problem = damaged("de instructies of de regels zijn veel te lang.");
        return read;
    }
    auto parsed = parseRules(assignment.rulesText);
    if (const auto* error = std::get_if<RulesError>(&parsed)) {
        read.problem = damaged("fout in de regels, regel " + std::to_string(error->line) +
                               ", kolom " + std::to_string(error->column) + ": " + error->message);
        return read;
    }
    assignment.rules = std::get<RuleSet>(std::move(parsed));
    if (assignment.rules.rules.size() > kMostRules) {
        read.problem = damaged("er zijn meer dan " + std::to_string(kMostRules) + " regels.");
        return read;
    }
    if (model::trimWhiteSpace(assignment.title).empty())
        assignment.title = model::trimWhiteSpace(assignment.rules.title).empty()
                               ? std::string("Opdracht")
                               : assignment.rules.title;
    read.assignment = std::move(assignment);
    return read;
}

std::optional<std::string> assignmentProblem(const Json& documentMembers) {
    const auto problem = readAssignment(documentMembers).problem;
    if (!problem)
        return std::nullopt;
    return "De opdracht in dit bestand is beschadigd en wordt niet getoond: " + *problem +
           (problem->ends_with('.') ? "" : ".") + " Het netwerk is wel geopend.";
}

Json assignmentMember(std::string_view title, std::string_view instructions,
                      std::string_view rulesText) {
    Json member = Json::object();
    member["title"] = std::string(title);
    member["instructions"] = std::string(instructions);
    member["rules"] = std::string(rulesText);
    return member;
}

std::string pointsText(std::int64_t points) {
    return std::to_string(points) + (points == 1 ? " punt" : " punten");
}

std::string totalText(std::int64_t points, std::int64_t maximum) {
    return std::to_string(points) + " van " + pointsText(maximum);
}

std::string goalText(const Rule& rule) {
    return rule.hidden ? std::string(kHiddenGoal) : rule.description;
}

std::string goalFeedback(const Rule& rule, const RuleResult& result) {
    const auto prefix = rule.description + ": ";
    if (rule.description.empty() || !result.feedback.starts_with(prefix))
        return result.feedback;
    auto rest = result.feedback.substr(prefix.size());
    if (!rest.empty())
        rest.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(rest.front())));
    return rest;
}

std::vector<help::Block> instructionBlocks(std::string_view text) {
    std::vector<help::Block> blocks;
    // The block lines are added to, while it lasts: a paragraph or a list.
    help::Block* open = nullptr;
    const auto close = [&open] { open = nullptr; };
    const auto start = [&](help::BlockType type) {
        blocks.push_back({});
        blocks.back().type = type;
        open = &blocks.back();
    };
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto end = std::min(text.find('\n', from), text.size());
        const auto raw = withoutCarriageReturn(text.substr(from, end - from));
        from = end + 1;
        const auto line = model::trimWhiteSpace(raw);
        const bool indented = !raw.empty() && (raw.front() == ' ' || raw.front() == '\t');
        if (line.empty()) {
            close();
            continue;
        }
        if (line.starts_with('#')) {
            const auto marks = line.find_first_not_of('#');
            const auto title = marks == std::string_view::npos
                                   ? line.substr(0, 0)
                                   : model::trimWhiteSpace(line.substr(marks));
            close();
            if (!title.empty())
                blocks.push_back(help::heading(std::string(title)));
            continue;
        }
        const auto bullet = bulletItem(line);
        const auto numbered = bullet ? std::nullopt : numberedItem(line);
        if (bullet || numbered) {
            const auto type = bullet ? help::BlockType::Bullets : help::BlockType::Steps;
            if (!open || open->type != type)
                start(type);
            open->items.emplace_back(model::trimWhiteSpace(bullet ? *bullet : *numbered));
            continue;
        }
        // An indented line under a list item goes on with that item.
        if (open && indented && !open->items.empty()) {
            open->items.back() += " " + std::string(line);
            continue;
        }
        if (!open || open->type != help::BlockType::Paragraph)
            start(help::BlockType::Paragraph);
        if (!open->text.empty())
            open->text += ' ';
        open->text += line;
    }
    return blocks;
}

} // namespace zyp::grading
