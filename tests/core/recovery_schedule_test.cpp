/*
 * Plays scripted editing sessions against a recovery schedule and compares the exact times at
 * which it asks for a recovery copy to be written or removed. Each case is a list of steps. A new
 * fixture carries them out one by one on a real workspace, whose change callback informs the
 * schedule, while the schedule's two callbacks add lines to a log. Only a Wait step moves the
 * clock, so the times in the log are exact and the tests need no real waiting.
 */
#include "editor/manual_scheduler.h"
#include "editor/recovery_schedule.h"
#include "editor/workspace.h"
#include "files/document_text.h"
#include "model/placement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

// One thing that happens to the workspace, or time passing.
struct Step {
    enum Kind {
        Edit,
        Wait,
        BeginDrag,
        DragMove,
        EndDrag,
        SaveAll,
        SaveActive,
        NewTab,
        Undo,
        Select,
        End
    };
    Kind kind;
    // Milliseconds to let pass; only Wait reads it.
    int ms = 0;
};

// A workspace whose change callback feeds the schedule, as the window wires it; the schedule's
// writes and removals are logged with the clock's time.
struct ScheduleFixture {
    // Declared first because ws and schedule are constructed from it; members are destroyed in
    // reverse order, so it also outlives them.
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    // Must stand before schedule, whose callbacks append to it.
    std::vector<std::string> log;
    RecoverySchedule schedule{ws,
                              clock,
                              {[this] { log.push_back("write@" + std::to_string(clock.now())); },
                               [this] { log.push_back("remove@" + std::to_string(clock.now())); }}};
    // Raised before every use, so each edit and each drag move gives a position not used before;
    // the first device lands at x = 220.
    double nextX = 100;

    ScheduleFixture() {
        ws.setChangeCallback([this](ChangeSet changes) { schedule.workspaceChanged(changes); });
    }

    // DragMove and Select take the first device of the live network, so a case needs an Edit
    // before either of them.
    void run(const Step& step) {
        switch (step.kind) {
        case Step::Edit:
            ws.createDevice(*model::itemByKey("pc"), nextX += 120, 100);
            break;
        case Step::Wait:
            clock.advance(step.ms);
            break;
        case Step::BeginDrag:
            ws.beginDrag();
            break;
        case Step::DragMove:
            ws.moveDevices({{DeviceId(ws.live().devices.front().id), {nextX += 10, 300, {}}}});
            break;
        case Step::EndDrag:
            ws.endDrag();
            break;
        case Step::SaveAll:
        case Step::SaveActive: {
            std::vector<std::pair<std::string, std::string>> saved;
            for (const auto& tab : ws.tabs()) {
                // The fingerprint is taken from the network as it is at this moment, so the tab
                // counts as saved in its present state.
                if (step.kind == Step::SaveAll || tab.id == ws.activeTabId())
                    saved.emplace_back(tab.id, files::fingerprint(ws.networkOf(tab.id)));
            }
            ws.markSaved(saved);
            break;
        }
        case Step::NewTab:
            ws.newTab();
            break;
        case Step::Undo:
            ws.undo();
            break;
        case Step::Select:
            ws.select({DeviceId(ws.live().devices.front().id)}, {});
            break;
        case Step::End:
            // Only the schedule is told. The workspace keeps working, so a case can go on editing
            // to show that nothing is written any more.
            schedule.endCleanly();
            break;
        }
    }
};

// The name becomes part of the test's name and must be unique; expected is the whole log, in
// order.
struct ScheduleCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

