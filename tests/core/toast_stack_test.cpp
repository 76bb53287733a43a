/*
 * Checks how long toasts live by posting messages and stepping a manual clock, so no test waits in
 * real time. Each posting gets its own id and timer; an equal message replaces the toast on show,
 * and the earlier timer then finds nothing to remove. The tests read back the list, the count of
 * pending timers or a change counter. The clock has to outlive the stack that schedules on it.
 */
#include "editor/manual_scheduler.h"
#include "editor/toast_stack.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

// Drops the ids, so a test can compare texts and order alone.
std::vector<std::string> messages(const ToastStack& stack) {
    std::vector<std::string> out;
    for (const auto& toast : stack.toasts())
        out.push_back(toast.message);
    return out;
}

using Lines = std::vector<std::string>;

struct ToastStackTest : ::testing::Test {
    ManualScheduler clock;
    // Members are destroyed in reverse order, so the clock declared above still exists when the
    // stack cancels its timers.
    ToastStack stack{clock};
};

TEST_F(ToastStackTest, IdsStartAtOneAndGrowForEveryPosting) {
    EXPECT_EQ(stack.post("Netwerk opgeslagen"), 1u);
    EXPECT_EQ(stack.post("Werkmap opgeslagen"), 2u);
    // A repeated message takes a new id too: the old id's timer must not remove it.
    EXPECT_EQ(stack.post("Netwerk opgeslagen"), 3u);
    // All three postings were made at time 0, so this one step reaches the end of each.
    clock.advance(kToastLifetimeMs);
    EXPECT_TRUE(stack.toasts().empty());
    // Emptying the list does not restart the ids.
    EXPECT_EQ(stack.post("Netwerk opgeslagen"), 4u);
    EXPECT_EQ(stack.toasts(), (std::vector<Toast>{{4, "Netwerk opgeslagen"}}));
}

TEST_F(ToastStackTest, ToastLeavesExactly2200MsAfterItsPosting) {
    stack.post("Instellingen opgeslagen");
    clock.advance(2199);
    EXPECT_EQ(messages(stack), Lines{"Instellingen opgeslagen"});
    clock.advance(1);
    EXPECT_TRUE(stack.toasts().empty());
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(ToastStackTest, SavingTwiceWithinTwoSecondsShowsOneToastTimedFromTheSecondSave) {
    stack.post("Netwerk opgeslagen");
    clock.advance(1500);
    stack.post("Netwerk opgeslagen");
    EXPECT_EQ(stack.toasts(), (std::vector<Toast>{{2, "Netwerk opgeslagen"}}));

    clock.advance(700); // 2200 ms after the first save: its timer finds nothing
    EXPECT_EQ(stack.toasts(), (std::vector<Toast>{{2, "Netwerk opgeslagen"}}));
    // 1500 + 700 + 1499 = 3699, one millisecond before the second save runs out at 3700.
    clock.advance(1499);
    EXPECT_EQ(stack.toasts().size(), 1u);
    clock.advance(1); // 2200 ms after the second save
    EXPECT_TRUE(stack.toasts().empty());
}

TEST_F(ToastStackTest, DifferentMessagesStackNewestLastAndLeaveOnTheirOwnTimes) {
    stack.post("Netwerk opgeslagen");
    clock.advance(1000);
    stack.post("Werkmap opgeslagen");
    EXPECT_EQ(messages(stack), (Lines{"Netwerk opgeslagen", "Werkmap opgeslagen"}));
    // 1000 + 1199 = 2199, so the first toast has 1 ms left.
    clock.advance(1199);
    EXPECT_EQ(messages(stack).size(), 2u);
    clock.advance(1); // t = 2200
    EXPECT_EQ(messages(stack), Lines{"Werkmap opgeslagen"});
    clock.advance(999);
    EXPECT_EQ(messages(stack), Lines{"Werkmap opgeslagen"});
    clock.advance(1); // t = 3200
    EXPECT_TRUE(stack.toasts().empty());
}

TEST_F(ToastStackTest, RepostedMessageMovesToTheEndAndOthersKeepTheirOrder) {
    stack.post("A");
    stack.post("B");
    stack.post("C");
    stack.post("A");
    EXPECT_EQ(messages(stack), (Lines{"B", "C", "A"}));
    // Only exact equality counts.
    stack.post("a");
    // A trailing space makes a different message, as a change of case does; nothing is trimmed.
    stack.post("A ");
    EXPECT_EQ(messages(stack), (Lines{"B", "C", "A", "a", "A "}));
}

TEST_F(ToastStackTest, ReportsEveryChangeAndNoFiredTimerThatFoundNothing) {
    int changes = 0;
    stack.setChangeCallback([&] { ++changes; });
    stack.post("Netwerk opgeslagen");
    EXPECT_EQ(changes, 1);
    clock.advance(1000);
    stack.post("Netwerk opgeslagen");
    EXPECT_EQ(changes, 2);
    clock.advance(1200); // the first posting's timer: nothing to remove
    EXPECT_EQ(changes, 2);
    // t = 3200: the second posting, made at 1000, runs out, and its removal is the third change.
    clock.advance(1000);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(stack.toasts().empty());
}

TEST(ToastStackLifetime, PendingTimersAreCancelledWhenTheStackGoesAway) {
    ManualScheduler clock;
    {
        ToastStack stack(clock);
        stack.post("Netwerk opgeslagen");
        stack.post("Werkmap opgeslagen");
        EXPECT_EQ(clock.pending(), 2u);
    }
    EXPECT_EQ(clock.pending(), 0u);
    clock.advance(5000); // would reach a destroyed stack if a timer were left
}

} // namespace
} // namespace zyp::editor
