#pragma once

#include <cstdint>

namespace zyp::editor {

// What a workspace change touched, so that a listener redraws only what it shows.
enum class Change : std::uint16_t {
    Network = 1u << 0,   // devices or cables, or what the simulation derives from them
    Geometry = 1u << 1,  // places of devices and hand-laid routes
    Routes = 1u << 2,    // the cable routes drawn
    Selection = 1u << 3, // selection, clipboard, cable info
    View = 1u << 4,      // zoom, pan and what the canvas shows
    Tabs = 1u << 5,      // tab list, names, dirty marks, renaming
    Dialogs = 1u << 6,   // open dialogs, prompts, Inspector slots
    Ping = 1u << 7,      // the ping session
    Settings = 1u << 8,  // program-wide settings and menu toggles
};

class ChangeSet {
public:
    constexpr ChangeSet() = default;
    constexpr ChangeSet(Change change) : m_bits(static_cast<std::uint16_t>(change)) {}

    static constexpr ChangeSet all() { return fromBits(0x1ff); }

    constexpr bool has(Change change) const {
        return (m_bits & static_cast<std::uint16_t>(change)) != 0;
    }
    constexpr bool hasAny(ChangeSet other) const { return (m_bits & other.m_bits) != 0; }
    constexpr bool empty() const { return m_bits == 0; }

    constexpr ChangeSet operator|(ChangeSet other) const { return fromBits(m_bits | other.m_bits); }
    constexpr ChangeSet& operator|=(ChangeSet other) {
        m_bits |= other.m_bits;
        return *this;
    }
    constexpr bool operator==(const ChangeSet&) const = default;

private:
    static constexpr ChangeSet fromBits(unsigned bits) {
        ChangeSet set;
        set.m_bits = static_cast<std::uint16_t>(bits);
        return set;
    }
    std::uint16_t m_bits = 0;
};

constexpr ChangeSet operator|(Change a, Change b) {
    return ChangeSet(a) | ChangeSet(b);
}

// Everything a new live network can touch: its content, what is derived from it, and whatever
// referred to a device or cable that went away.
inline constexpr ChangeSet kLiveNetworkChanged = Change::Network | Change::Geometry |
                                                 Change::Routes | Change::Selection | Change::Tabs |
                                                 Change::Dialogs | Change::Ping;

} // namespace zyp::editor
