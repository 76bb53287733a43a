#include "cli/check_runner.h"
#include "files/document_text.h"
#include "files/open_project.h"

#include <gtest/gtest.h>
#include <map>

namespace zyp::cli {
namespace {

constexpr const char* kNetwork = R"({"devices": [
  {"id": "d1", "type": "PC", "label": "PC-1", "x": 0, "y": 0,
   "config": {"ipMode": "static", "ipAddress": "10.0.0.1", "subnetMask": "255.0.0.0"}},
  {"id": "d2", "type": "PC", "label": "PC-2", "x": 0, "y": 0,
   "config": {"ipMode": "static", "ipAddress": "10.0.0.2", "subnetMask": "255.0.0.0"}}],
  "cables": [{"id": "d3", "from": {"deviceId": "d1", "portIndex": 0},
              "to": {"deviceId": "d2", "portIndex": 0}}]})";

class CheckRunnerTest : public ::testing::Test {
protected:
    CheckRunnerTest() {
        key.bytes.fill(42);
        // The callbacks capture this and look things up when called, so a test may change files or
        // keyAvailable between two runs.
        environment.readFile = [this](const std::string& path) -> std::optional<std::string> {
            const auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        environment.projectKey = [this]() -> const files::ProjectKey* {
            // A null pointer means that no key is configured. Otherwise it points into the
            // fixture, which outlives each run.
            return keyAvailable ? &key : nullptr;
        };
        // A constant time keeps the ping text the same on every run, so it can be compared word
        // for word.
        environment.replyTime = [] { return 5; };
    }

    std::string sealed(const std::string& text) {
        // Seals with the same key that the environment hands out, so the file opens as long as
        // keyAvailable is true.
        return files::encryptProjectText(text, &key).container.value();
    }

    CheckResult run(std::vector<std::string> args) { return runCheck(args, environment); }

    files::ProjectKey key;
    bool keyAvailable = true;
    std::map<std::string, std::string> files;
    CheckEnvironment environment;
};

TEST_F(CheckRunnerTest, ProjectFilesOpenWithTheConfiguredKey) {
    files["klas/netwerk.json"] = kNetwork;
    files["klas/netwerk.zyp"] = sealed(kNetwork);
    const auto plain = run({"klas/netwerk.json", "ping", "PC-1", "10.0.0.2"});
    // The device is given by its id here and by its label above; equal output shows that both
    // forms find the same PC and that sealing changes nothing.
    const auto project = run({"klas/netwerk.zyp", "ping", "d1", "10.0.0.2"});
    EXPECT_EQ(project.exitCode, kRan);
    EXPECT_EQ(project.out, plain.out);
    EXPECT_EQ(project.out, "Pingen naar PC-2 [10.0.0.2] met 32 bytes data:\n"
                           "Antwoord van 10.0.0.2: tijd=5ms TTL=64\n"
                           "Antwoord van 10.0.0.2: tijd=5ms TTL=64\n"
                           "Antwoord van 10.0.0.2: tijd=5ms TTL=64\n"
                           "Antwoord van 10.0.0.2: tijd=5ms TTL=64\n");

    // Only the key is taken away. The same file then fails to open, and the reason goes to err.
    keyAvailable = false;
    const auto locked = run({"klas/netwerk.zyp", "table"});
    EXPECT_EQ(locked.exitCode, kCannotOpen);
    EXPECT_EQ(locked.err, std::string(files::messages::kInvalidContainer) + "\n");
}

TEST_F(CheckRunnerTest, WorkspaceTabsAreChosenByName) {
    const std::vector<files::NamedNetwork> tabs{
        {"Leeg", {}}, {"Klas 2", files::readNetwork(model::Json::parse(kNetwork))}};
    files["werkmap.zyp"] = sealed(files::writeWorkspaceDocument(tabs));
    // Without --tab the first tab is used; it is empty, so the answer is the request to place
    // devices first.
    EXPECT_EQ(run({"werkmap.zyp", "table"}).out, "Plaats eerst apparaten op het werkvlak.\n");
    const auto second = run({"werkmap.zyp", "status", "--tab", "Klas 2"});
    EXPECT_EQ(second.exitCode, kRan);
    EXPECT_NE(second.out.find("PC-2 -> PC-1"), std::string::npos) << second.out;
    // An unknown tab name gives the same exit code as an unknown device.
    EXPECT_EQ(run({"werkmap.zyp", "table", "--tab", "Klas 9"}).exitCode, kNoSuchDevice);
}

TEST_F(CheckRunnerTest, UsageErrorsAndHelp) {
    files["n.json"] = kNetwork;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{}, kUsage},
        {{"n.json"}, kUsage},
        {{"n.json", "table", "extra"}, kUsage},
        {{"n.json", "ping", "PC-1"}, kUsage},
        {{"n.json", "table", "--tab"}, kUsage},
        {{"n.json", "table", "--verbose"}, kUsage},
        {{"n.json", "console"}, kUsage},
        {{"n.json", "console", "PC-1", "enable"}, kUsage},
        {{"n.json", "ping", "PC-9", "10.0.0.1"}, kNoSuchDevice},
        {{"n.json", "browse", "PC-1", "  "}, kUsage},
        {{"n.json", "ping", "PC-1", " \t "}, kUsage},
        {{"weg.json", "table"}, kCannotOpen},
        {{"n.json", "table", "--settings", "weg.json"}, kCannotOpen},
        {{"--help"}, kRan},
        {{"n.json", "table", "--json"}, kRan},
        {{"n.json", "packets", "ping", "PC-1"}, kUsage},
        {{"n.json", "packets", "trace", "PC-1", "10.0.0.2"}, kUsage},
        {{"n.json", "packets", "ping", "PC-1", "10.0.0.2"}, kRan},
    };
    for (const auto& c : cases) {
        const auto result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        if (c.exitCode == kUsage) {
            EXPECT_NE(result.err.find("zyp-check --help"), std::string::npos) << result.err;
        }
    }
    EXPECT_NE(run({"--help"}).out.find("Afsluitcodes"), std::string::npos);
}

