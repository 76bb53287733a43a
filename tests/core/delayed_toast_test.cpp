/*
 * Checks when a delayed toast reaches its post callback, with a hand-driven clock so that no test
 * waits in real time. Tests schedule messages, advance the clock and compare what the callback
 * received; the clock's count of pending timers shows whether a timer was left behind.
 */
#include "editor/delayed_toast.h"
#include "editor/manual_scheduler.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

struct DelayedToastTest : ::testing::Test {
    ManualScheduler clock;
    std::vector<std::string> posted;
    // Declared last, so it is destroyed first, while the clock and the vector its callback fills
    // still exist.
    DelayedToast toast{clock, [this](const std::string& message) { posted.push_back(message); }};
};

TEST_F(DelayedToastTest, BurstConfirmsOnce600MsAfterTheLastChange) {
    for (int key = 0; key < 5; ++key) {
        toast.schedule(std::string(kSettingsSavedToast));
        // One millisecond short of the 600 ms wait, so each round's schedule must restart it; by
        // the end 2995 ms have passed with nothing posted.
        clock.advance(599);
    }
    EXPECT_TRUE(posted.empty());
    clock.advance(1);
    EXPECT_EQ(posted, std::vector<std::string>{"Instellingen opgeslagen"});
    clock.advance(5000);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST_F(DelayedToastTest, TheLastActionsMessageWins) {
    toast.schedule(std::string(kSettingsSavedToast));
    clock.advance(300);
    toast.schedule(std::string(kDefaultsRestoredToast));
    // The first message would have been due at 600 and the second is due at 300 + 600 = 900, where
    // the clock now stands; a single post shows that the first was dropped.
    clock.advance(600);
    EXPECT_EQ(posted, std::vector<std::string>{"Standaardwaarden hersteld en opgeslagen"});
}

TEST_F(DelayedToastTest, FlushPostsAWaitingToastAtOnceAndOnlyOnce) {
    toast.flush(); // nothing waiting
    EXPECT_TRUE(posted.empty());
    toast.schedule(std::string(kSettingsSavedToast));
    clock.advance(100);
    toast.flush();
    EXPECT_EQ(posted, std::vector<std::string>{"Instellingen opgeslagen"});
    EXPECT_FALSE(toast.waiting());
    clock.advance(1000);
    toast.flush();
    EXPECT_EQ(posted.size(), 1u);
}

TEST(DelayedToastLifetime, AToastGoneBeforeItsTimeLeavesNoTimer) {
    ManualScheduler clock;
    int posts = 0;
    auto toast = std::make_unique<DelayedToast>(clock, [&posts](const std::string&) { ++posts; });
    toast->schedule("Instellingen opgeslagen");
    toast.reset();
    EXPECT_EQ(clock.pending(), 0u);
    clock.advance(1000);
    EXPECT_EQ(posts, 0);
}

} // namespace
} // namespace zyp::editor
