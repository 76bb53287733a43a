#include "cli/check_runner.h"
#include "cli/network_file.h"
#include "files/document_text.h"
#include "files/open_project.h"
#include "model/json_text.h"
#include "model/whole_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace zyp::cli {
namespace {

// A missing scenario makes value() throw, so the test stops at once instead of grading an empty
// text.
std::string homeNetworkText() {
    return model::readWholeFile(std::filesystem::path(ZYP_TEST_SOURCE_DIR) /
                                "scenarios/home-router/network.json")
        .value();
}

// The first rule is worth 2 points; the second names no points and counts for 1. That is where the
// maximum of 3 in the tests below comes from.
constexpr const char* kRules = R"(titel = "Thuisnetwerk"

[[regel]]
omschrijving = "PC-1 bereikt de webserver"
punten = 2
ping = ["PC-1", "192.168.1.50"]
verwacht = "ok"

[[regel]]
omschrijving = "PC-2 krijgt een adres via DHCP"
dhcp = "PC-2"
)";

class GradeCommandTest : public ::testing::Test {
protected:
    GradeCommandTest() {
        key.bytes.fill(42);
        environment.readFile = [this](const std::string& path) -> std::optional<std::string> {
            reads.insert(path);
            const auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        environment.projectKey = [this]() -> const files::ProjectKey* { return &key; };
        environment.fileSize = [this](const std::string& path) -> std::optional<std::uintmax_t> {
            if (const auto it = sizes.find(path); it != sizes.end())
                return it->second;
            const auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional(it->second.size());
        };
        environment.folderEntries =
            [this](const std::string& path) -> std::optional<std::vector<std::string>> {
            const auto it = folders.find(path);
            return it == folders.end() ? std::nullopt : std::optional(it->second);
        };
        environment.writeFile = [this](const std::string& path,
                                       const std::string& content) -> std::optional<std::string> {
            if (path.starts_with("/alleen-lezen/"))
                return "geen toestemming";
            written[path] = content;
            return std::nullopt;
        };
        environment.makeFolder = [](const std::string&) -> std::optional<std::string> {
            return std::nullopt;
        };
    }

    // value() throws if the encryption gives no container, so a test does not go on with an empty
    // hand-in.
    std::string sealed(const std::string& text) {
        return files::encryptProjectText(text, &key).container.value();
    }

    CheckResult run(std::vector<std::string> args) { return runCheck(args, environment); }

    files::ProjectKey key;
    std::map<std::string, std::string> files;
    std::map<std::string, std::uintmax_t> sizes;
    std::map<std::string, std::vector<std::string>> folders;
    // Path to content; a second write to the same path replaces the first.
    std::map<std::string, std::string> written;
    std::set<std::string> reads;
    CheckEnvironment environment;
};

// One bad hand-in never stops the class: every file gets its row, in name order, and the files
// that cannot be opened get 0 points and the program's own message.
TEST_F(GradeCommandTest, AFolderWithFilesThatCannotBeOpened) {
    files["regels.toml"] = kRules;
    files["klas/bram.zyp"] = sealed(homeNetworkText());
    files["klas/Anna.json"] = homeNetworkText();
    files["klas/kapot.zyp"] = "ZYP-tool\nniet echt";
    files["klas/leeg.json"] = R"({"naam": "geen netwerk"})";
    files["klas/notities.txt"] = "niet nakijken";
    sizes["klas/groot.zyp"] = std::uintmax_t{100} << 20;
    folders["klas"] = {"kapot.zyp", "notities.txt", "groot.zyp", "bram.zyp",
                       "leeg.json", "Anna.json",    "weg.zyp"};

    const auto result = run({"grade", "regels.toml", "klas", "--csv", "uit.csv"});
    EXPECT_EQ(result.exitCode, kRan) << result.err;
    EXPECT_EQ(written["uit.csv"],
              "\xEF\xBB\xBF"
              "bestand;punten;maximum;PC-1 bereikt de webserver;PC-2 krijgt een adres via "
              "DHCP;gelijk aan;feedback\r\n"
              "Anna.json;3;3;2;1;bram.zyp;\r\n"
              "bram.zyp;3;3;2;1;Anna.json;\r\n"
              "groot.zyp;0;3;0;0;;" +
                  std::string(kTooLargeMessage) + "\r\n" + "kapot.zyp;0;3;0;0;;\"" +
                  std::string(files::messages::kInvalidContainer) + "\"\r\n" +
                  "leeg.json;0;3;0;0;;" + std::string(files::messages::kNoNetwork) + "\r\n" +
                  "weg.zyp;0;3;0;0;;Kon het bestand niet lezen: klas/weg.zyp\r\n");
    // The large file is refused by its size, before anything of it is read.
    EXPECT_FALSE(reads.contains("klas/groot.zyp"));
    EXPECT_FALSE(reads.contains("klas/notities.txt"));
    EXPECT_NE(result.out.find("Anna.json: 3 van 3 punten\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("De tabel staat in uit.csv."), std::string::npos) << result.out;
}

TEST_F(GradeCommandTest, OutputsForTheTerminalScriptsAndAPipe) {
    files["regels.toml"] = kRules;
    auto network = files::readNetwork(*model::parseJsonText(homeNetworkText()));
    network.devices[4].config.ipMode = "static"; // PC-2, without an address
    files["b.json"] = files::writeTabDocument(network);

    EXPECT_EQ(run({"grade", "regels.toml", "b.json"}).out,
              "Thuisnetwerk\n"
              "1 bestand, 2 regels, maximaal 3 punten\n\n"
              "b.json: 2 van 3 punten\n"
              "  - PC-2 krijgt een adres via DHCP: PC-2 heeft geen adres van een DHCP-server, de "
              "IP-tabel zegt \"Statisch\" (zie 'PC' en 'DHCP-server').\n");

    const auto piped = run({"grade", "regels.toml", "b.json", "--csv", "-", "--sep", ","});
    EXPECT_TRUE(piped.out.starts_with("\xEF\xBB\xBF"
                                      "bestand,punten,maximum,PC-1 "));
    EXPECT_NE(piped.out.find("\r\nb.json,2,3,2,0,,\"PC-2 krijgt"), std::string::npos) << piped.out;

    const auto json = model::parseJsonText(run({"grade", "regels.toml", "b.json", "--json"}).out);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["maximum"], 3);
    EXPECT_EQ((*json)["bestanden"][0]["punten"], 2);
    EXPECT_EQ((*json)["bestanden"][0]["regels"][1]["gehaald"], false);
}

// Mistakes in the arguments or inside the rules file give kUsage; a file that cannot be read or
// written, or a folder with nothing to grade, gives kCannotOpen.
TEST_F(GradeCommandTest, UsageAndRulesErrors) {
    files["regels.toml"] = kRules;
    files["fout.toml"] = "titel = \"x\"\n\n[[regel]]\nomschrijving = \"a\"\nping = [\"PC-1\"]\n"
                         "verwacht = \"ok\"\n";
    files["n.json"] = homeNetworkText();
    std::string noise(5000, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Noise must
    // lead to an ordinary message with a line number, as a typing error does.
    std::mt19937 generator(3);
    for (auto& c : noise)
        c = static_cast<char>(generator());
    files["ruis.toml"] = noise;
    sizes["enorm.toml"] = std::uintmax_t{5} << 20;
    // The only file in this folder is not a hand-in, so after filtering there is nothing left to
    // grade.
    folders["lege-map"] = {"lees-mij.txt"};

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // Part of the error text. An empty text is found in any string, so for --help only the
        // exit code counts.
        std::string says;
    };
    // Options belong to a command: --tab is refused by grade and --json by rules-from, though each
    // is accepted by the other command.
    const Case cases[] = {
        {{"grade", "regels.toml"}, kUsage, "Geef een regelbestand en minstens één bestand"},
        {{"grade", "fout.toml", "n.json"}, kUsage, "Fout in fout.toml, regel 5, kolom 8: "},
        {{"grade", "ruis.toml", "n.json"}, kUsage, "Fout in ruis.toml, regel "},
        {{"grade", "enorm.toml", "n.json"}, kUsage, "groter dan 1 MB"},
        {{"grade", "weg.toml", "n.json"}, kCannotOpen, "Kon het regelbestand niet lezen: weg.toml"},
        {{"grade", "regels.toml", "n.json", "--sep", ":"}, kUsage, "--sep is ; of ,"},
        {{"grade", "regels.toml", "n.json", "--tab", "x"}, kUsage, "--tab hoort niet bij grade"},
        {{"grade", "regels.toml", "n.json", "--csv"}, kUsage, "Bij --csv hoort een waarde"},
        {{"grade", "regels.toml", "lege-map"}, kCannotOpen, "Geen bestanden om na te kijken"},
        {{"grade", "regels.toml", "n.json", "--csv", "/alleen-lezen/uit.csv"},
         kCannotOpen,
         "Kon het CSV-bestand niet schrijven"},
        {{"rules-from"}, kUsage, "Geef één modelantwoord"},
        {{"rules-from", "n.json", "--json"}, kUsage, "Onbekende optie: --json"},
        {{"rules-from", "n.json", "--tab", "Klas"}, kUsage, "geen werkmap met tabbladen"},
        {{"rules-from", "weg.json"}, kCannotOpen, "Kon het bestand niet lezen"},
        {{"grade", "--help"}, kRan, ""},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_NE(result.err.find(c.says), std::string::npos)
            << ::testing::PrintToString(c.args) << result.err;
        // Wrong use also has to point to the help text. A file that cannot be opened is not wrong
        // use, so nothing is asked of those messages.
        if (c.exitCode == kUsage) {
            EXPECT_NE(result.err.find("zyp-check --help"), std::string::npos) << result.err;
        }
    }
}

// A file without end on the command line is refused after the limit instead of read forever.
TEST(ReadFileUpTo, StopsAtTheLimit) {
    // This device never reaches an end and has no useful size to ask for beforehand, so the limit
    // has to be kept while reading.
    EXPECT_EQ(readFileUpTo("/dev/zero", 3u << 20), std::nullopt);
    const auto path =
        std::filesystem::path(ZYP_TEST_SOURCE_DIR) / "scenarios/home-router/network.json";
    const auto size = std::filesystem::file_size(path);
    // The limit is inclusive: a file of exactly that size is read in full, and one byte less
    // refuses it instead of returning a shortened text.
    EXPECT_EQ(readFileUpTo(path.string(), size), model::readWholeFile(path));
    EXPECT_EQ(readFileUpTo(path.string(), size - 1), std::nullopt);
    EXPECT_EQ(readFileUpTo("/geen/bestand", size), std::nullopt);
}

// The rules made from a model answer are all passed by that model, and read back by the grader.
TEST_F(GradeCommandTest, RulesFromAModelGiveTheModelFullMarks) {
    auto other = files::readNetwork(*model::parseJsonText(homeNetworkText()));
    other.devices.resize(3);
    const std::vector<files::NamedNetwork> tabs{
        {"Schets", other},
        {"Netwerk 1", files::readNetwork(*model::parseJsonText(homeNetworkText()))}};
    files["model.zyp"] = sealed(files::writeWorkspaceDocument(tabs));

    const auto made = run({"rules-from", "model.zyp", "--tab", "Netwerk 1"});
    ASSERT_EQ(made.exitCode, kRan) << made.err;
    EXPECT_NE(made.out.find("titel = \"model\"\ntabblad = \"Netwerk 1\"\n"), std::string::npos);
    EXPECT_NE(made.out.find("# PC-3 heeft in het model geen IP-adres"), std::string::npos);
    // Devices are named by label, never by the address DHCP gave them in the model.
    EXPECT_NE(made.out.find("ping = [\"PC-3\", \"PC-1\"]\nverwacht = \"fout\"\nreden = "),
              std::string::npos);
    EXPECT_EQ(made.out.find("192.168.1.10"), std::string::npos) << made.out;
    EXPECT_NE(made.out.find("browse = [\"PC-2\", \"internet\"]\nverwacht = \"ok\"\n"),
              std::string::npos);
    EXPECT_NE(made.out.find("naam = [\"PC-1\", \"school.test\"]\nverwacht = \"ok\"\n"
                            "wijst_naar = \"Webserver-1\"\n"),
              std::string::npos);
    EXPECT_NE(made.out.find("browse = [\"PC-1\", \"school.test\"]\nverwacht = \"ok\"\n"
                            "pagina = \"webpage\""),
              std::string::npos);
    EXPECT_NE(made.out.find("dhcp = \"Router-1\""), std::string::npos);
    EXPECT_NE(made.out.find("conflicten = 0"), std::string::npos);
    files["regels.toml"] = made.out;

    const auto graded = run({"grade", "regels.toml", "model.zyp", "--json"});
    ASSERT_EQ(graded.exitCode, kRan) << graded.err;
    const auto json = *model::parseJsonText(graded.out);
    // Four PCs and servers each pinging the three with an address but itself, two PCs on the
    // internet, two PCs finding the one name, three PCs opening it, three DHCP clients and no
    // conflicts.
    EXPECT_EQ(json["maximum"], 9 + 2 + 2 + 3 + 3 + 1);
    EXPECT_EQ(json["bestanden"][0]["punten"], json["maximum"]) << graded.out;

    // The tab picks among a workspace's tabs; a hand-in of one network is graded as it is.
    files["los.json"] = homeNetworkText();
    files["zonder-tab.zyp"] = sealed(files::writeWorkspaceDocument({{"Schets", other}}));
    const auto others = *model::parseJsonText(
        run({"grade", "regels.toml", "los.json", "zonder-tab.zyp", "--json"}).out);
    EXPECT_EQ(others["bestanden"][0]["punten"], json["maximum"]);
    EXPECT_EQ(others["bestanden"][1]["feedback"], "Geen tabblad met de naam: Netwerk 1");
}

// A failed rule's feedback carries the diagnosis: in the gradebook its root cause, on the
// student's page every finding with device, cause, what to do and the help article.
TEST_F(GradeCommandTest, FeedbackPagesTeachWhatToChange) {
    files["regels.toml"] = R"(titel = "Opdracht <3>"

[[regel]]
omschrijving = "PC-1 pingt de server"
ping = ["PC-1", "Webserver-1"]
verwacht = "ok"

[[regel]]
omschrijving = "Geen conflicten"
conflicten = 0
)";
    auto network = files::readNetwork(*model::parseJsonText(homeNetworkText()));
    network.devices[5].config.firewall->enabled = true; // Webserver-1 blocks everything
    files["a/bram.json"] = files::writeTabDocument(network);
    files["b/bram.json"] = homeNetworkText();
    files::ProjectKey other;
    other.bytes.fill(1);
    files["b/anders.zyp"] = files::encryptProjectText(homeNetworkText(), &other).container.value();

    const auto result = run({"grade", "regels.toml", "a/bram.json", "b/bram.json", "b/anders.zyp",
                             "--feedback", "uit", "--csv", "c.csv"});
    ASSERT_EQ(result.exitCode, kRan) << result.err;
    EXPECT_EQ(written.size(), 4u);
    const auto& page = written["uit/bram.json.html"];
    EXPECT_NE(page.find("<title>Feedback: Opdracht &lt;3&gt; \xE2\x80\x93 bram.json</title>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>PC-1 pingt de server</td><td class=\"punten\">0 van 1</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<h3>PC-1 pingt de server</h3>"), std::string::npos);
    EXPECT_NE(page.find("<p><strong>Apparaat:</strong> Webserver-1</p>"), std::string::npos)
        << page;
    EXPECT_NE(page.find("<strong>Wat kun je doen:</strong>"), std::string::npos);
    EXPECT_NE(page.find("<strong>Lees meer:</strong> Help, artikel \xE2\x80\x9C"
                        "Firewall"),
              std::string::npos);
    EXPECT_NE(written["uit/bram.json (2).html"].find("Alle regels gehaald"), std::string::npos);
    EXPECT_NE(written["uit/anders.zyp.html"].find("andere projectsleutel"), std::string::npos);
    EXPECT_NE(written["c.csv"].find("Oorzaak bij Webserver-1: "), std::string::npos)
        << written["c.csv"];

    const auto json =
        *model::parseJsonText(run({"grade", "regels.toml", "a/bram.json", "--json"}).out);
    const auto& cause = json["bestanden"][0]["regels"][0]["oorzaken"][0];
    EXPECT_EQ(cause["code"], "firewall");
    EXPECT_EQ(cause["apparaat"], "Webserver-1");
    EXPECT_EQ(cause["artikel"], "Firewall");

    const auto failed =
        run({"grade", "regels.toml", "a/bram.json", "--feedback", "/alleen-lezen/uit"});
    EXPECT_EQ(failed.exitCode, kCannotOpen);
    EXPECT_NE(failed.err.find("Kon het feedbackbestand niet schrijven: "
                              "/alleen-lezen/uit/bram.json.html (geen toestemming)."),
              std::string::npos)
        << failed.err;
    // The gradebook is written even when the pages cannot be.
    const auto half = run({"grade", "regels.toml", "a/bram.json", "--csv", "nieuw.csv",
                           "--feedback", "/alleen-lezen/uit"});
    EXPECT_EQ(half.exitCode, kCannotOpen);
    EXPECT_TRUE(written.contains("nieuw.csv"));
    EXPECT_NE(half.err.find("Kon het feedbackbestand niet schrijven"), std::string::npos);
}

// Hand-ins with the same devices, settings and cables are flagged, wherever the devices stand and
// however the cables were laid; a changed setting or another cable is another network.
TEST_F(GradeCommandTest, CopiesAreFlagged) {
    files["regels.toml"] = kRules;
    const auto model = files::readNetwork(*model::parseJsonText(homeNetworkText()));
    auto moved = model;
    for (auto& device : moved.devices)
        device.x += 140;
    moved.cables[0].waypoints = std::vector<model::Point>{{10, 20, {}}};
    auto changed = model;
    changed.devices[5].config.ipAddress = "192.168.1.51";
    auto recabled = model;
    recabled.cables[1].to.portIndex = 7;
    files["klas/anna.json"] = homeNetworkText();
    files["klas/bram.zyp"] = sealed(files::writeTabDocument(moved));
    files["klas/chris.json"] = files::writeTabDocument(changed);
    files["klas/dirk.json"] = files::writeTabDocument(recabled);
    files["klas/eva.zyp"] = sealed(homeNetworkText());
    files["klas/fleur.json"] = files::writeTabDocument(changed);
    folders["klas"] = {"anna.json", "bram.zyp", "chris.json", "dirk.json", "eva.zyp", "fleur.json"};

    const auto json = *model::parseJsonText(run({"grade", "regels.toml", "klas", "--json"}).out);
    std::vector<std::string> sameAs;
    for (const auto& row : json["bestanden"])
        sameAs.push_back(row["bestand"].get<std::string>() + ": " + row["gelijk_aan"].dump());
    EXPECT_EQ(sameAs, (std::vector<std::string>{"anna.json: [\"bram.zyp\",\"eva.zyp\"]",
                                                "bram.zyp: [\"anna.json\",\"eva.zyp\"]",
                                                "chris.json: [\"fleur.json\"]", "dirk.json: []",
                                                "eva.zyp: [\"anna.json\",\"bram.zyp\"]",
                                                "fleur.json: [\"chris.json\"]"}));
    EXPECT_NE(run({"grade", "regels.toml", "klas"})
                  .out.find("anna.json: 3 van 3 punten\n  Gelijk aan: bram.zyp, eva.zyp\n"),
              std::string::npos);
}

// A student who placed the PCs in another order, so that DHCP gave them other addresses, still
// passes every rule made from the model; one who cabled a PC wrongly does not.
TEST_F(GradeCommandTest, RulesFromAModelGradeAddressShiftedCopiesToFullMarks) {
    const auto model = files::readNetwork(*model::parseJsonText(homeNetworkText()));
    files["model.json"] = homeNetworkText();
    const auto made = run({"rules-from", "model.json"});
    ASSERT_EQ(made.exitCode, kRan) << made.err;
    files["regels.toml"] = made.out;

    std::vector<std::string> names;
    std::vector<std::size_t> pcs{3, 4, 6}; // PC-1, PC-2 and PC-3 in placement order
    int copy = 0;
    do {
        auto network = model;
        for (std::size_t i = 0; i < pcs.size(); ++i)
            network.devices[std::vector<std::size_t>{3, 4, 6}[i]] = model.devices[pcs[i]];
        names.push_back("kopie-" + std::to_string(copy++) + ".json");
        files["klas/" + names.back()] = files::writeTabDocument(network);
    } while (std::next_permutation(pcs.begin(), pcs.end()));
    auto faulty = model;
    faulty.cables.erase(std::remove_if(faulty.cables.begin(), faulty.cables.end(),
                                       [](const model::Cable& cable) {
                                           return cable.from.deviceId == "d5" ||
                                                  cable.to.deviceId == "d5";
                                       }),
                        faulty.cables.end());
    names.push_back("zonder-kabel.json");
    files["klas/zonder-kabel.json"] = files::writeTabDocument(faulty);
    folders["klas"] = names;

    const auto graded = run({"grade", "regels.toml", "klas", "--json"});
    ASSERT_EQ(graded.exitCode, kRan) << graded.err;
    const auto json = *model::parseJsonText(graded.out);
    ASSERT_EQ(json["bestanden"].size(), 7u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(json["bestanden"][i]["punten"], json["maximum"]) << json["bestanden"][i].dump();
    EXPECT_EQ(json["bestanden"][6]["bestand"], "zonder-kabel.json");
    EXPECT_LT(json["bestanden"][6]["punten"], json["maximum"]);
}

} // namespace
} // namespace zyp::cli
