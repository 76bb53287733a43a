#include "cli/check_runner.h"
#include "editor/assignment_check.h"
#include "editor/manual_scheduler.h"
#include "files/document_text.h"
#include "files/open_project.h"
#include "grading/assignment.h"
#include "grading/rules_parser.h"
#include "model/json_text.h"
#include "model/whole_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace zyp::grading {
namespace {

using model::Json;

model::Network homeNetwork() {
    const auto path =
        std::filesystem::path(ZYP_TEST_SOURCE_DIR) / "scenarios/home-router/network.json";
    return files::readNetwork(*model::parseJsonText(model::readWholeFile(path).value()));
}

// Four goals over the home network: two it passes (4 points), one it fails (3), one hidden
// that it fails (1).
const std::string& homeRules() {
    static const std::string text =
        model::readWholeFile(std::filesystem::path(ZYP_TEST_SOURCE_DIR) /
                             "scenarios/home-router/assignment.toml")
            .value();
    return text;
}

Json membersWith(Json assignment) {
    Json members = Json::object();
    members["assignment"] = std::move(assignment);
    return members;
}

TEST(AssignmentMember, ReadsTitleInstructionsAndRulesWithHiddenGoals) {
    const auto read = readAssignment(
        membersWith(assignmentMember("Bouw het", "# Doel\nZie hieronder.", homeRules())));
    ASSERT_TRUE(read.assignment) << read.problem.value_or("");
    EXPECT_EQ(read.assignment->title, "Bouw het");
    EXPECT_EQ(read.assignment->rulesText, homeRules());
    const auto& rules = read.assignment->rules.rules;
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_FALSE(rules[2].hidden);
    EXPECT_TRUE(rules[3].hidden);
    EXPECT_EQ(goalText(rules[2]), "PC-3 bereikt de webserver");
    EXPECT_EQ(goalText(rules[3]), "Verborgen controle");
    EXPECT_EQ(rules[3].points, 1);
    // Without a title of its own the rules' title shows.
    EXPECT_EQ(
        readAssignment(membersWith(assignmentMember("  ", "", homeRules()))).assignment->title,
        "Thuisnetwerk");
    // No member: no assignment and nothing to say.
    const auto none = readAssignment(Json::object());
    EXPECT_FALSE(none.assignment);
    EXPECT_FALSE(none.problem);
}

TEST(AssignmentMember, DamagedMembersSayWhyInDutch) {
    struct Case {
        const char* name;
        Json member;
        std::string part;
    };
    auto wrongTitle = assignmentMember("", "", homeRules());
    wrongTitle["title"] = 7;
    auto huge = assignmentMember("t", std::string(200'000, 'x'), homeRules());
    std::string manyRules;
    for (int i = 0; i < 501; ++i)
        manyRules += "[[regel]]\nomschrijving = \"r\"\nconflicten = 0\n";
    const Case cases[] = {
        {"not an object", Json::array(), "geen object"},
        {"a number", 3, "geen object"},
        {"title not text", wrongTitle, "moeten tekst zijn"},
        {"broken TOML", assignmentMember("t", "", "[[regel]\nx = 1"), "regel 1, kolom"},
        {"a rule without check", assignmentMember("t", "", "[[regel]]\nomschrijving = \"a\"\n"),
         "fout in de regels, regel 1, kolom 1: Deze regel heeft geen controle"},
        {"hidden not a boolean",
         assignmentMember("t", "",
                          "[[regel]]\nomschrijving = \"a\"\nconflicten = 0\n"
                          "verborgen = \"ja\"\n"),
         "regel 4, kolom 13: \"verborgen\" moet true of false zijn, niet tekst"},
        {"instructions far too long", huge, "veel te lang"},
        {"too many rules", assignmentMember("t", "", manyRules), "meer dan 500 regels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto members = membersWith(c.member);
        const auto read = readAssignment(members);
        EXPECT_FALSE(read.assignment);
        ASSERT_TRUE(read.problem);
        EXPECT_NE(read.problem->find(c.part), std::string::npos) << *read.problem;
        const auto message = assignmentProblem(members).value();
        EXPECT_TRUE(message.starts_with("De opdracht in dit bestand is beschadigd")) << message;
        EXPECT_TRUE(message.ends_with("Het netwerk is wel geopend.")) << message;
    }
}

TEST(AssignmentMember, RoundTripsThroughTheDocumentUnchanged) {
    auto members = membersWith(assignmentMember("Opdracht", "Regel één\n- a\n", homeRules()));
    members["laterFeature"] = Json::parse(R"({"b": [1, 2.5, "é"], "a": null})");
    const std::vector<files::NamedNetwork> tabs{{"Start", homeNetwork()}, {"Leeg", {}}};
    const auto text = files::writeWorkspaceDocument(tabs, members);
    const auto opened = files::readDocumentText(text);
    const auto& workspace = std::get<files::OpenedWorkspace>(opened);
    EXPECT_EQ(workspace.members, members);
    EXPECT_EQ(files::writeWorkspaceDocument(workspace.tabs, workspace.members), text);

    const auto tabText = files::writeTabDocument(homeNetwork(), members);
    const auto network = std::get<files::OpenedNetwork>(files::readDocumentText(tabText));
    EXPECT_EQ(files::writeTabDocument(network.network, network.members), tabText);
    // A document without members is written as before.
    EXPECT_EQ(files::writeTabDocument({}), files::writeTabDocument({}, Json::object()));
    EXPECT_EQ(std::get<files::OpenedNetwork>(files::readDocumentText(files::writeTabDocument({})))
                  .members,
              Json::object());
}

TEST(AssignmentInstructions, BecomeHeadingsParagraphsAndLists) {
    const auto blocks = instructionBlocks("# Thuisnetwerk\r\n"
                                          "Bouw een netwerk\n"
                                          "voor het gezin.\n"
                                          "\n"
                                          "## Wat moet werken\n"
                                          "- een router\n"
                                          "* twee pc's die\n"
                                          "  doorlopen\n"
                                          "1. eerst kabels\n"
                                          "2) dan adressen\n"
                                          "12.5 is geen stap\n"
                                          "#\n");
    using help::BlockType;
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0].type, BlockType::Heading);
    EXPECT_EQ(blocks[0].text, "Thuisnetwerk");
    EXPECT_EQ(blocks[1].type, BlockType::Paragraph);
    EXPECT_EQ(blocks[1].text, "Bouw een netwerk voor het gezin.");
    EXPECT_EQ(blocks[2].text, "Wat moet werken");
    EXPECT_EQ(blocks[3].type, BlockType::Bullets);
    EXPECT_EQ(blocks[3].items, (std::vector<std::string>{"een router", "twee pc's die doorlopen"}));
    EXPECT_EQ(blocks[4].type, BlockType::Steps);
    EXPECT_EQ(blocks[4].items, (std::vector<std::string>{"eerst kabels", "dan adressen"}));
    EXPECT_EQ(blocks[5].type, BlockType::Paragraph);
    EXPECT_EQ(blocks[5].text, "12.5 is geen stap");
    EXPECT_TRUE(instructionBlocks("").empty());
    EXPECT_TRUE(instructionBlocks("\n\n  \n").empty());
}

TEST(AssignmentTexts, FeedbackUnderTheGoalDropsItsDescription) {
    Rule rule;
    rule.description = "PC-1 bereikt de router";
    RuleResult result;
    result.feedback =
        "PC-1 bereikt de router: de ping krijgt geen antwoord (zie 'Ping-meldingen').";
    EXPECT_EQ(goalFeedback(rule, result), "De ping krijgt geen antwoord (zie 'Ping-meldingen').");
    // A sentence that does not start with the description is shown whole.
    result.feedback = "Apparaat PC-9 niet gevonden.";
    EXPECT_EQ(goalFeedback(rule, result), result.feedback);
    rule.description.clear();
    EXPECT_EQ(goalFeedback(rule, result), result.feedback);
}

TEST(AssignmentTexts, CountPoints) {
    EXPECT_EQ(pointsText(1), "1 punt");
    EXPECT_EQ(pointsText(0), "0 punten");
    EXPECT_EQ(totalText(5, 8), "5 van 8 punten");
    EXPECT_EQ(totalText(1, 1), "1 van 1 punt");
}

TEST(AssignmentHelpLinks, AreTheArticlesTheFeedbackCites) {
    EXPECT_EQ(help::citedArticles("Ping: geen antwoord (zie 'Ping-meldingen' en 'DHCP-server')."),
              (std::vector<std::string>{help::citedArticles("'Ping-meldingen'").front(),
                                        help::citedArticles("'DHCP-server'").front()}));
    EXPECT_EQ(help::citedArticles("PC's 'Ping-meldingen' 'Ping-meldingen'").size(), 1u);
    EXPECT_TRUE(help::citedArticles("pc's en 'geen artikel'").empty());
    EXPECT_TRUE(help::citedArticles("'").empty());
}

class AssignmentCheckTest : public ::testing::Test {
protected:
    AssignmentCheckTest() {
        ws.replaceActiveNetwork(homeNetwork());
        assignment =
            readAssignment(membersWith(assignmentMember("t", "", homeRules()))).assignment.value();
    }
    editor::ManualScheduler clock;
    editor::Workspace ws{model::GlobalSettings{}, clock};
    Assignment assignment;
};

TEST_F(AssignmentCheckTest, GradesTheLiveNetworkLikeTheSavedFileAndChangesNothing) {
    const auto before = files::fingerprint(ws.live());
    const bool couldUndo = ws.canUndo();
    const auto generation = ws.networkGeneration();
    int notified = 0;
    ws.setChangeCallback([&notified](editor::ChangeSet) { ++notified; });

    const auto check = editor::checkAssignment(ws, assignment);

    EXPECT_EQ(notified, 0);
    EXPECT_EQ(files::fingerprint(ws.live()), before);
    EXPECT_EQ(ws.canUndo(), couldUndo);
    EXPECT_EQ(ws.networkGeneration(), generation);
    EXPECT_FALSE(editor::isOutdated(check, ws));
    EXPECT_EQ(check.grade.points, 4);
    EXPECT_EQ(check.grade.maximum, 8);
    ASSERT_EQ(check.grade.rules.size(), 4u);
    EXPECT_FALSE(check.grade.rules[2].passed);
    EXPECT_FALSE(check.grade.rules[2].feedback.empty());

    // The same network saved and opened again, as `zyp-check grade` reads it.
    const auto saved = files::readDocumentText(files::writeTabDocument(ws.live()));
    const auto graded =
        gradeNetwork(std::get<files::OpenedNetwork>(saved).network, assignment.rules, {});
    EXPECT_EQ(graded.points, check.grade.points);
    EXPECT_EQ(graded.rules, check.grade.rules);

    ws.togglePower(model::DeviceId(ws.live().devices.front().id));
    EXPECT_TRUE(editor::isOutdated(check, ws));
}

TEST_F(AssignmentCheckTest, GradesTheTabTheRulesName) {
    ws.renameTab(ws.activeTabId(), "Start");
    const auto startTab = ws.activeTabId();
    ws.newTab();
    assignment.rules.tab = "Start";
    auto check = editor::checkAssignment(ws, assignment);
    EXPECT_EQ(check.tabId, startTab);
    EXPECT_FALSE(check.namedTabMissing);
    EXPECT_EQ(check.grade.points, 4);
    // A tab renamed away: the active (empty) one is graded, and the student is told.
    ws.renameTab(startTab, "Anders");
    check = editor::checkAssignment(ws, assignment);
    EXPECT_EQ(check.tabId, ws.activeTabId());
    EXPECT_TRUE(check.namedTabMissing);
    EXPECT_EQ(check.grade.points, 2); // only "no conflicts" holds in an empty network
}

// zyp-check make-assignment and grade with the assignment, on files in memory.
class MakeAssignmentTest : public ::testing::Test {
protected:
    MakeAssignmentTest() {
        key.bytes.fill(9);
        environment.readFile = [this](const std::string& path) -> std::optional<std::string> {
            const auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional(it->second);
        };
        environment.projectKey = [this] { return &key; };
        environment.writeFile = [this](const std::string& path,
                                       const std::string& text) -> std::optional<std::string> {
            if (path.starts_with("alleen-lezen/"))
                return "geen schrijfrechten";
            files[path] = text;
            return std::nullopt;
        };
        environment.folderEntries =
            [this](const std::string& path) -> std::optional<std::vector<std::string>> {
            if (path != "klas")
                return std::nullopt;
            std::vector<std::string> names;
            for (const auto& [name, text] : files) {
                if (name.starts_with("klas/"))
                    names.push_back(name.substr(5));
            }
            return names;
        };
        files["start.json"] = files::writeWorkspaceDocument({{"Start", homeNetwork()}});
        files["regels.toml"] = std::string(homeRules());
        files["instructies.txt"] = "# Thuisnetwerk bouwen\nMaak alles werkend.\n";
    }
    cli::CheckResult run(std::vector<std::string> args) { return cli::runCheck(args, environment); }

    files::ProjectKey key;
    std::map<std::string, std::string> files;
    cli::CheckEnvironment environment;
};

TEST_F(MakeAssignmentTest, WritesTheStartWithTheAssignmentThatGradeReads) {
    const auto made = run({"make-assignment", "start.json", "regels.toml", "instructies.txt", "-o",
                           "klas/opdracht.zyp"});
    ASSERT_EQ(made.exitCode, cli::kRan) << made.err;
    EXPECT_EQ(made.out, "Opdracht \"Thuisnetwerk\" geschreven naar klas/opdracht.zyp: 4 doelen, "
                        "8 punten.\n");
    const auto opened = files::openProjectText("opdracht.zyp", files.at("klas/opdracht.zyp"), &key);
    const auto& workspace = std::get<files::OpenedWorkspace>(opened);
    ASSERT_EQ(workspace.tabs.size(), 1u);
    EXPECT_EQ(workspace.tabs[0].name, "Start");
    const auto read = readAssignment(workspace.members);
    ASSERT_TRUE(read.assignment);
    EXPECT_EQ(read.assignment->instructions, files.at("instructies.txt"));
    EXPECT_EQ(read.assignment->rulesText, homeRules());

    // A hand-in beside the assignment; the assignment itself is no hand-in.
    files["klas/anna.json"] = files::writeTabDocument(homeNetwork());
    const auto byAssignment = run({"grade", "klas/opdracht.zyp", "klas", "--json"});
    ASSERT_EQ(byAssignment.exitCode, cli::kRan) << byAssignment.err;
    const auto byRules = run({"grade", "regels.toml", "klas/anna.json", "--json"});
    const auto a = Json::parse(byAssignment.out);
    const auto b = Json::parse(byRules.out);
    ASSERT_EQ(a["bestanden"].size(), 1u);
    EXPECT_EQ(a["bestanden"][0]["bestand"], "anna.json");
    EXPECT_EQ(a["bestanden"][0]["punten"], 4);
    EXPECT_EQ(a["bestanden"][0]["regels"], b["bestanden"][0]["regels"]);

    // Named on its own, the assignment is graded like any file: the start as handed out.
    const auto itself = Json::parse(
        run({"grade", "klas/opdracht.zyp", "klas/opdracht.zyp", "--json"}).out)["bestanden"];
    ASSERT_EQ(itself.size(), 1u);
    EXPECT_EQ(itself[0]["punten"], 4);

    // --titel wins over the rules' title.
    ASSERT_EQ(run({"make-assignment", "start.json", "regels.toml", "instructies.txt", "-o", "b.zyp",
                   "--titel", "Eigen titel"})
                  .exitCode,
              cli::kRan);
    const auto titled = files::openProjectText("b.zyp", files.at("b.zyp"), &key);
    EXPECT_EQ(readAssignment(std::get<files::OpenedWorkspace>(titled).members).assignment->title,
              "Eigen titel");
}

// The student's loop: open the assignment, build on, check; the teacher grades the saved hand-in
// with the assignment and gets the same marks and the same words.
TEST_F(MakeAssignmentTest, StudentsCheckEqualsTheTeachersGrade) {
    ASSERT_EQ(run({"make-assignment", "start.json", "regels.toml", "instructies.txt", "-o",
                   "opdracht.zyp"})
                  .exitCode,
              cli::kRan);
    auto opened = files::openProjectText("opdracht.zyp", files.at("opdracht.zyp"), &key);
    auto& handedOut = std::get<files::OpenedWorkspace>(opened);
    editor::ManualScheduler clock;
    editor::Workspace ws{model::GlobalSettings{}, clock};
    ws.replaceAllTabs(std::move(handedOut.tabs));
    ws.setDocumentMembers(handedOut.members);
    const auto assignment = readAssignment(ws.documentMembers()).assignment.value();

    // Two states of the work: as handed out (PC-3 off), and with PC-3 switched on and booted.
    for (const bool pc3On : {false, true}) {
        SCOPED_TRACE(pc3On ? "PC-3 on" : "as handed out");
        if (pc3On) {
            ws.togglePower(model::DeviceId("d7")); // PC-3
            clock.advance(60'000);
        }
        const auto check = editor::checkAssignment(ws, assignment);
        files["klas/anna.json"] = files::writeTabDocument(ws.live(), ws.documentMembers());
        const auto graded = run({"grade", "opdracht.zyp", "klas/anna.json", "--json"});
        ASSERT_EQ(graded.exitCode, cli::kRan) << graded.err;
        const auto row = Json::parse(graded.out)["bestanden"][0];
        EXPECT_EQ(row["punten"], check.grade.points);
        ASSERT_EQ(row["regels"].size(), check.grade.rules.size());
        for (std::size_t i = 0; i < check.grade.rules.size(); ++i) {
            EXPECT_EQ(row["regels"][i]["gehaald"], check.grade.rules[i].passed) << i;
            EXPECT_EQ(row["regels"][i]["feedback"], check.grade.rules[i].feedback) << i;
        }
    }
}

TEST_F(MakeAssignmentTest, RefusesWhatWouldNotWork) {
    files["kapot.toml"] = "titel = \"x\"\n\n[[regel]]\nomschrijving = \"a\"\npunten = -1\n"
                          "conflicten = 0\n";
    files["tab.toml"] = "tabblad = \"Weg\"\n[[regel]]\nomschrijving = \"a\"\nconflicten = 0\n";
    files["klas/geen.zyp"] =
        files::encryptProjectText(files::writeTabDocument({}), &key).container.value();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string part;
    };
    const Case cases[] = {
        {"rules error with line and column",
         {"make-assignment", "start.json", "kapot.toml", "instructies.txt", "-o", "o.zyp"},
         cli::kUsage,
         "Fout in kapot.toml, regel 5, kolom 10: \"punten\" moet een geheel getal"},
        {"a tab the start lacks",
         {"make-assignment", "start.json", "tab.toml", "instructies.txt", "-o", "o.zyp"},
         cli::kNoSuchDevice,
         "tabblad \"Weg\""},
        {"output not .zyp",
         {"make-assignment", "start.json", "regels.toml", "instructies.txt", "-o", "o.json"},
         cli::kUsage,
         "moet op .zyp eindigen"},
        {"no output",
         {"make-assignment", "start.json", "regels.toml", "instructies.txt"},
         cli::kUsage,
         "Geef met -o"},
        {"cannot write",
         {"make-assignment", "start.json", "regels.toml", "instructies.txt", "-o",
          "alleen-lezen/o.zyp"},
         cli::kCannotOpen,
         "Kon het opdrachtbestand niet schrijven: alleen-lezen/o.zyp (geen schrijfrechten)."},
        {"missing instructions",
         {"make-assignment", "start.json", "regels.toml", "weg.txt", "-o", "o.zyp"},
         cli::kCannotOpen,
         "Kon het instructiebestand niet lezen"},
        {"grade with a project without assignment",
         {"grade", "klas/geen.zyp", "klas"},
         cli::kUsage,
         "bevat geen opdracht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_NE(result.err.find(c.part), std::string::npos) << result.err;
        EXPECT_FALSE(files.contains("o.zyp"));
    }
}

} // namespace
} // namespace zyp::grading
