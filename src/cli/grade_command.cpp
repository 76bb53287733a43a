#include "cli/grade_command.h"

#include "cli/each_at_once.h"
#include "cli/network_file.h"
#include "grading/class_csv.h"
#include "grading/feedback_page.h"
#include "grading/rules_from_model.h"
#include "grading/rules_parser.h"
#include "grading/utf8_text.h"
#include "model/ascii_text.h"
#include "model/json_text.h"
#include "sim/ip_conflicts.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

namespace zyp::cli {

namespace {

using model::Json;

// What a teacher does about hand-ins that will not decrypt, as the README explains it.
constexpr std::string_view kOtherKeyHint =
    "Meestal is het gemaakt met een andere projectsleutel: geef alle computers van de school "
    "dezelfde sleutel (/etc/zyp-tool/project.key, zie de README, \"One project key for a whole "
    "school\") en laat de leerling het opnieuw opslaan.";

constexpr std::string_view kContainerStart = "ZYP-SECURE-1";

// A rules file is a few kilobytes; a much larger one is not meant as one.
constexpr std::uintmax_t kMaxRulesBytes = std::uintmax_t{1} << 20;

struct ClassRequest {
    std::string command;
    std::vector<std::string> positional;
    std::optional<std::string> csv;
    std::optional<std::string> feedback;
    std::optional<std::string> tab;
    std::optional<std::string> settingsFile;
    char separator = ';';
    bool json = false;
    bool help = false;
};

Failure usage(std::string problem) {
    return {kUsage, std::move(problem) +
                        "\nGebruik: zyp-check grade REGELS.toml BESTAND-OF-MAP... [--csv UIT.csv] "
                        "[--feedback MAP] [--json] [--sep ;|,]\n"
                        "         zyp-check rules-from MODEL.zyp [--tab NAAM]\n"
                        "Meer uitleg: zyp-check --help\n"};
}

Outcome<ClassRequest> parseArguments(const std::vector<std::string>& args) {
    ClassRequest request;
    request.command = args.front();
    const bool grading = request.command == "grade";
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "--json" && grading) {
            request.json = true;
        } else if (arg == "--csv" || arg == "--sep" || arg == "--tab" || arg == "--settings" ||
                   arg == "--feedback") {
            if (i + 1 >= args.size())
                return usage("Bij " + arg + " hoort een waarde.");
            const auto& value = args[++i];
            if (arg == "--settings") {
                request.settingsFile = value;
            } else if (arg == "--tab" && !grading) {
                request.tab = value;
            } else if (arg == "--csv" && grading) {
                request.csv = value;
            } else if (arg == "--feedback" && grading) {
                request.feedback = value;
            } else if (arg == "--sep" && grading) {
                if (value != ";" && value != ",")
                    return usage("--sep is ; of , (tussen aanhalingstekens: --sep \";\").");
                request.separator = value.front();
            } else {
                return usage(arg + " hoort niet bij " + request.command + ".");
            }
        } else if (arg.starts_with("--")) {
            return usage("Onbekende optie: " + arg);
        } else {
            request.positional.push_back(arg);
        }
    }
    if (request.help)
        return request;
    if (grading && request.positional.size() < 2)
        return usage("Geef een regelbestand en minstens één bestand of map.");
    if (!grading && request.positional.size() != 1)
        return usage("Geef één modelantwoord.");
    return request;
}

// Filters folder entries only, ignoring case, so "JAN.ZYP" counts. A file named on the command
// line is not held to these extensions.
bool isGradable(const std::string& name) {
    const auto lower = model::asciiLower(name);
    return lower.ends_with(".zyp") || lower.ends_with(".json");
}

