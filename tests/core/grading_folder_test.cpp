// A class folder is whatever students and file systems make of it: the grade command reads only
// regular files, gives everything else a row with a note, and never destroys the gradebook it
// replaces.
#include "cli/check_runner.h"
#include "cli/local_files.h"
#include "cli/network_file.h"
#include "files/document_text.h"
#include "files/secure_container.h"
#include "model/json_text.h"
#include "model/whole_file.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zyp::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClassRules =
    "titel = \"Klas\"\n\n[[regel]]\nomschrijving = \"PC-1 pingt de "
    "server\"\nping = [\"PC-1\", \"Webserver-1\"]\nverwacht = \"ok\"\n";

std::string homeRouterNetworkText() {
    return model::readWholeFile(fs::path(ZYP_TEST_SOURCE_DIR) /
                                "scenarios/home-router/network.json")
        .value();
}

void writeText(const fs::path& path, std::string_view text) {
    ASSERT_FALSE(replaceLocalFile(path.string(), std::string(text)));
}

// Runs `write` as if the disk filled up after 64 bytes of any file.
template <typename Write> CheckResult withFullDisk(Write write) {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto result = write();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    return result;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GradingFolder : public ::testing::Test {
protected:
    GradingFolder() {
        root = fs::temp_directory_path() / ("zyp-klas-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "klas");
        key.bytes.fill(7);
        environment = localEnvironment();
        environment.projectKey = [this]() -> const files::ProjectKey* { return &key; };
        writeText(root / "regels.toml", kClassRules);
    }
    ~GradingFolder() override { fs::remove_all(root); }

    CheckResult run(std::vector<std::string> args) { return runCheck(args, environment); }
    std::string at(const char* name) const { return (root / name).string(); }

    fs::path root;
    files::ProjectKey key;
    CheckEnvironment environment;
};

TEST_F(GradingFolder, EveryEntryGetsARowAndNothingButRegularFilesIsRead) {
    const auto klas = root / "klas";
    writeText(klas / "anna.json", homeRouterNetworkText());
    files::ProjectKey other;
    other.bytes.fill(8);
    writeText(klas / "andere-sleutel.zyp",
              files::encryptProjectText(homeRouterNetworkText(), &other).container.value());
    ASSERT_EQ(::mkfifo((klas / "pijp.zyp").c_str(), 0600), 0);
    fs::create_symlink(klas / "weg.json", klas / "los.json");
    fs::create_symlink(klas / "rond2.zyp", klas / "rond1.zyp");
    fs::create_symlink(klas / "rond1.zyp", klas / "rond2.zyp");
    fs::create_symlink("/dev/zero", klas / "nul.zyp");
    fs::create_symlink(klas / "anna.json", klas / "koppeling.json");
    fs::create_directories(klas / "map.zyp");
    writeText(klas / "map.zyp" / "binnen.json", homeRouterNetworkText());
    writeText(klas / "fran\xE7ois.json",
              homeRouterNetworkText()); // Latin-1, as an old stick writes it
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto socketPath = (klas / "sok.zyp").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const auto result = run({"grade", at("regels.toml"), klas.string(), "--json"});
    ::close(sock);
    ASSERT_EQ(result.exitCode, kRan) << result.err;
    const auto json = model::parseJsonText(result.out);
    ASSERT_TRUE(json) << result.out;
    std::map<std::string, std::pair<int, std::string>> rows;
    for (const auto& row : (*json)["bestanden"])
        rows[row["bestand"]] = {row["punten"], row["feedback"]};

    struct Case {
        const char* file;
        int points;
        const char* says;
    };
    const Case cases[] = {
        {"anna.json", 1, ""},
        {"koppeling.json", 1, ""},
        {"fran\xEF\xBF\xBDois.json", 1, ""},
        {"andere-sleutel.zyp", 0, "andere projectsleutel"},
        {"pijp.zyp", 0, "Niet nagekeken: het is geen gewoon bestand maar een FIFO"},
        {"sok.zyp", 0, "maar een socket"},
        {"nul.zyp", 0, "maar een apparaatbestand"},
        {"los.json", 0, "een symbolische koppeling naar een bestand dat niet bestaat"},
        {"rond1.zyp", 0, "in een kring naar zichzelf"},
        {"rond2.zyp", 0, "in een kring naar zichzelf"},
    };
    EXPECT_EQ(rows.size(), std::size(cases)) << result.out; // the subfolder is no row
    for (const auto& c : cases) {
        ASSERT_TRUE(rows.contains(c.file)) << c.file << "\n" << result.out;
        EXPECT_EQ(rows[c.file].first, c.points) << c.file;
        EXPECT_NE(rows[c.file].second.find(c.says), std::string::npos)
            << c.file << ": " << rows[c.file].second;
    }
}

TEST_F(GradingFolder, ARulesFileThatIsNoRegularFileIsNotRead) {
    writeText(root / "klas" / "anna.json", homeRouterNetworkText());
    ASSERT_EQ(::mkfifo(at("pijp.toml").c_str(), 0600), 0);
    fs::create_symlink(root / "weg.toml", root / "los.toml");
    const std::pair<const char*, const char*> cases[] = {
        {"pijp.toml", "maar een FIFO"},
        {"los.toml", "naar een bestand dat niet bestaat"},
        {"klas", "het is een map"},
    };
    for (const auto& [file, says] : cases) {
        const auto result = run({"grade", at(file), at("klas")});
        EXPECT_EQ(result.exitCode, kCannotOpen) << file;
        EXPECT_NE(result.err.find(says), std::string::npos) << result.err;
    }
}

// A write that fails halfway (here a file-size limit, as a full disk would) leaves the old
// gradebook whole, leaves no temporary file behind and says why.
TEST_F(GradingFolder, AFailedWriteKeepsTheOldGradebookAndGivesTheReason) {
    writeText(root / "klas" / "anna.json", homeRouterNetworkText());
    const auto csv = root / "cijfers.csv";
    writeText(csv, "oude cijfers\n");
    ::chmod(csv.c_str(), 0640);

    ASSERT_EQ(run({"grade", at("regels.toml"), at("klas"), "--csv", csv.string()}).exitCode, kRan);
    EXPECT_NE(model::readWholeFile(csv).value().find("anna.json;1;1;1;"), std::string::npos);
    EXPECT_EQ(fs::status(csv).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    writeText(csv, "oude cijfers\n");

    const auto result = withFullDisk([&] {
        return run({"grade", at("regels.toml"), at("klas"), "--csv", csv.string()});
    });

    EXPECT_EQ(result.exitCode, kCannotOpen);
    EXPECT_NE(result.err.find("Kon het CSV-bestand niet schrijven: " + csv.string() + " ("),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("is niet veranderd"), std::string::npos) << result.err;
    EXPECT_EQ(model::readWholeFile(csv), "oude cijfers\n");
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"cijfers.csv", "klas", "regels.toml"}));

    const auto missing = run({"grade", at("regels.toml"), at("klas"), "--csv",
                              (root / "geen-map" / "uit.csv").string()});
    EXPECT_NE(missing.err.find("(bestand of map niet gevonden)"), std::string::npos) << missing.err;
}

