#include "editor/manual_scheduler.h"
#include "editor/recovery_copy.h"
#include "editor/workspace.h"
#include "model/placement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

class RecoveryCopyTest : public ::testing::Test {
protected:
    RecoveryCopyTest() {
        // Two fixed keys that differ in every byte, so a copy sealed with one can be tried with
        // the other.
        key.bytes.fill(7);
        otherKey.bytes.fill(8);
    }

    void place(std::string_view item, double x) {
        // The result of itemByKey is dereferenced unchecked, so the key must be one that exists.
        ws.createDevice(*model::itemByKey(item), x, 100);
    }
    // Two tabs with unsaved work: a PC and a switch in "Lokaal 12", a server in the second tab.
    std::string sealedWorkspace() {
        place("pc", 100);
        place("switch", 300);
        ws.renameTab("tab1", "Lokaal 12");
        // The new tab becomes the active one, so the server placed next lands there and not beside
        // the PC and the switch.
        ws.newTab();
        place("server-generic", 100);
        return sealRecoveryCopy(workspaceTabs(ws), &key).container.value();
    }

    files::ProjectKey key;
    files::ProjectKey otherKey;
    // Must stay above ws: members are constructed in the order of declaration, and ws takes the
    // clock in its constructor.
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
};

// A student working on an assignment gets it back with the work: the panel and its checks.
TEST_F(RecoveryCopyTest, KeepsTheProjectsAssignment) {
    auto members = model::Json::object();
    members["assignment"] = model::Json::parse(
        R"({"title": "T", "instructions": "- a", "rules": "[[regel]]\nconflicten = 0\n"})");
    sealedWorkspace();
    const auto sealed = sealRecoveryCopy(workspaceTabs(ws), &key, members).container.value();

    auto copy = readRecoveredWorkspace(sealed, &key);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->members, members);
    EXPECT_EQ(copy->tabs, workspaceTabs(ws));
    ManualScheduler otherClock;
    Workspace restarted{model::GlobalSettings{}, otherClock};
    restoreRecoveredTabs(restarted, std::move(copy->tabs), std::move(copy->members));
    EXPECT_EQ(restarted.documentMembers(), members);
    // A copy without members leaves none.
    restoreRecoveredTabs(restarted, readRecoveredWorkspace(sealedWorkspace(), &key)->tabs);
    EXPECT_EQ(restarted.documentMembers(), model::Json::object());
}

TEST_F(RecoveryCopyTest, RestoresEveryTabWithItsNameAllMarkedUnsaved) {
    const auto sealed = sealedWorkspace();
    const auto before = workspaceTabs(ws);
    // A copy is a project file: the same container, readable as a workspace.
    EXPECT_EQ(sealed.rfind("ZYP-SECURE-1\n", 0), 0u);

    ManualScheduler otherClock;
    Workspace restarted{model::GlobalSettings{}, otherClock};
    auto tabs = readRecoveryCopy(sealed, &key);
    ASSERT_TRUE(tabs.has_value());
    // Compared before the next call, which moves the tabs away.
    EXPECT_EQ(*tabs, before);
    restoreRecoveredTabs(restarted, std::move(*tabs));

    EXPECT_EQ(workspaceTabs(restarted), before);
    ASSERT_EQ(restarted.tabs().size(), 2u);
    for (const auto& tab : restarted.tabs())
        EXPECT_TRUE(restarted.isDirty(tab.id)) << tab.name;
    // New devices do not reuse an id of the restored ones.
    const auto id = restarted.createDevice(*model::itemByKey("pc"), 500, 100);
    // The restored tabs hold three devices, d1 to d3, spread over both tabs, so the next free id
    // is d4.
    EXPECT_EQ(id, "d4");
}

TEST_F(RecoveryCopyTest, AnEmptyRestoredTabIsStillUnsaved) {
    restoreRecoveredTabs(ws, {{"Leeg", {}}});
    EXPECT_TRUE(ws.isDirty(ws.activeTabId()));
    EXPECT_TRUE(ws.anyDirty());
}

TEST_F(RecoveryCopyTest, DamagedCopiesReadAsNothing) {
    const auto sealed = sealedWorkspace();
    auto flipped = sealed;
    // The opening line "ZYP-SECURE-1\n" takes 13 characters, so index 40 lies past it. Choosing
    // between two letters makes sure that the character really changes.
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    const auto network = files::encryptProjectText(files::writeTabDocument(ws.live()), &key);

    EXPECT_FALSE(readRecoveryCopy(sealed, &otherKey));
    EXPECT_FALSE(readRecoveryCopy(sealed, nullptr));
    EXPECT_FALSE(readRecoveryCopy(sealed.substr(0, sealed.size() / 2), &key));
    EXPECT_FALSE(readRecoveryCopy(flipped, &key));
    EXPECT_FALSE(readRecoveryCopy("", &key));
    // A project file of one network is no copy this program wrote.
    EXPECT_FALSE(readRecoveryCopy(network.container.value(), &key));
}

TEST_F(RecoveryCopyTest, SummaryCountsTabsAndDevices) {
    // Called for the devices and tabs it makes; the sealed text is not needed. Two devices in the
    // first tab and one in the second give 3.
    sealedWorkspace();
    const auto summary = summarize(workspaceTabs(ws));
    EXPECT_EQ(summary.tabs, 2u);
    EXPECT_EQ(summary.devices, 3u);
}

struct QuestionCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    RecoverySummary summary;
    LocalStamp written;
    const char* expected;
};

class RecoveryQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(RecoveryQuestionTest, SaysWhenAndWhat) {
    EXPECT_EQ(recoveryQuestion(GetParam().summary, GetParam().written), GetParam().expected);
}

// The last number of the time picks the wording of the day: 0 gives "vandaag", 1 "gisteren" and 12
// the date itself. Hours and minutes get a leading zero, as in 09:05, but the date does not, as in
// 2-3-2026. A count of 1 takes the singular; 0 takes the plural.
INSTANTIATE_TEST_SUITE_P(
    Recovery, RecoveryQuestionTest,
    ::testing::Values(
        QuestionCase{"TodayOneOfEach",
                     {1, 1},
                     {2026, 12, 14, 9, 5, 0},
                     "ZYP-tool is de vorige keer gestopt terwijl er nog niet-opgeslagen werk was. "
                     "Er is vandaag om 09:05 een herstelkopie van gemaakt met 1 tabblad en 1 "
                     "apparaat. Wil je dit werk herstellen?"},
        QuestionCase{"YesterdaySeveral",
                     {2, 12},
                     {2026, 12, 13, 17, 30, 1},
                     "ZYP-tool is de vorige keer gestopt terwijl er nog niet-opgeslagen werk was. "
                     "Er is gisteren om 17:30 een herstelkopie van gemaakt met 2 tabbladen en 12 "
                     "apparaten. Wil je dit werk herstellen?"},
        QuestionCase{"EarlierNoDevices",
                     {3, 0},
                     {2026, 3, 2, 8, 0, 12},
                     "ZYP-tool is de vorige keer gestopt terwijl er nog niet-opgeslagen werk was. "
                     "Er is op 2-3-2026 om 08:00 een herstelkopie van gemaakt met 3 tabbladen en 0 "
                     "apparaten. Wil je dit werk herstellen?"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace zyp::editor
