#pragma once

#include "editor/scheduler.h"
#include "packets/packet_events.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

// The messages of the last ping or page request, as the "Pakketten" view shows them.
struct PacketTraffic {
    int id = 0; // one more for every traffic shown, so a view knows when to start over
    std::string sourceDeviceId;
    std::vector<packets::PacketEvent> events;
};

enum class ReplaySpeed { Slow, Normal, Fast };
inline constexpr ReplaySpeed kReplaySpeeds[] = {ReplaySpeed::Slow, ReplaySpeed::Normal,
                                                ReplaySpeed::Fast};
std::string_view speedLabel(ReplaySpeed speed); // "Langzaam", "Normaal", "Snel"
// Time from one event to the next while playing.
int stepIntervalMs(ReplaySpeed speed);
// How long the dot of one event takes along its cable: most of a step, so it arrives before the
// next one leaves.
int dotTravelMs(ReplaySpeed speed);

// Plays the traffic one event at a time. Before the first step nothing is picked and everything
// counts as having happened; a step or a pick makes the events up to the picked one happen.
// The scheduler must outlive this object.
class PacketReplay {
public:
    using Changed = std::function<void()>;

    explicit PacketReplay(Scheduler& scheduler, Changed changed = {});
    PacketReplay(const PacketReplay&) = delete;
    PacketReplay& operator=(const PacketReplay&) = delete;

    // Replaces what is shown; nothing picked, not playing, the speed kept.
    void show(std::string sourceDeviceId, std::vector<packets::PacketEvent> events);
    void end();

    const std::optional<PacketTraffic>& traffic() const { return m_traffic; }
    // The event whose layers and dot are shown.
    std::optional<std::size_t> picked() const { return m_picked; }
    const packets::PacketEvent* pickedEvent() const;
    // How many events have happened by now, from the first.
    std::size_t happened() const;
    // Grows with every step, pick, new traffic and end, so that the canvas moves the dot.
    std::uint64_t moves() const { return m_moves; }

    bool canStep() const;
    // One event on: the first when nothing is picked yet. Playing goes on.
    void step();
    // Picks an event of the table; playing stops.
    void pick(std::size_t index);
    // Steps every interval until the last event; from the start when at the end.
    void play();
    void pause();
    bool playing() const { return m_playing; }
    void setSpeed(ReplaySpeed speed);
    ReplaySpeed speed() const { return m_speed; }

private:
    void moveTo(std::size_t index);
    void scheduleNext();
    void notify();

    TimerGroup m_timers;
    Changed m_changed;
    int m_counter = 0;
    std::optional<PacketTraffic> m_traffic;
    std::optional<std::size_t> m_picked;
    std::uint64_t m_moves = 0;
    bool m_playing = false;
    ReplaySpeed m_speed = ReplaySpeed::Normal;
};

// The events `deviceId` sent or received (or handled itself), in order.
std::vector<packets::PacketEvent> eventsOf(const std::vector<packets::PacketEvent>& events,
                                           std::string_view deviceId);

// What the switch `switchId` has learned from the events that have happened.
std::vector<packets::LearnedAddress> learnedBy(const PacketReplay& replay,
                                               const std::vector<model::Device>& devices,
                                               std::string_view switchId);

} // namespace zyp::editor