// The feedback pages land in the folder they are given, made when missing, one per row and
// nothing else; a page that cannot be written keeps the one before it, and a folder that cannot
// be made is named with the reason.
TEST_F(GradingFolder, FeedbackPagesAreWrittenWholeIntoTheirFolder) {
    const auto klas = root / "klas";
    writeText(klas / "anna.json", homeRouterNetworkText());
    writeText(klas / "fran\xE7ois.json", homeRouterNetworkText());
    ASSERT_EQ(::mkfifo((klas / "pijp.zyp").c_str(), 0600), 0);
    const auto pages = root / "uit" / "feedback";

    const auto result =
        run({"grade", at("regels.toml"), klas.string(), "--feedback", pages.string()});
    ASSERT_EQ(result.exitCode, kRan) << result.err;
    EXPECT_NE(result.out.find("De feedback per bestand staat in " + pages.string() + "."),
              std::string::npos)
        << result.out;
    EXPECT_EQ(namesIn(pages),
              (std::vector<std::string>{"anna.json.html", "fran\xEF\xBF\xBDois.json.html",
                                        "pijp.zyp.html"}));
    const auto anna = model::readWholeFile(pages / "anna.json.html").value();
    EXPECT_NE(anna.find("Punten: <strong>1 van 1</strong>"), std::string::npos) << anna;
    EXPECT_NE(model::readWholeFile(pages / "pijp.zyp.html").value().find("FIFO"),
              std::string::npos);

    writeText(pages / "anna.json.html", "oude feedback");
    const auto full = withFullDisk([&] {
        return run({"grade", at("regels.toml"), klas.string(), "--feedback", pages.string()});
    });
    EXPECT_EQ(full.exitCode, kCannotOpen);
    EXPECT_NE(full.err.find("Kon het feedbackbestand niet schrijven: " +
                            (pages / "anna.json.html").string() + " ("),
              std::string::npos)
        << full.err;
    EXPECT_EQ(model::readWholeFile(pages / "anna.json.html"), "oude feedback");
    EXPECT_EQ(namesIn(pages).size(), 3u); // no temporary file left behind

    const auto onAFile =
        run({"grade", at("regels.toml"), klas.string(), "--feedback", at("regels.toml")});
    EXPECT_EQ(onAFile.exitCode, kCannotOpen);
    EXPECT_NE(onAFile.err.find("Kon de feedbackmap niet maken: " + at("regels.toml") + " ("),
              std::string::npos)
        << onAFile.err;
}