// Why a path is not read, or none when it is a file to read (a missing one included: the read
// then says so).
std::optional<std::string> notReadable(FileKind kind) {
    switch (kind) {
    case FileKind::Fifo:
        return "het is geen gewoon bestand maar een FIFO (named pipe) en wordt niet gelezen.";
    case FileKind::Device:
        return "het is geen gewoon bestand maar een apparaatbestand en wordt niet gelezen.";
    case FileKind::Socket:
        return "het is geen gewoon bestand maar een socket en wordt niet gelezen.";
    case FileKind::DanglingLink:
        return "het is een symbolische koppeling naar een bestand dat niet bestaat.";
    case FileKind::LinkLoop:
        return "het is een symbolische koppeling die in een kring naar zichzelf terugwijst.";
    case FileKind::Folder:
        return "het is een map.";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> notReadable(const std::string& path,
                                       const CheckEnvironment& environment) {
    return environment.fileKind ? notReadable(environment.fileKind(path)) : std::nullopt;
}

// Every argument in turn: a file as it is, a folder as its .zyp and .json files sorted by name.
// Subfolders are left out: a class hands in one folder of files, and a teacher's own backups or
// the rules beside them should not become rows.
Outcome<std::vector<std::string>> filesToGrade(const std::vector<std::string>& arguments,
                                               const CheckEnvironment& environment,
                                               std::string& notes) {
    std::vector<std::string> files;
    for (const auto& argument : arguments) {
        const auto entries =
            environment.folderEntries ? environment.folderEntries(argument) : std::nullopt;
        if (!entries) {
            files.push_back(argument);
            continue;
        }
        std::vector<std::string> names;
        for (const auto& name : *entries) {
            if (isGradable(name))
                names.push_back(name);
        }
        std::stable_sort(names.begin(), names.end(), sim::plainNameLess);
        if (names.empty())
            notes +=
                "Geen .zyp- of .json-bestanden in de map " + grading::validUtf8(argument) + ".\n";
        for (const auto& name : names)
            files.push_back((std::filesystem::path(argument) / name).string());
    }
    if (files.empty())
        return Failure{kCannotOpen, notes + "Geen bestanden om na te kijken."};
    return files;
}

// A rules file is refused, before it is read, when it is not a regular file.
Outcome<grading::RuleSet> readRules(const std::string& file, const CheckEnvironment& environment) {
    const auto shown = grading::validUtf8(file);
    if (const auto note = notReadable(file, environment))
        return Failure{kCannotOpen, "Kon het regelbestand " + shown + " niet lezen: " + *note};
    if (environment.fileSize) {
        const auto size = environment.fileSize(file);
        if (size && *size > kMaxRulesBytes)
            return usage("Het regelbestand " + shown +
                         " is groter dan 1 MB; is dit wel een "
                         "regelbestand?");
    }
    const auto text = environment.readFile(file);
    if (!text)
        return Failure{kCannotOpen, "Kon het regelbestand niet lezen: " + shown};
    auto parsed = grading::parseRules(*text);
    if (const auto* error = std::get_if<grading::RulesError>(&parsed))
        return usage("Fout in " + shown + ", regel " + std::to_string(error->line) + ", kolom " +
                     std::to_string(error->column) + ": " + error->message);
    return std::get<grading::RuleSet>(std::move(parsed));
}

// The open message of a sealed project that could not be decrypted, with what usually causes it
// in a class: a file saved on a machine with another key.
std::string withKeyHint(const std::string& message, std::string_view text) {
    // The container's first line, perhaps after a byte-order mark or some white space.
    const bool sealed = text.substr(0, 16).find(kContainerStart) != std::string_view::npos;
    if (message != files::messages::kInvalidContainer || !sealed)
        return message;
    return message + " " + std::string(kOtherKeyHint);
}

// The environment with the project key asked for once, whichever thread first needs it: the
// key is prepared (and its notice given) only once, and only when a sealed hand-in is opened.
CheckEnvironment withKeyAskedOnce(const CheckEnvironment& environment) {
    struct Asked {
        std::once_flag once;
        const files::ProjectKey* key = nullptr;
    };
    auto shared = environment;
    if (!environment.projectKey)
        return shared;
    shared.projectKey = [asked = std::make_shared<Asked>(), ask = environment.projectKey]() {
        std::call_once(asked->once, [&] { asked->key = ask(); });
        return asked->key;
    };
    return shared;
}

// A file that cannot be opened gets its row with the program's message; the class goes on.
grading::FileGrade gradeFile(const std::string& file, const grading::RuleSet& rules,
                             const model::GlobalSettings& settings,
                             const CheckEnvironment& environment) {
    grading::FileGrade row;
    row.file = std::filesystem::path(file).filename().string();
    if (row.file.empty())
        row.file = file;
    row.file = grading::validUtf8(row.file);
    if (const auto note = notReadable(file, environment)) {
        row.openMessage = "Niet nagekeken: " + *note;
        return row;
    }
    const auto text = readNetworkText(file, environment);
    if (const auto* failure = std::get_if<Failure>(&text)) {
        row.openMessage = grading::validUtf8(failure->message);
        return row;
    }
    const auto opened = openNetworkText(file, std::get<std::string>(text), environment);
    if (const auto* failure = std::get_if<Failure>(&opened)) {
        row.openMessage =
            grading::validUtf8(withKeyHint(failure->message, std::get<std::string>(text)));
        return row;
    }
    // The tab only picks among a workspace's tabs: a hand-in of a single network is graded as is.
    const auto& result = std::get<files::OpenResult>(opened);
    const auto tab =
        std::holds_alternative<files::OpenedWorkspace>(result) ? rules.tab : std::nullopt;
    const auto network = networkOf(result, tab);
    if (const auto* failure = std::get_if<Failure>(&network)) {
        row.openMessage = failure->message;
        return row;
    }
    const auto& graded = std::get<model::Network>(network);
    row.networkKey = grading::comparisonKey(graded);
    row.grade = grading::gradeNetwork(graded, rules, settings);
    return row;
}

std::string classJson(const grading::RuleSet& rules, const std::vector<grading::FileGrade>& rows) {
    Json ruleList = Json::array();
    for (const auto& rule : rules.rules)
        ruleList.push_back({{"omschrijving", rule.description}, {"punten", rule.points}});
    Json files = Json::array();
    for (const auto& row : rows) {
        Json results = Json::array();
        for (std::size_t i = 0; i < rules.rules.size(); ++i) {
            const auto* result = row.grade ? &row.grade->rules[i] : nullptr;
            Json causes = Json::array();
            if (result) {
                for (const auto& cause : result->causes)
                    causes.push_back({{"code", cause.finding.code},
                                      {"apparaat", cause.device},
                                      {"tekst", cause.finding.text},
                                      {"actie", cause.finding.todo},
                                      {"artikel", cause.articleTitle}});
            }
            results.push_back({{"punten", grading::rulePointsOf(row, i)},
                               {"gehaald", result && result->passed},
                               {"feedback", result ? result->feedback : ""},
                               {"oorzaken", causes}});
        }
        files.push_back({{"bestand", row.file},
                         {"geopend", row.grade.has_value()},
                         {"punten", grading::pointsOf(row)},
                         {"maximum", grading::maximumPoints(rules)},
                         {"regels", results},
                         {"gelijk_aan", row.sameAs},
                         {"feedback", grading::feedbackOf(row)}});
    }
    return model::writeJsonText({{"titel", rules.title},
                                 {"maximum", grading::maximumPoints(rules)},
                                 {"regels", ruleList},
                                 {"bestanden", files}},
                                2) +
           "\n";
}

// One page per hand-in in `folder`, each written beside and renamed like the CSV; the message of
// the first in class order that fails.
std::optional<std::string> writeFeedback(const std::string& folder, const grading::RuleSet& rules,
                                         const std::vector<grading::FileGrade>& rows,
                                         const CheckEnvironment& environment) {
    const auto shown = grading::validUtf8(folder);
    if (!environment.makeFolder || !environment.writeFile)
        return "Kon de feedbackmap niet maken: " + shown;
    if (const auto reason = environment.makeFolder(folder))
        return "Kon de feedbackmap niet maken: " + shown + " (" + *reason + ").";
    const auto names = grading::feedbackFileNames(rows);
    std::vector<std::pair<std::string, std::string>> pages(rows.size());
    forEachAtOnce(rows.size(), environment.workers, [&](std::size_t i) {
        pages[i] = {(std::filesystem::path(folder) / names[i]).string(),
                    grading::feedbackPage(rules, rows[i])};
    });
    std::vector<std::optional<std::string>> reasons;
    if (environment.writeFiles) {
        reasons = environment.writeFiles(pages);
    } else {
        for (const auto& [path, page] : pages)
            reasons.push_back(environment.writeFile(path, page));
    }
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        if (reasons[i])
            return "Kon het feedbackbestand niet schrijven: " + grading::validUtf8(pages[i].first) +
                   " (" + *reasons[i] + "). Een eerder bestand met die naam is niet veranderd.";
    }
    return std::nullopt;
}

CheckResult grade(const ClassRequest& request, const model::GlobalSettings& settings,
                  const CheckEnvironment& environment) {
    const auto rules = readRules(request.positional.front(), environment);
    if (const auto* failure = std::get_if<Failure>(&rules))
        return fromFailure(*failure);
    const auto& ruleSet = std::get<grading::RuleSet>(rules);
    std::string notes;
    const auto files = filesToGrade({request.positional.begin() + 1, request.positional.end()},
                                    environment, notes);
    if (const auto* failure = std::get_if<Failure>(&files))
        return fromFailure(*failure);

    const auto& paths = std::get<std::vector<std::string>>(files);
    const auto shared = withKeyAskedOnce(environment);
    std::vector<grading::FileGrade> rows(paths.size());
    forEachAtOnce(paths.size(), environment.workers,
                  [&](std::size_t i) { rows[i] = gradeFile(paths[i], ruleSet, settings, shared); });
    grading::markCopies(rows);

    // The gradebook first, as it matters most; a failed write of one does not keep the other from
    // being tried, and both reasons are given.
    CheckResult result{kRan, "", notes};
    std::string failures;
    if (request.csv) {
        const auto csv = grading::classCsv(ruleSet, rows, request.separator);
        if (*request.csv == "-") {
            result.out = csv;
        } else {
            const auto reason =
                environment.writeFile
                    ? environment.writeFile(*request.csv, csv)
                    : std::optional<std::string>("kan hier geen bestanden schrijven");
            if (reason)
                failures +=
                    "Kon het CSV-bestand niet schrijven: " + grading::validUtf8(*request.csv) +
                    " (" + *reason + "). Een eerder bestand met die naam is niet veranderd.\n";
        }
    }
    if (request.feedback) {
        if (const auto failure = writeFeedback(*request.feedback, ruleSet, rows, environment))
            failures += *failure + "\n";
    }
    if (!failures.empty())
        return {kCannotOpen, "", notes + failures};
    if (request.csv && *request.csv == "-")
        return result;
    if (request.json) {
        result.out = classJson(ruleSet, rows);
        return result;
    }
    result.out = grading::classSummary(ruleSet, rows);
    if (request.feedback)
        result.out +=
            "\nDe feedback per bestand staat in " + grading::validUtf8(*request.feedback) + ".\n";
    if (request.csv)
        result.out += "\nDe tabel staat in " + grading::validUtf8(*request.csv) + ".\n";
    return result;
}

// Returns the rules text on standard output and leaves saving it to the caller. The requested tab
// is used to pick the network and is also handed to rulesFromModel.
CheckResult rulesFrom(const ClassRequest& request, const model::GlobalSettings& settings,
                      const CheckEnvironment& environment) {
    const auto& file = request.positional.front();
    const auto opened = openNetworkFile(file, environment);
    if (const auto* failure = std::get_if<Failure>(&opened))
        return fromFailure(*failure);
    const auto network = networkOf(std::get<files::OpenResult>(opened), request.tab);
    // The kUsage message from networkOf is bare, so usage() adds the command help. Other failures,
    // such as an unknown tab with kNoSuchDevice, pass unchanged.
    if (const auto* failure = std::get_if<Failure>(&network))
        return fromFailure(failure->exitCode == kUsage ? usage(failure->message) : *failure);
    // The title is the file name without folder and extension: "les/model.zyp" gives "model".
    const auto title = std::filesystem::path(file).stem().string();
    return {
        kRan,
        grading::rulesFromModel(std::get<model::Network>(network), settings, title, request.tab),
        ""};
}

} // namespace

bool isClassCommand(const std::vector<std::string>& args) {
    return !args.empty() && (args.front() == "grade" || args.front() == "rules-from");
}

CheckResult runClassCommand(const std::vector<std::string>& args,
                            const CheckEnvironment& environment) {
    const auto parsed = parseArguments(args);
    if (const auto* failure = std::get_if<Failure>(&parsed))
        return fromFailure(*failure);
    const auto& request = std::get<ClassRequest>(parsed);
    // Answered before the settings are loaded, so help still works when --settings names an
    // unreadable file.
    if (request.help)
        return {kRan, kUsageText, ""};
    const auto settings = settingsFrom(request.settingsFile, environment);
    if (const auto* failure = std::get_if<Failure>(&settings))
        return fromFailure(*failure);
    const auto& options = std::get<model::GlobalSettings>(settings);
    // Anything other than "grade" is handled as rules-from, so callers must ask isClassCommand
    // first.
    return request.command == "grade" ? grade(request, options, environment)
                                      : rulesFrom(request, options, environment);
}

} // namespace zyp::cli
