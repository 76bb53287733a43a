/*
 * Checks ping sessions that play their lines out over time, using a clock that moves only when a
 * test advances it. The first tests pin down that clock and the timer group, because the session
 * tests rely on their order and exact times. A session works out its lines when it starts, shows
 * the header at once and adds a line every 650 ms, with one more step to Done. The listener is
 * told of each change, so the tests count notifications as well as lines. The last tests feed
 * hand-made sessions to the small functions that answer questions about a session.
 */
#include "editor/manual_scheduler.h"
#include "editor/ping_session.h"
#include "network_builder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zyp::editor {
namespace {

using testing::Evaluated;
using testing::NetworkBuilder;

// ---- Manual clock ----

struct OrderCase {
    const char* name;
    std::vector<int> delays; // scheduled in this order, labelled 0, 1, 2, ...
    // The labels in the order they should fire. For delays 20, 0, 20, 10, 0 these are 1 and 4 at
    // time 0, 3 at 10, then 0 and 2 at 20.
    std::vector<int> expected;
};

TEST(ManualScheduler, FiresInTimeOrderAndTiesInSchedulingOrder) {
    const std::vector<OrderCase> cases = {
        {"ascending", {10, 20, 30}, {0, 1, 2}},
        {"descending", {30, 20, 10}, {2, 1, 0}},
        {"ties", {5, 5, 5}, {0, 1, 2}},
        {"mixed", {20, 0, 20, 10, 0}, {1, 4, 3, 0, 2}},
        {"negative counts as now", {1, -5, 0}, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualScheduler clock;
        std::vector<int> fired;
        // The label is captured by value, since i has moved on by the time a callback runs.
        for (int i = 0; i < static_cast<int>(c.delays.size()); ++i)
            clock.after(c.delays[static_cast<std::size_t>(i)], [&fired, i] { fired.push_back(i); });
        // Timers with a zero or negative delay are still waiting too: scheduling never runs a
        // callback on the spot.
        EXPECT_EQ(clock.pending(), c.delays.size());
        clock.advance(100);
        EXPECT_EQ(fired, c.expected);
        EXPECT_EQ(clock.pending(), 0u);
        // The clock ends at the full advance, not at the time of the last timer.
        EXPECT_EQ(clock.now(), 100);
    }
}

TEST(ManualScheduler, FiresExactlyAtTheDueMillisecondWithTheClockSetThere) {
    ManualScheduler clock;
    std::vector<std::int64_t> seen;
    clock.after(650, [&] { seen.push_back(clock.now()); });
    clock.after(1300, [&] { seen.push_back(clock.now()); });
    // One millisecond short of the first timer, so nothing may fire yet.
    clock.advance(649);
    EXPECT_TRUE(seen.empty());
    clock.advance(1);
    EXPECT_EQ(seen, std::vector<std::int64_t>{650});
    // This brings the clock to 1299, again one short of the second timer.
    clock.advance(649);
    EXPECT_EQ(seen.size(), 1u);
    // The advance ends at 2299, but during the callback the clock reads 1300.
    clock.advance(1000); // one step over the second timer: it still sees its own due time
    EXPECT_EQ(seen, (std::vector<std::int64_t>{650, 1300}));
    EXPECT_EQ(clock.now(), 2299);
    // A negative step is ignored, so time never runs backwards.
    clock.advance(-10);
    EXPECT_EQ(clock.now(), 2299);
}

TEST(ManualScheduler, CallbacksMayScheduleAndCancel) {
    ManualScheduler clock;
    std::vector<std::string> fired;
    // Declared before the first callback, which captures it by reference. It gets its real value
    // further down, before the clock moves and that callback runs.
    TimerId victim = 0;
    clock.after(10, [&] {
        fired.push_back("a@" + std::to_string(clock.now()));
        // Inside the same advance: fires after the timer already due at 20.
        clock.after(10, [&] { fired.push_back("chained@" + std::to_string(clock.now())); });
        // Due now: still fires in this advance, after everything scheduled before it for 10.
        clock.after(0, [&] { fired.push_back("zero@" + std::to_string(clock.now())); });
        // Past the end of this advance: waits for the next.
        clock.after(100, [&] { fired.push_back("late@" + std::to_string(clock.now())); });
        // Cancels a timer due at 15 from a callback at 10, inside the advance that would otherwise
        // reach it.
        clock.cancel(victim);
    });
    clock.after(10, [&] { fired.push_back("b@" + std::to_string(clock.now())); });
    clock.after(20, [&] { fired.push_back("c@" + std::to_string(clock.now())); });
    victim = clock.after(15, [&] { fired.push_back("victim"); });
    clock.advance(50);
    // At time 10, a and b were scheduled before zero. At time 20, c was scheduled at the start and
    // chained only when a fired, so c goes first.
    EXPECT_EQ(fired, (std::vector<std::string>{"a@10", "b@10", "zero@10", "c@20", "chained@20"}));
    // Just the late timer is left. It was set at 10 for 100 ms later, so it is due at 110, beyond
    // this advance.
    EXPECT_EQ(clock.pending(), 1u);
    clock.advance(60);
    EXPECT_EQ(fired.back(), "late@110");
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(ManualScheduler, CancellingIsHarmlessForUnknownFiredAndCancelledIds) {
    ManualScheduler clock;
    int count = 0;
    // The three timers add 1, 100 and 10, so the total tells which of them ran: 11 means the first
    // and the last.
    const auto fired = clock.after(1, [&] { ++count; });
    const auto cancelled = clock.after(2, [&] { count += 100; });
    const auto kept = clock.after(3, [&] { count += 10; });
    clock.advance(1);
    clock.cancel(fired);
    clock.cancel(cancelled);
    clock.cancel(cancelled);
    clock.cancel(9999);
    // Cancelling the same timer twice, or one that has fired, must not lower the count of the
    // timers still waiting.
    EXPECT_EQ(clock.pending(), 1u);
    clock.advance(5);
    EXPECT_EQ(count, 11);
    clock.cancel(kept);
    EXPECT_EQ(clock.pending(), 0u);
}

TEST(TimerGroup, CancelsItsOwnTimersOnlyAndOnDestruction) {
    ManualScheduler clock;
    int group = 0;
    int other = 0;
    // Set directly on the clock and due at the same time as a timer of the group, so it shows
    // whether the group cancels more than its own.
    clock.after(5, [&] { ++other; });
    {
        TimerGroup timers(clock);
        timers.after(5, [&] { ++group; });
        timers.after(6, [&] { ++group; });
        // The group stays usable after this: the timer set below is accepted, and the end of the
        // block has to cancel it.
        timers.cancelAll();
        EXPECT_EQ(clock.pending(), 1u);
        timers.after(7, [&] { ++group; });
    }
    // The count is 1 as before the block, but now because destroying the group removed the timer
    // for 7.
    EXPECT_EQ(clock.pending(), 1u);
    clock.advance(10);
    EXPECT_EQ(group, 0);
    EXPECT_EQ(other, 1);
}

// Forgets to cancel, as a sloppy event loop could: the session must still ignore stale timers.
class NoCancelScheduler : public Scheduler {
public:
    // Keeps a reference to the clock, so the clock must outlive this object.
    explicit NoCancelScheduler(ManualScheduler& clock) : m_clock(clock) {}
    TimerId after(int ms, std::function<void()> callback) override {
        // The timer goes onto the real clock, so it fires at its normal time whatever happens to
        // the session that set it.
        return m_clock.after(ms, std::move(callback));
    }
    // Does nothing on purpose. A cancelled timer still runs its callback, and the session has to
    // notice by itself that it is out of date.
    void cancel(TimerId) override {}

private:
    ManualScheduler& m_clock;
};

// ---- Ping sessions ----

const std::string kUnresolved = "Kan de bestemmingshost niet vinden.";
// The 3ms comes from fixedTime, which the tests pass in as the source of reply times.
const std::string kReply = "Antwoord van 192.168.1.20: tijd=3ms TTL=64";
const std::string kFirewall =
    "Time-out bij wachten op antwoord (geblokkeerd door de firewall van het doelapparaat).";
const std::string kNoCable = "Kan de bestemmingshost niet vinden: geen kabelverbinding.";

// A switch with PC-1, PC-2 and a web server (firewall on, only port 80 open) cabled to it;
// PC-3 has no cable.
struct Lan {
    NetworkBuilder b;
    // Filled by the constructor, so tests name devices and cables by role and do not depend on the
    // order in which ids are given out.
    std::string sw, pc1, pc2, server, pc3, cable1, cable2, cable3;
    Lan() {
        sw = b.add("switch", "Switch-1");
        pc1 = b.pc("PC-1", "192.168.1.10");
        pc2 = b.pc("PC-2", "192.168.1.20");
        server = b.addStatic("server-web", "Webserver-1", "192.168.1.50");
        // Used only until the rule is added. PC-3 comes after that, because adding a device may
        // move the list this refers to.
        auto& firewall = *b.device(server).config.firewall;
        firewall.enabled = true;
        // Removes the rules the builder may have put there, so the web rule is the only one and a
        // ping finds nothing that lets it through.
        firewall.rules->clear();
        model::FirewallRule web;
        web.protocol = "TCP";
        web.port = "80";
        web.action = "allow";
        firewall.rules->push_back(web);
        pc3 = b.pc("PC-3", "192.168.1.30");
        cable1 = b.cable(pc1, 0, sw, 0);
        cable2 = b.cable(pc2, 0, sw, 1);
        cable3 = b.cable(server, 0, sw, 2);
    }
};

// Stands in for a varying reply time, so the expected lines can be written out in full.
int fixedTime() {
    return 3;
}

// The order of the members matters. The sessions hold a reference to the clock and a listener that
// counts in changes, so both are declared before them. Members are destroyed in reverse order, so
// the sessions can still cancel their timers on a living clock. The listener captures this
// object's address, so a Fixture must not be copied or moved.
struct Fixture {
    Lan lan;
    ManualScheduler clock;
    int changes = 0;
    PingSessions pings{clock, [this] { ++changes; }};

    bool start(const std::string& source, const std::string& target) {
        // The evaluated network lives only for this call. That is enough, because a session
        // settles its lines at the start and does not look at the network again.
        const Evaluated e(lan.b.network);
        return pings.start(e.view, source, target, fixedTime);
    }
    // Needs a session: call it only after a successful start and before the session is ended.
    const PingSession& session() const { return *pings.current(); }
};

struct PlayCase {
    const char* name;
    // A name instead of an id, since the ids exist only once a Fixture has been built for the row.
    std::string source; // "pc1", "pc3"
    std::string target;
    std::string header;
    std::vector<std::string> lines;
    std::size_t hopCount; // 0 with hasHops false: no path at all
    bool hasHops;
    bool succeeds;
};

TEST(PingSessions, PlaysTheLinesOutToTheMillisecond) {
    const std::vector<PlayCase> cases = {
        {"unresolved address", "pc1", "192.168.1.99", "Pingen naar 192.168.1.99 met 32 bytes data:",
         std::vector<std::string>(4, kUnresolved), 0, false, false},
        {"reply", "pc1", "192.168.1.20", "Pingen naar PC-2 [192.168.1.20] met 32 bytes data:",
         std::vector<std::string>(4, kReply), 2, true, true},
        {"firewall", "pc1", "192.168.1.50",
         "Pingen naar Webserver-1 [192.168.1.50] met 32 bytes data:",
         std::vector<std::string>(4, kFirewall), 2, true, false},
        {"one line: no cable",
         "pc3",
         "192.168.1.20",
         "Pingen naar PC-2 [192.168.1.20] met 32 bytes data:",
         {kNoCable},
         0,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new clock and counter for each row, so the session id is 1 and the times count from 0.
        Fixture f;
        const auto source = c.source == "pc1" ? f.lan.pc1 : f.lan.pc3;
        ASSERT_TRUE(f.start(source, c.target));
        const auto& s = f.session();
        EXPECT_EQ(s.id, 1);
        EXPECT_EQ(s.sourceDeviceId, source);
        EXPECT_EQ(s.targetDeviceId, c.target); // typed text, even when it names a device
        // No path at all differs from an empty path, so this checks whether there is a value
        // before the size is looked at.
        ASSERT_EQ(s.hops.has_value(), c.hasHops);
        if (s.hops) {
            EXPECT_EQ(s.hops->size(), c.hopCount);
        }
        // The header is there as soon as start returns, before the clock has moved, and that is
        // the first change.
        EXPECT_EQ(s.log, std::vector<std::string>{c.header});
        EXPECT_EQ(s.status, PingSession::Running);
        EXPECT_EQ(f.changes, 1);
        EXPECT_EQ(animates(s), c.hopCount > 0);

        const int n = static_cast<int>(c.lines.size());
        // One step more than there are lines, since Done comes 650 ms after the last line. Four
        // lines arrive at 650, 1300, 1950 and 2600, and Done at 3250.
        for (int k = 1; k <= n + 1; ++k) {
            // Stops one millisecond early: the log still holds the header and the k - 1 lines
            // before this step.
            f.clock.advance(649);
            EXPECT_EQ(f.session().log.size(), static_cast<std::size_t>(k)) << "just before " << k;
            EXPECT_EQ(f.session().status, PingSession::Running);
            f.clock.advance(1);
            ASSERT_EQ(f.clock.now(), k * 650);
            if (k <= n) {
                EXPECT_EQ(f.session().log.size(), static_cast<std::size_t>(k + 1));
                EXPECT_EQ(f.session().log.back(), c.lines[static_cast<std::size_t>(k - 1)]);
                EXPECT_EQ(f.session().status, PingSession::Running);
            } else {
                EXPECT_EQ(f.session().status, PingSession::Done);
            }
        }
        EXPECT_EQ(f.clock.now(), n == 1 ? 1300 : 3250);
        EXPECT_EQ(f.changes, n + 2); // header, each line, done
        EXPECT_EQ(f.pings.succeeded(), c.succeeds);
        EXPECT_FALSE(animates(f.session()));
        // Done stays done and nothing else arrives.
        f.clock.advance(10000);
        EXPECT_EQ(f.session().log.size(), c.lines.size() + 1);
        EXPECT_EQ(f.changes, n + 2);
        EXPECT_EQ(f.clock.pending(), 0u);
    }
}

TEST(PingSessions, ByDeviceIdTheTargetIsThatId) {
    Fixture f;
    ASSERT_TRUE(f.start(f.lan.pc1, f.lan.pc2));
    // The target is stored as it was given, here the id, while the header still shows the name and
    // address.
    EXPECT_EQ(f.session().targetDeviceId, f.lan.pc2);
    EXPECT_EQ(f.session().log.front(), "Pingen naar PC-2 [192.168.1.20] met 32 bytes data:");
    EXPECT_EQ(f.session().hops->back().toDeviceId, f.lan.pc2);
}

TEST(PingSessions, LinesAreFixedWhenThePingStarts) {
    Fixture f;
    {
        const Evaluated e(f.lan.b.network);
        ASSERT_TRUE(f.pings.start(e.view, f.lan.pc1, "192.168.1.20", fixedTime));
    } // the evaluated network is gone
    // Without cables a new ping to PC-2 could not succeed, so the four replies below must come
    // from what was settled at the start.
    f.lan.b.network.cables.clear();
    // Four lines and the step to Done, at 650 ms each.
    f.clock.advance(3250);
    EXPECT_EQ(f.session().log,
              (std::vector<std::string>{"Pingen naar PC-2 [192.168.1.20] met 32 bytes data:",
                                        kReply, kReply, kReply, kReply}));
    EXPECT_EQ(f.session().status, PingSession::Done);
}

struct ReplaceCase {
    const char* name;
    bool schedulerCancels;
};

TEST(PingSessions, ANewPingReplacesTheRunningOneAtOnce) {
    // The outcome must be the same for both schedulers. The second proves that the session ignores
    // old timers even when they still fire.
    for (const auto& c : {ReplaceCase{"cancelling scheduler", true},
                          ReplaceCase{"scheduler that never cancels", false}}) {
        SCOPED_TRACE(c.name);
        Lan lan;
        ManualScheduler clock;
        NoCancelScheduler sloppy(clock);
        // The cast gives both branches the common base type. Without it the conditional would have
        // two unrelated classes.
        Scheduler& scheduler = c.schedulerCancels ? static_cast<Scheduler&>(clock) : sloppy;
        int changes = 0;
        PingSessions pings(scheduler, [&] { ++changes; });
        const Evaluated e(lan.b.network);

        ASSERT_TRUE(pings.start(e.view, lan.pc1, "192.168.1.99", fixedTime));
        clock.advance(1000); // header and one line
        ASSERT_EQ(pings.current()->log.size(), 2u);

        // From another device, 350 ms before the old session's next line.
        ASSERT_TRUE(pings.start(e.view, lan.pc2, "192.168.1.10", fixedTime));
        const auto& s = *pings.current();
        // The id goes up with each ping, so the replaced session and the new one can be told
        // apart.
        EXPECT_EQ(s.id, 2);
        EXPECT_EQ(s.sourceDeviceId, lan.pc2);
        EXPECT_EQ(s.log,
                  std::vector<std::string>{"Pingen naar PC-1 [192.168.1.10] met 32 bytes data:"});
        if (c.schedulerCancels) {
            // Four lines and Done for the new ping, with nothing left of the old one. The other
            // scheduler still holds the old timers, so the count is not checked there.
            EXPECT_EQ(clock.pending(), 5u);
        }
        const int changesAtStart = changes;

        // The old session's timers at 1300 .. 3250 fall inside the new one's first 650 ms.
        clock.advance(649);
        // The clock is at 1649. The old timer for 1300 has come up by now and must have added no
        // line and sent no notification.
        EXPECT_EQ(pings.current()->log.size(), 1u);
        EXPECT_EQ(pings.current()->status, PingSession::Running);
        EXPECT_EQ(changes, changesAtStart);
        clock.advance(1);
        EXPECT_EQ(pings.current()->log.size(), 2u);
        EXPECT_EQ(pings.current()->log.back(), "Antwoord van 192.168.1.10: tijd=3ms TTL=64");
        // Brings the clock to 4250, which is 3250 ms after the second ping started at 1000.
        clock.advance(2600);
        EXPECT_EQ(pings.current()->log.size(), 5u);
        EXPECT_EQ(pings.current()->status, PingSession::Done);
        // Four lines and Done. Any old timer that got through would push this higher.
        EXPECT_EQ(changes, changesAtStart + 5);
    }
}

TEST(PingSessions, EndingSilencesTheTimersAndTheCounterGoesOn) {
    for (const bool cancels : {true, false}) {
        SCOPED_TRACE(cancels ? "cancelling scheduler" : "scheduler that never cancels");
        Lan lan;
        ManualScheduler clock;
        NoCancelScheduler sloppy(clock);
        int changes = 0;
        PingSessions pings(cancels ? static_cast<Scheduler&>(clock) : sloppy, [&] { ++changes; });
        const Evaluated e(lan.b.network);

        pings.end(); // nothing to end: no change
        EXPECT_EQ(changes, 0);
        ASSERT_TRUE(pings.start(e.view, lan.pc1, "192.168.1.20", fixedTime));
        clock.advance(700);
        pings.end();
        EXPECT_FALSE(pings.current().has_value());
        // A reply had already arrived at 650, but success is a fact of the current session, and
        // there is none now.
        EXPECT_FALSE(pings.succeeded());
        // The header, the line at 650 and the ending itself.
        EXPECT_EQ(changes, 3);
        // Passes the times of all remaining timers. With the scheduler that never cancels they do
        // fire, and must not bring the session back.
        clock.advance(5000);
        EXPECT_FALSE(pings.current().has_value());
        EXPECT_EQ(changes, 3);

        ASSERT_TRUE(pings.start(e.view, lan.pc1, "192.168.1.20", fixedTime));
        // Ending a session does not reset the counter, so the next ping gets 2 and its id never
        // matches a timer of the first.
        EXPECT_EQ(pings.current()->id, 2);
        EXPECT_EQ(pings.counter(), 2);
    }
}

TEST(PingSessions, AnUnknownSourceChangesNothing) {
    Fixture f;
    ASSERT_TRUE(f.start(f.lan.pc1, "192.168.1.20"));
    f.clock.advance(650);
    // The start is refused before anything is touched: the running session, its timers, the
    // counter and the listener all stay as they were.
    EXPECT_FALSE(f.start("d999", "192.168.1.20"));
    EXPECT_EQ(f.pings.counter(), 1);
    EXPECT_EQ(f.session().id, 1);
    // The header and the first line at 650. The refused start adds no notification.
    EXPECT_EQ(f.changes, 2);
    // From 650 to 3250, the normal end of the first ping.
    f.clock.advance(2600);
    EXPECT_EQ(f.session().log.size(), 5u); // the running ping played on
    EXPECT_EQ(f.session().status, PingSession::Done);

    // The same refusal when nothing is running: no session appears and no timer is set.
    Fixture empty;
    EXPECT_FALSE(empty.start("", "192.168.1.20"));
    EXPECT_FALSE(empty.pings.current().has_value());
    EXPECT_EQ(empty.clock.pending(), 0u);
    EXPECT_EQ(empty.changes, 0);
}

TEST(PingSessions, TheListenerMayStartANewPing) {
    Lan lan;
    ManualScheduler clock;
    const Evaluated e(lan.b.network);
    // The listener reaches the sessions through this pointer. It is set right after construction,
    // before the first start can send a notification.
    PingSessions* self = nullptr;
    // Without this flag the second ping would start a third when it is done, and so on.
    bool restarted = false;
    PingSessions pings(clock, [&] {
        // When the first ping is done, ping again from inside the notification.
        if (!restarted && self->current()->status == PingSession::Done) {
            restarted = true;
            self->start(e.view, lan.pc2, "192.168.1.10", fixedTime);
        }
    });
    self = &pings;
    ASSERT_TRUE(pings.start(e.view, lan.pc1, "192.168.1.20", fixedTime));
    // The first ping is done exactly at 3250, so the second one starts inside that timer's
    // callback while the clock is still advancing.
    clock.advance(3250);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(pings.current()->id, 2);
    // Only the header: the new ping counts from 3250, so its first line is due at 3900.
    EXPECT_EQ(pings.current()->log.size(), 1u);
    clock.advance(3250);
    EXPECT_EQ(pings.current()->log.size(), 5u);
    EXPECT_EQ(pings.current()->status, PingSession::Done);
}

TEST(PingSessions, DestroyedOwnerLeavesNoTimers) {
    Lan lan;
    ManualScheduler clock;
    {
        const Evaluated e(lan.b.network);
        // Without a listener the sessions must work just the same.
        PingSessions pings(clock);
        ASSERT_TRUE(pings.start(e.view, lan.pc1, "192.168.1.20", fixedTime));
        EXPECT_EQ(clock.pending(), 5u);
    }
    // The sessions took their five timers with them when the block ended, while the clock declared
    // outside it lives on.
    EXPECT_EQ(clock.pending(), 0u);
    clock.advance(5000); // would reach a dead owner otherwise
}

// ---- What the canvas and the workspace read ----

PingSession sessionWith(PingSession::Status status, std::optional<std::vector<sim::Hop>> hops,
                        std::vector<std::string> log = {}) {
    // Makes a session without a scheduler or network. Source d1 and the typed target address are
    // fixed, and the deletion cases below count on both values.
    PingSession s;
    s.id = 1;
    s.sourceDeviceId = "d1";
    s.targetDeviceId = "192.168.1.20";
    s.hops = std::move(hops);
    s.log = std::move(log);
    s.status = status;
    return s;
}

TEST(PingSessionFacts, AnimatesOnlyARunningSessionWithAHop) {
    // A hop holds the cable id first, then the device it leaves and the device it reaches.
    const std::vector<sim::Hop> path = {{"c1", "d1", "d2"}};
    struct Case {
        const char* name;
        PingSession session;
        bool expected;
    };
    // Two things are needed at once, a running status and at least one hop. The last two rows keep
    // an empty path and a missing path apart, and neither animates.
    const std::vector<Case> cases = {
        {"running with a hop", sessionWith(PingSession::Running, path), true},
        {"done with a hop", sessionWith(PingSession::Done, path), false},
        {"running, empty path", sessionWith(PingSession::Running, std::vector<sim::Hop>{}), false},
        {"running, no path", sessionWith(PingSession::Running, std::nullopt), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(animates(c.session), c.expected);
    }
}

TEST(PingSessionFacts, SucceededOnceALineBeginsWithAntwoord) {
    struct Case {
        std::vector<std::string> log;
        bool expected;
    };
    // The word must open a line and match exactly. It does not count inside the header, after a
    // space, or in lower case within a time-out line. One matching line is enough, even after a
    // failed one.
    const std::vector<Case> cases = {
        {{}, false},
        {{"Pingen naar PC-2 [192.168.1.20] met 32 bytes data:"}, false},
        {{"Pingen naar Antwoord met 32 bytes data:"}, false},
        {{"header", " Antwoord van 1.2.3.4: tijd=1ms TTL=64"}, false},
        {{"header", "Antwoord van 192.168.1.20: tijd=1ms TTL=64"}, true},
        {{"header", "Time-out bij wachten op antwoord.", "Antwoord"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.log));
        // The status is Running throughout, so a ping counts as succeeded from its first reply and
        // does not have to be done.
        EXPECT_EQ(succeeded(sessionWith(PingSession::Running, std::nullopt, c.log)), c.expected);
    }
}

TEST(PingSessionFacts, ConcernsDeletedDevicesAndCablesItShows) {
    // d1 -c1-> d2 -c2-> d3, started with a typed address.
    const std::vector<sim::Hop> path = {{"c1", "d1", "d2"}, {"c2", "d2", "d3"}};
    struct Case {
        const char* name;
        std::optional<std::vector<sim::Hop>> hops;
        std::unordered_set<std::string> devices;
        std::unordered_set<std::string> cables;
        bool expected;
    };
    // Deleted devices are compared with the source, the target text and both ends of each hop, and
    // deleted cables with the cable of each hop. The two sets are kept apart, so c1 among the
    // devices matches nothing. Without a path just the source and target text are left, which is
    // why deleting d3 and c1 then has no effect.
    const std::vector<Case> cases = {
        {"nothing deleted", path, {}, {}, false},
        {"unrelated", path, {"d9"}, {"c9"}, false},
        {"source", path, {"d1"}, {}, true},
        {"typed target text", std::nullopt, {"192.168.1.20"}, {}, true},
        {"device between hops", path, {"d2"}, {}, true},
        {"device at the far end", path, {"d3"}, {}, true},
        {"first cable", path, {}, {"c1"}, true},
        {"last cable", path, {}, {"c2"}, true},
        {"a cable id among devices", path, {"c1"}, {}, false},
        {"a device id among cables", path, {}, {"d2"}, false},
        {"no path, far device", std::nullopt, {"d3"}, {"c1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(concerns(sessionWith(PingSession::Running, c.hops), c.devices, c.cables),
                  c.expected);
    }
}

} // namespace
} // namespace zyp::editor
