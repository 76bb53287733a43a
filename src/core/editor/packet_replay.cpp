#include "editor/packet_replay.h"

#include <algorithm>

namespace zyp::editor {

std::string_view speedLabel(ReplaySpeed speed) {
    switch (speed) {
    case ReplaySpeed::Slow:
        return "Langzaam";
    case ReplaySpeed::Normal:
        return "Normaal";
    case ReplaySpeed::Fast:
        return "Snel";
    }
    return "Normaal";
}

int stepIntervalMs(ReplaySpeed speed) {
    switch (speed) {
    case ReplaySpeed::Slow:
        return 1600;
    case ReplaySpeed::Normal:
        return 800;
    case ReplaySpeed::Fast:
        return 300;
    }
    return 800;
}

int dotTravelMs(ReplaySpeed speed) {
    return stepIntervalMs(speed) * 3 / 4;
}

PacketReplay::PacketReplay(Scheduler& scheduler, Changed changed)
    : m_timers(scheduler), m_changed(std::move(changed)) {}

void PacketReplay::show(std::string sourceDeviceId, std::vector<packets::PacketEvent> events) {
    m_timers.cancelAll();
    m_traffic = PacketTraffic{++m_counter, std::move(sourceDeviceId), std::move(events)};
    m_picked.reset();
    m_playing = false;
    ++m_moves;
    notify();
}

void PacketReplay::end() {
    if (!m_traffic)
        return;
    m_timers.cancelAll();
    m_traffic.reset();
    m_picked.reset();
    m_playing = false;
    ++m_moves; // its dot goes too
    notify();
}

const packets::PacketEvent* PacketReplay::pickedEvent() const {
    if (!m_traffic || !m_picked || *m_picked >= m_traffic->events.size())
        return nullptr;
    return &m_traffic->events[*m_picked];
}

std::size_t PacketReplay::happened() const {
    if (!m_traffic)
        return 0;
    return m_picked ? *m_picked + 1 : m_traffic->events.size();
}

bool PacketReplay::canStep() const {
    if (!m_traffic || m_traffic->events.empty())
        return false;
    return !m_picked || *m_picked + 1 < m_traffic->events.size();
}

void PacketReplay::step() {
    if (!canStep())
        return;
    moveTo(m_picked ? *m_picked + 1 : 0);
    if (m_playing)
        scheduleNext();
    notify();
}

void PacketReplay::pick(std::size_t index) {
    if (!m_traffic || index >= m_traffic->events.size())
        return;
    m_timers.cancelAll();
    m_playing = false;
    moveTo(index);
    notify();
}

void PacketReplay::play() {
    if (!m_traffic || m_traffic->events.empty() || m_playing)
        return;
    m_playing = true;
    if (!canStep())
        m_picked.reset();
    // The first event shows at once; the rest follow at the chosen speed.
    step();
}

void PacketReplay::pause() {
    if (!m_playing)
        return;
    m_timers.cancelAll();
    m_playing = false;
    notify();
}

void PacketReplay::setSpeed(ReplaySpeed speed) {
    if (speed == m_speed)
        return;
    m_speed = speed;
    if (m_playing) {
        m_timers.cancelAll();
        scheduleNext();
    }
    notify();
}

void PacketReplay::moveTo(std::size_t index) {
    m_picked = index;
    ++m_moves;
}

void PacketReplay::scheduleNext() {
    m_timers.cancelAll();
    if (!canStep()) {
        m_playing = false;
        return;
    }
    m_timers.after(stepIntervalMs(m_speed), [this] { step(); });
}

void PacketReplay::notify() {
    if (m_changed)
        m_changed();
}

std::vector<packets::PacketEvent> eventsOf(const std::vector<packets::PacketEvent>& events,
                                           std::string_view deviceId) {
    std::vector<packets::PacketEvent> out;
    std::copy_if(events.begin(), events.end(), std::back_inserter(out), [&](const auto& event) {
        return event.fromId == deviceId || event.toId == deviceId;
    });
    return out;
}

std::vector<packets::LearnedAddress> learnedBy(const PacketReplay& replay,
                                               const std::vector<model::Device>& devices,
                                               std::string_view switchId) {
    const auto& traffic = replay.traffic();
    if (!traffic)
        return {};
    const auto count = static_cast<std::ptrdiff_t>(replay.happened());
    const std::vector<packets::PacketEvent> happened(traffic->events.begin(),
                                                     traffic->events.begin() + count);
    auto tables = packets::macTables(happened, devices);
    const auto it = tables.find(std::string(switchId));
    return it == tables.end() ? std::vector<packets::LearnedAddress>{} : std::move(it->second);
}

} // namespace zyp::editor