// The target is read as the ping field reads it: blanks around it are not part of it.
TEST_F(CheckRunnerTest, PingTargetIsTrimmed) {
    files["n.json"] = kNetwork;
    // "hallo" matches no device or address, so the header repeats it as typed, which would show
    // any blanks left around it.
    const auto plain = run({"n.json", "ping", "PC-1", "hallo"}).out;
    EXPECT_EQ(run({"n.json", "ping", "PC-1", "  hallo "}).out, plain);
    EXPECT_EQ(plain.substr(0, plain.find('\n')), "Pingen naar hallo met 32 bytes data:");
    const auto padded = run({"n.json", "ping", "PC-1", " 10.0.0.2\t"}).out;
    EXPECT_EQ(padded.substr(0, padded.find('\n')),
              "Pingen naar PC-2 [10.0.0.2] met 32 bytes data:");
}

// The prompt runs each line to its end before the next, as a student waits at the window.
TEST_F(CheckRunnerTest, PromptRunsLinesThroughTheCommandPrompt) {
    files["n.json"] = kNetwork;
    const auto result = run({"n.json", "prompt", "PC-1", "hostname", "ping -n 1 10.0.0.2", "cls",
                             "tracert 10.0.0.2", "  "});
    EXPECT_EQ(result.exitCode, kRan);
    EXPECT_EQ(result.out, "C:\\>tracert 10.0.0.2\n"
                          "Traceren van de route naar PC-2 [10.0.0.2]\n"
                          "via maximaal 30 hops:\n"
                          "\n"
                          "  1     5 ms     5 ms     5 ms  PC-2 [10.0.0.2]\n"
                          "\n"
                          "De trace is voltooid.\n"
                          "\n"
                          "C:\\>\n");
    const auto ping = run({"n.json", "prompt", "d1", "ping -n 1 10.0.0.2", "--json"});
    EXPECT_EQ(model::Json::parse(ping.out)["lines"][2], "Antwoord van 10.0.0.2: tijd=5ms TTL=64");

    EXPECT_EQ(run({"n.json", "prompt", "PC-9", "hostname"}).exitCode, kNoSuchDevice);
    EXPECT_EQ(run({"n.json", "prompt"}).exitCode, kUsage);
}

