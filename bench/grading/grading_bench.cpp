// Grading a class as a teacher does: hand-ins of a 30-device school network against 50 rules,
// first the grading alone (with the diagnosis of every failed rule), then the whole
// `zyp-check grade` with sealed project files, the rules file and the CSV: in memory for a class
// of 30, and from a folder on disk for 30 and for 1000 hand-ins, with and without the feedback
// pages.
#include "cli/check_runner.h"
#include "cli/local_files.h"
#include "files/document_text.h"
#include "files/secure_container.h"
#include "generated_network.h"
#include "grading/class_csv.h"
#include "grading/rules_from_model.h"
#include "grading/rules_parser.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

using namespace zyp;

constexpr int kFiles = 30;
constexpr int kDevices = 30;
constexpr std::size_t kRules = 50;

// Each hand-in differs from the model: one device is off, so some rules fail and get feedback
// with their diagnosis. Every student writes a page of their own for the web server, so no two
// hand-ins are copies.
std::vector<model::Network> handIns(int count = kFiles) {
    const auto generated = bench::generateNetwork(kDevices);
    std::vector<model::Network> networks;
    for (int i = 0; i < count; ++i) {
        auto network = generated.network;
        network.devices[static_cast<std::size_t>(i) % network.devices.size()].powerState = "off";
        for (auto& device : network.devices) {
            if (device.id == generated.webServer)
                device.config.serverRoles->webHtml =
                    "<h1>De website van leerling " + std::to_string(i) + "</h1>";
        }
        networks.push_back(std::move(network));
    }
    return networks;
}

// Fifty rules taken from the model's own: pings, every browse rule up to five, DHCP and
// conflicts, in the proportions a teacher keeps.
grading::RuleSet classRules() {
    const auto model = bench::generateNetwork(kDevices).network;
    const auto made = grading::parseRules(grading::rulesFromModel(model, {}, "Bench", {}));
    const auto& all = std::get<grading::RuleSet>(made).rules;
    grading::RuleSet rules{"Bench", {}, {}};
    auto take = [&](auto isKind, std::size_t most) {
        for (const auto& rule : all) {
            if (rules.rules.size() >= kRules || most == 0)
                return;
            if (isKind(rule.check)) {
                rules.rules.push_back(rule);
                --most;
            }
        }
    };
    auto is = [](auto kind) {
        return [](const grading::Check& check) {
            return std::holds_alternative<decltype(kind)>(check);
        };
    };
    take(is(grading::ConflictCheck{}), 1);
    take(is(grading::BrowseCheck{}), 5);
    take(is(grading::DhcpCheck{}), 4);
    take(is(grading::PingCheck{}), kRules);
    return rules;
}