// The wait comes before every edit but the first, so the list ends on an edit: three edits fall at
// 0, 1000 and 2000 ms, and the burst case expects its write at 4000.
std::vector<Step> editEverySecond(int edits) {
    std::vector<Step> steps;
    for (int i = 0; i < edits; ++i) {
        if (i > 0)
            steps.push_back({Step::Wait, 1000});
        steps.push_back({Step::Edit});
    }
    return steps;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RecoveryScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(RecoveryScheduleTest, WritesAndRemovesAtTheRightMoments) {
    ScheduleFixture f;
    for (const auto& step : GetParam().steps)
        f.run(step);
    // The whole log is compared, so a write too many fails just like a missing one.
    EXPECT_EQ(f.log, GetParam().expected);
}

using S = Step;

// With 65 edits the two quiet seconds never come before the last one: writes fall at 30 s and 60
// s, then at 64 + 2 = 66 s. The long drag ends at 1 + 40 + 40 = 81 s and is written at 83 s.
INSTANTIATE_TEST_SUITE_P(
    Recovery, RecoveryScheduleTest,
    ::testing::Values(
        ScheduleCase{"NothingChangedNothingWritten", {{S::Wait, 60000}}, {}},
        ScheduleCase{"OneEditWaitsTwoSeconds",
                     {{S::Edit}, {S::Wait, 1999}, {S::Wait, 1}, {S::Wait, 60000}},
                     {"write@2000"}},
        ScheduleCase{"BurstIsWrittenOnceAfterItsLastEdit",
                     editEverySecond(3) + std::vector<Step>{{S::Wait, 10000}},
                     {"write@4000"}},
        // Edits at 0 s to 64 s: the copy never waits longer than 30 s.
        ScheduleCase{"ContinuousEditsAreWrittenEveryThirtySeconds",
                     editEverySecond(65) + std::vector<Step>{{S::Wait, 10000}},
                     {"write@30000", "write@60000", "write@66000"}},
        ScheduleCase{"SelectionIsNoReasonToWriteAgain",
                     {{S::Edit}, {S::Wait, 3000}, {S::Select}, {S::Wait, 60000}},
                     {"write@2000"}},
        ScheduleCase{"NoWriteWhileADragRunsThenOnceItEnds",
                     {{S::Edit},
                      {S::BeginDrag},
                      {S::Wait, 1000},
                      {S::DragMove},
                      {S::Wait, 40000},
                      {S::DragMove},
                      {S::Wait, 40000},
                      {S::EndDrag},
                      {S::Wait, 10000}},
                     {"write@83000"}},
        // The first timer falls due between pressing and the first pointer move.
        ScheduleCase{"DragStartedBeforeTheCopyWasDue",
                     {{S::Edit},
                      {S::Wait, 1000},
                      {S::BeginDrag},
                      {S::Wait, 5000},
                      {S::EndDrag},
                      {S::Wait, 5000}},
                     {"write@8000"}},
        ScheduleCase{"SaveThatLeavesNothingDirtyRemovesTheCopy",
                     {{S::Edit}, {S::Wait, 3000}, {S::SaveAll}, {S::Wait, 60000}},
                     {"write@2000", "remove@3000"}},
        ScheduleCase{"SaveBeforeTheCopyWasDueWritesNothing",
                     {{S::Edit}, {S::Wait, 1000}, {S::SaveAll}, {S::Wait, 60000}},
                     {}},
        ScheduleCase{
            "SavingOneOfTwoDirtyTabsKeepsACopy",
            {{S::Edit}, {S::NewTab}, {S::Edit}, {S::Wait, 3000}, {S::SaveActive}, {S::Wait, 60000}},
            {"write@2000", "write@5000"}},
        ScheduleCase{"UndoBackToTheSavedStateRemovesTheCopy",
                     {{S::Edit}, {S::Wait, 3000}, {S::Undo}, {S::Wait, 60000}},
                     {"write@2000", "remove@3000"}},
        ScheduleCase{"CleanEndRemovesTheCopyAndStopsWriting",
                     {{S::Edit}, {S::Wait, 3000}, {S::Edit}, {S::End}, {S::Edit}, {S::Wait, 60000}},
                     {"write@2000", "remove@3000"}},
        // A write may be under way elsewhere; the end removes whatever it left.
        ScheduleCase{"CleanEndRemovesEvenBeforeAWrite", {{S::End}, {S::End}}, {"remove@0"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace zyp::editor