// A class read and graded by several threads at once gives the rows, the order and the pages that
// one thread gives.
TEST_F(GradingFolder, ManyAtOnceGradeAsOneByOne) {
    const auto klas = root / "klas";
    auto network = files::readNetwork(*model::parseJsonText(homeRouterNetworkText()));
    files::ProjectKey other;
    other.bytes.fill(8);
    for (int i = 0; i < 12; ++i) {
        network.devices[5].config.firewall->enabled = i % 3 == 0; // some block the ping
        const auto text = files::writeTabDocument(network);
        const auto name = "leerling-" + std::to_string(i);
        if (i % 4 == 1)
            writeText(klas / (name + ".json"), text);
        else
            writeText(klas / (name + ".zyp"),
                      files::encryptProjectText(text, i == 6 ? &other : &key).container.value());
    }
    ASSERT_EQ(::mkfifo((klas / "pijp.zyp").c_str(), 0600), 0);

    std::vector<std::string> outputs;
    std::vector<std::string> pages;
    for (const unsigned workers : {1u, 6u}) {
        environment.workers = workers;
        const auto folder = root / ("feedback-" + std::to_string(workers));
        const auto result = run(
            {"grade", at("regels.toml"), klas.string(), "--json", "--feedback", folder.string()});
        ASSERT_EQ(result.exitCode, kRan) << result.err;
        outputs.push_back(result.out);
        std::string all;
        for (const auto& name : namesIn(folder))
            all += name + "\n" + model::readWholeFile(folder / name).value();
        pages.push_back(all);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(pages[0], pages[1]);
    const auto json = *model::parseJsonText(outputs[0]);
    std::map<std::string, std::pair<int, std::string>> rows;
    for (const auto& row : json["bestanden"])
        rows[row["bestand"]] = {row["punten"], row["feedback"]};
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows["leerling-0.zyp"].first, 0);
    EXPECT_EQ(rows["leerling-1.json"].first, 1);
    EXPECT_EQ(rows["leerling-2.zyp"].first, 1);
    EXPECT_NE(rows["leerling-6.zyp"].second.find("andere projectsleutel"), std::string::npos);
    EXPECT_NE(rows["pijp.zyp"].second.find("FIFO"), std::string::npos);
}

} // namespace
} // namespace zyp::cli
