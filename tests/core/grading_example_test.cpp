// The example class in docs/grading is what the README shows a teacher; it must stay what the
// commands make of it.
#include "cli/check_runner.h"
#include "cli/local_files.h"
#include "model/json_text.h"
#include "model/whole_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zyp::cli {
namespace {

namespace fs = std::filesystem;

TEST(GradingExample, TheDocumentedClassGradesAsShown) {
    const auto example = fs::path(ZYP_TEST_SOURCE_DIR) / ".." / ".." / "docs" / "grading";
    const auto out = fs::temp_directory_path() / ("zyp-voorbeeld-" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    files::ProjectKey key;
    key.bytes.fill(3);
    auto environment = localEnvironment();
    environment.projectKey = [&key]() -> const files::ProjectKey* { return &key; };
    const auto run = [&](std::vector<std::string> args) { return runCheck(args, environment); };
    const auto in = [&](const char* name) { return (example / name).string(); };

    const auto graded =
        run({"grade", in("regels.toml"), in("klas"), "--csv", (out / "cijfers.csv").string(),
             "--feedback", (out / "feedback").string()});
    ASSERT_EQ(graded.exitCode, kRan) << graded.err;
    EXPECT_EQ(model::readWholeFile(out / "cijfers.csv"),
              model::readWholeFile(example / "cijfers.csv"));
    EXPECT_EQ(model::readWholeFile(out / "feedback" / "bram.json.html"),
              model::readWholeFile(example / "feedback" / "bram.json.html"));

    const auto made = run({"rules-from", in("modelantwoord.json")});
    ASSERT_EQ(made.exitCode, kRan) << made.err;
    EXPECT_EQ(made.out, model::readWholeFile(example / "regels-uit-model.toml"));
    const auto fromModel = run({"grade", in("regels-uit-model.toml"), in("klas"), "--json"});
    const auto json = model::parseJsonText(fromModel.out);
    ASSERT_TRUE(json) << fromModel.err;
    for (const auto& row : (*json)["bestanden"]) {
        const auto name = row["bestand"].get<std::string>();
        if (name != "bram.json" && name != "chris.zyp") {
            EXPECT_EQ(row["punten"], (*json)["maximum"]) << name;
        }
    }
    fs::remove_all(out);
}

} // namespace
} // namespace zyp::cli