void gradeClass(benchmark::State& state) {
    const auto networks = handIns();
    const auto rules = classRules();
    std::size_t failed = 0;
    std::size_t causes = 0;
    for (auto _ : state) {
        std::vector<grading::FileGrade> rows;
        for (int i = 0; i < kFiles; ++i) {
            grading::FileGrade row;
            row.file = "leerling-" + std::to_string(i) + ".zyp";
            row.grade = grading::gradeNetwork(networks[static_cast<std::size_t>(i)], rules, {});
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(grading::classCsv(rules, rows));
        failed = 0;
        causes = 0;
        for (const auto& row : rows) {
            for (const auto& result : row.grade->rules) {
                failed += result.passed ? 0 : 1;
                causes += result.causes.size();
            }
        }
    }
    state.counters["rules"] = static_cast<double>(rules.rules.size());
    // Per class: the failed rules and the diagnosis findings given for them.
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["causes"] = static_cast<double>(causes);
}
BENCHMARK(gradeClass)->Unit(benchmark::kMillisecond);

std::string rulesText(const grading::RuleSet& rules) {
    std::string text = "titel = \"Bench\"\n";
    for (const auto& rule : rules.rules) {
        text += "\n[[regel]]\nomschrijving = " + grading::tomlString(rule.description) + "\n";
        if (const auto* ping = std::get_if<grading::PingCheck>(&rule.check)) {
            text += "ping = [" + grading::tomlString(ping->source) + ", " +
                    grading::tomlString(ping->target) + "]\nverwacht = \"" +
                    (ping->expected == grading::Expectation::Ok ? "ok" : "fout") + "\"\n";
        } else if (const auto* browse = std::get_if<grading::BrowseCheck>(&rule.check)) {
            text += "browse = [" + grading::tomlString(browse->source) + ", " +
                    grading::tomlString(browse->text) + "]\nverwacht = \"" +
                    (browse->expected == grading::Expectation::Ok ? "ok" : "fout") + "\"\n";
        } else if (const auto* dhcp = std::get_if<grading::DhcpCheck>(&rule.check)) {
            text += "dhcp = " + grading::tomlString(dhcp->device) + "\n";
        } else {
            text += "conflicten = 0\n";
        }
    }
    return text;
}

// The command as the teacher runs it, with the files in memory: reading the rules, decrypting and
// parsing every project, grading and writing the CSV.
void gradeCommand(benchmark::State& state) {
    files::ProjectKey key;
    key.bytes.fill(9);
    std::map<std::string, std::string> contents;
    contents["regels.toml"] = rulesText(classRules());
    std::vector<std::string> names;
    const auto networks = handIns();
    for (int i = 0; i < kFiles; ++i) {
        const auto name = "leerling-" + std::to_string(i) + ".zyp";
        names.push_back(name);
        contents["klas/" + name] =
            files::encryptProjectText(
                files::writeTabDocument(networks[static_cast<std::size_t>(i)]), &key)
                .container.value();
    }
    cli::CheckEnvironment environment;
    environment.readFile = [&](const std::string& path) -> std::optional<std::string> {
        const auto it = contents.find(path);
        return it == contents.end() ? std::nullopt : std::optional(it->second);
    };
    environment.projectKey = [&]() -> const files::ProjectKey* { return &key; };
    environment.folderEntries = [&](const std::string& path) {
        return path == "klas" ? std::optional(names) : std::nullopt;
    };
    for (auto _ : state) {
        const auto result =
            cli::runCheck({"grade", "regels.toml", "klas", "--csv", "-"}, environment);
        if (result.exitCode != cli::kRan)
            state.SkipWithError(result.err.c_str());
        benchmark::DoNotOptimize(result.out);
    }
}
BENCHMARK(gradeCommand)->Unit(benchmark::kMillisecond);

// A class folder on disk, as the teacher's machine reads it: sealed project files, the rules file
// beside them, and the gradebook (and with the second argument the feedback pages) written to
// disk through the program's own file access.
class ClassFolder {
public:
    explicit ClassFolder(int count) {
        m_root = std::filesystem::temp_directory_path() /
                 ("zyp-bench-klas-" + std::to_string(::getpid()) + "-" + std::to_string(count));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "klas");
        m_key.bytes.fill(9);
        const auto networks = handIns(count);
        for (int i = 0; i < count; ++i) {
            const auto name = "leerling-" + std::to_string(i) + ".zyp";
            cli::replaceLocalFile(
                (m_root / "klas" / name).string(),
                files::encryptProjectText(
                    files::writeTabDocument(networks[static_cast<std::size_t>(i)]), &m_key)
                    .container.value());
        }
        cli::replaceLocalFile(at("regels.toml"), rulesText(classRules()));
        environment = cli::localEnvironment();
        environment.projectKey = [this]() -> const files::ProjectKey* { return &m_key; };
    }
    ClassFolder(const ClassFolder&) = delete;
    ClassFolder& operator=(const ClassFolder&) = delete;
    ~ClassFolder() { std::filesystem::remove_all(m_root); }

    std::string at(std::string_view name) const { return (m_root / name).string(); }

    cli::CheckEnvironment environment;

private:
    std::filesystem::path m_root;
    files::ProjectKey m_key;
};

// Arguments: the hand-ins, whether feedback pages are written, and the worker threads (0: as
// many as the program itself uses on this machine; 2: the smallest machine a school has).
void gradeFolder(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool feedback = state.range(1) != 0;
    ClassFolder folder(count);
    if (state.range(2) > 0)
        folder.environment.workers = static_cast<unsigned>(state.range(2));
    std::vector<std::string> args{"grade", folder.at("regels.toml"), folder.at("klas"), "--csv",
                                  folder.at("cijfers.csv")};
    if (feedback) {
        args.push_back("--feedback");
        args.push_back(folder.at("feedback"));
    }
    for (auto _ : state) {
        const auto result = cli::runCheck(args, folder.environment);
        if (result.exitCode != cli::kRan)
            state.SkipWithError(result.err.c_str());
        benchmark::DoNotOptimize(result.out);
    }
    state.counters["workers"] = folder.environment.workers;
}
BENCHMARK(gradeFolder)
    ->ArgNames({"files", "feedback", "workers"})
    ->ArgsProduct({{30, 1000}, {0, 1}, {0, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
