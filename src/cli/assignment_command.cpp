#include "cli/assignment_command.h"

#include "files/document_text.h"
#include "grading/assignment.h"
#include "grading/rules_parser.h"
#include "model/ascii_text.h"

#include <filesystem>

namespace zyp::cli {

namespace {

constexpr std::uintmax_t kMaxRulesBytes = std::uintmax_t{1} << 20;
constexpr std::uintmax_t kMaxInstructionBytes = 100'000;

struct MakeRequest {
    std::vector<std::string> positional;
    std::optional<std::string> output;
    std::optional<std::string> title;
    bool help = false;
};

constexpr std::string_view kMakeUsage =
    "Gebruik: zyp-check make-assignment START.zyp REGELS.toml INSTRUCTIES.txt -o opdracht.zyp "
    "[--titel TEKST]\n";

Failure usage(std::string problem) {
    return {kUsage, std::move(problem) + "\n" + std::string(kMakeUsage) +
                        "Meer uitleg: zyp-check --help\n"};
}

Outcome<MakeRequest> parseArguments(const std::vector<std::string>& args) {
    MakeRequest request;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "-o" || arg == "--titel") {
            if (i + 1 >= args.size())
                return usage("Bij " + arg + " hoort een waarde.");
            (arg == "-o" ? request.output : request.title) = args[++i];
        } else if (arg.starts_with("-") && arg.size() > 1) {
            return usage("Onbekende optie: " + arg);
        } else {
            request.positional.push_back(arg);
        }
    }
    if (request.help)
        return request;
    if (request.positional.size() != 3)
        return usage("Geef een startproject, een regelbestand en een bestand met instructies.");
    if (!request.output)
        return usage("Geef met -o het bestand waarin de opdracht komt.");
    if (!model::asciiLower(*request.output).ends_with(".zyp"))
        return usage("Het opdrachtbestand moet op .zyp eindigen: alleen die opent het programma.");
    return request;
}

Outcome<std::string> readSmallFile(const std::string& file, std::uintmax_t limit,
                                   std::string_view what, const CheckEnvironment& environment) {
    if (environment.fileSize) {
        const auto size = environment.fileSize(file);
        if (size && *size > limit)
            return usage("Het " + std::string(what) + " " + file + " is te groot (meer dan " +
                         std::to_string(limit / 1000) + " kB).");
    }
    auto text = environment.readFile(file);
    if (!text)
        return Failure{kCannotOpen, "Kon het " + std::string(what) + " niet lezen: " + file};
    return std::move(*text);
}

// The file's rules as `grade` reports a mistake in them.
Outcome<grading::RuleSet> parseRulesOf(const std::string& file, const std::string& text) {
    auto parsed = grading::parseRules(text);
    if (const auto* error = std::get_if<grading::RulesError>(&parsed))
        return usage(grading::rulesErrorText(file, *error));
    return std::get<grading::RuleSet>(std::move(parsed));
}

std::string titleOf(const MakeRequest& request, const grading::RuleSet& rules,
                    const std::string& instructions) {
    if (request.title && !model::trimWhiteSpace(*request.title).empty())
        return *request.title;
    if (!model::trimWhiteSpace(rules.title).empty())
        return rules.title;
    for (const auto& block : grading::instructionBlocks(instructions)) {
        if (block.type == help::BlockType::Heading)
            return block.text;
    }
    return std::filesystem::path(*request.output).stem().string();
}

