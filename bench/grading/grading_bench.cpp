// Grading a class as a teacher does: 30 hand-ins of a 30-device school network against 50 rules,
// first the grading alone, then the whole `zyp-check grade` with sealed project files, the rules
// file and the CSV.
#include "cli/check_runner.h"
#include "files/document_text.h"
#include "files/secure_container.h"
#include "generated_network.h"
#include "grading/class_csv.h"
#include "grading/rules_from_model.h"
#include "grading/rules_parser.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace zyp;

constexpr int kFiles = 30;
constexpr int kDevices = 30;
constexpr std::size_t kRules = 50;

// Each hand-in differs from the model: one device is off, so some rules fail and get feedback.
std::vector<model::Network> handIns() {
    const auto model = bench::generateNetwork(kDevices).network;
    std::vector<model::Network> networks;
    for (int i = 0; i < kFiles; ++i) {
        auto network = model;
        network.devices[static_cast<std::size_t>(i) % network.devices.size()].powerState = "off";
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
    for (auto _ : state) {
        std::vector<grading::FileGrade> rows;
        for (int i = 0; i < kFiles; ++i) {
            grading::FileGrade row;
            row.file = "leerling-" + std::to_string(i) + ".zyp";
            row.grade = grading::gradeNetwork(networks[static_cast<std::size_t>(i)], rules, {});
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(grading::classCsv(rules, rows));
    }
    state.counters["rules"] = static_cast<double>(rules.rules.size());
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

} // namespace

BENCHMARK_MAIN();