TEST_F(CheckRunnerTest, SettingsChangeWhatTheEngineSees) {
    files["n.json"] = kNetwork;
    files["no-mdix.json"] = R"({"autoMdix": false})";
    EXPECT_NE(run({"n.json", "ping", "PC-1", "10.0.0.2"}).out.find("Antwoord"), std::string::npos);
    // Without auto-MDIX a straight PC-to-PC cable carries nothing.
    EXPECT_EQ(run({"n.json", "ping", "PC-1", "10.0.0.2", "--settings", "no-mdix.json"}).out,
              "Pingen naar PC-2 [10.0.0.2] met 32 bytes data:\n"
              "Kan de bestemmingshost niet vinden: geen kabelverbinding.\n");
}

} // namespace
} // namespace zyp::cli

namespace zyp::cli {
namespace {

// The explanation of a failure, readable and as JSON, with the ping command's exit codes.
TEST_F(CheckRunnerTest, ExplainNamesTheDeviceCauseAndFix) {
    std::string network = kNetwork;
    network.replace(network.find("10.0.0.2"), 8, "11.0.0.2");
    files["n.json"] = network;

    const auto json = run({"n.json", "explain", "ping", "PC-2", "10.0.0.1", "--json"});
    ASSERT_EQ(json.exitCode, kRan) << json.err;
    const auto parsed = model::Json::parse(json.out);
    EXPECT_EQ(parsed["ok"], false);
    ASSERT_EQ(parsed["findings"].size(), 1u);
    const auto& finding = parsed["findings"][0];
    EXPECT_EQ(finding["code"], "different-subnet");
    EXPECT_EQ(finding["device"], "PC-2");
    EXPECT_EQ(finding["deviceId"], "d2");
    EXPECT_EQ(finding["article"], "theorie-subnetten");
    std::vector<std::string> members;
    for (const auto& [member, value] : finding.items())
        members.push_back(member);
    EXPECT_EQ(members,
              (std::vector<std::string>{"code", "device", "deviceId", "text", "todo", "article"}));

    // Two PCs alone give no evidence which address is wrong: the one that pings is named.
    const auto readable = run({"n.json", "explain", "ping", "PC-1", "11.0.0.2"});
    EXPECT_EQ(readable.exitCode, kRan);
    EXPECT_TRUE(readable.out.starts_with("Waarom lukt dit niet?\n1. PC-1 [different-subnet]: "))
        << readable.out;
    EXPECT_NE(readable.out.find("Meer uitleg: \"Subnetten\""), std::string::npos);

    files["ok.json"] = kNetwork;
    EXPECT_EQ(run({"ok.json", "explain", "ping", "PC-1", "10.0.0.2", "--json"}).out,
              "{\n  \"ok\": true,\n  \"findings\": []\n}\n");
    EXPECT_EQ(run({"ok.json", "explain", "address", "PC-1"}).out,
              "PC-1 heeft geen adresprobleem.\n");

    EXPECT_EQ(run({"n.json", "explain", "ping", "PC-9", "10.0.0.1"}).exitCode, kNoSuchDevice);
    EXPECT_EQ(run({"n.json", "explain", "trace", "PC-1", "x"}).exitCode, kUsage);
    EXPECT_EQ(run({"n.json", "explain", "address", "PC-1", "x"}).exitCode, kUsage);
    EXPECT_EQ(run({"n.json", "explain", "ping", "PC-1", "  "}).exitCode, kUsage);
    EXPECT_EQ(run({"missing.json", "explain", "address", "PC-1"}).exitCode, kCannotOpen);
}

} // namespace
} // namespace zyp::cli