CheckResult makeAssignment(const MakeRequest& request, const CheckEnvironment& environment) {
    const auto& startFile = request.positional[0];
    const auto& rulesFile = request.positional[1];
    const auto& instructionsFile = request.positional[2];
    const auto opened = openNetworkFile(startFile, environment);
    if (const auto* failure = std::get_if<Failure>(&opened))
        return fromFailure(*failure);
    const auto rulesText = readSmallFile(rulesFile, kMaxRulesBytes, "regelbestand", environment);
    if (const auto* failure = std::get_if<Failure>(&rulesText))
        return fromFailure(*failure);
    const auto rules = parseRulesOf(rulesFile, std::get<std::string>(rulesText));
    if (const auto* failure = std::get_if<Failure>(&rules))
        return fromFailure(*failure);
    const auto instructions =
        readSmallFile(instructionsFile, kMaxInstructionBytes, "instructiebestand", environment);
    if (const auto* failure = std::get_if<Failure>(&instructions))
        return fromFailure(*failure);

    const auto& start = std::get<files::OpenResult>(opened);
    const auto& ruleSet = std::get<grading::RuleSet>(rules);
    const auto* workspace = std::get_if<files::OpenedWorkspace>(&start);
    // A tab the rules name must be in the start, or every check would grade another network.
    if (ruleSet.tab) {
        const auto found = workspace && std::any_of(workspace->tabs.begin(), workspace->tabs.end(),
                                                    [&](const files::NamedNetwork& tab) {
                                                        return tab.name == *ruleSet.tab;
                                                    });
        if (!found)
            return fromFailure(Failure{kNoSuchDevice, "Het regelbestand noemt tabblad \"" +
                                                          *ruleSet.tab + "\", maar " + startFile +
                                                          " heeft geen tabblad met die naam."});
    }

    const auto& instructionText = std::get<std::string>(instructions);
    const auto title = titleOf(request, ruleSet, instructionText);
    auto members = workspace ? workspace->members : std::get<files::OpenedNetwork>(start).members;
    members[std::string(grading::kAssignmentMember)] =
        grading::assignmentMember(title, instructionText, std::get<std::string>(rulesText));
    if (const auto problem = grading::readAssignment(members).problem)
        return fromFailure(Failure{kUsage, "Kan de opdracht niet maken: " + *problem});
    const auto document =
        workspace ? files::writeWorkspaceDocument(workspace->tabs, members)
                  : files::writeTabDocument(std::get<files::OpenedNetwork>(start).network, members);
    auto sealed = files::encryptProjectText(document, environment.projectKey());
    if (!sealed.container)
        return fromFailure(Failure{kCannotOpen, sealed.error});
    const auto reason = environment.writeFile
                            ? environment.writeFile(*request.output, *sealed.container)
                            : std::optional<std::string>("kan hier geen bestanden schrijven");
    if (reason)
        return fromFailure(Failure{kCannotOpen, "Kon het opdrachtbestand niet schrijven: " +
                                                    *request.output + " (" + *reason + ")."});
    return {kRan,
            "Opdracht \"" + title + "\" geschreven naar " + *request.output + ": " +
                std::to_string(ruleSet.rules.size()) + " doelen, " +
                grading::pointsText(grading::maximumPoints(ruleSet)) + ".\n",
            ""};
}

} // namespace

bool isAssignmentCommand(const std::vector<std::string>& args) {
    return !args.empty() && args.front() == "make-assignment";
}

CheckResult runAssignmentCommand(const std::vector<std::string>& args,
                                 const CheckEnvironment& environment) {
    const auto parsed = parseArguments(args);
    if (const auto* failure = std::get_if<Failure>(&parsed))
        return fromFailure(*failure);
    const auto& request = std::get<MakeRequest>(parsed);
    if (request.help)
        return {kRan, kUsageText, ""};
    return makeAssignment(request, environment);
}

Outcome<grading::RuleSet> rulesOfAssignmentFile(const std::string& file,
                                                const CheckEnvironment& environment) {
    const auto opened = openNetworkFile(file, environment);
    if (const auto* failure = std::get_if<Failure>(&opened))
        return *failure;
    const auto& result = std::get<files::OpenResult>(opened);
    const auto* workspace = std::get_if<files::OpenedWorkspace>(&result);
    const auto read = grading::readAssignment(
        workspace ? workspace->members : std::get<files::OpenedNetwork>(result).members);
    if (read.problem)
        return Failure{kUsage, "De opdracht in " + file + " is beschadigd: " + *read.problem};
    if (!read.assignment)
        return Failure{kUsage, file + " bevat geen opdracht. Geef een regelbestand (.toml) of een "
                                      "opdracht die met make-assignment is gemaakt."};
    return read.assignment->rules;
}

} // namespace zyp::cli
