#pragma once

#include "inspector/draft.h"
#include "model/global_settings.h"
#include "sim/segment_graph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyp::inspector {

// A file may claim any port count; a grid of port cells stops at this many, so that a wrong
// number cannot freeze a window.
inline constexpr std::int64_t kMaxPortCells = 256;

// Setting an entry past the end of a port list first fills the gap with the default (VLAN 1,
// "access", an empty allowed list); the other lists are not touched.
Draft withPortVlan(Draft draft, std::int64_t port, std::int64_t vlan);
Draft withPortMode(Draft draft, std::int64_t port, std::string mode); // "access" or "trunk"
Draft withAllowedVlans(Draft draft, std::int64_t port, std::string text);

// Reading values of the draft's lists: VLAN 1, "access" and "" beyond their end or when empty.
std::int64_t draftPortVlan(const Draft& draft, std::int64_t port);
std::string draftPortMode(const Draft& draft, std::int64_t port);
std::string draftAllowedVlans(const Draft& draft, std::int64_t port);

// Whether some trunk LAN port (1..4) of a consumer router has an allowed list that cannot be read.
bool anyTrunkListInvalid(const Draft& draft);

// The sizes the switch's "Aantal poorten" list offers, ascending: the allowed variants plus the
// draft's own count.
std::vector<int> switchPortCountChoices(const model::GlobalSettings& settings,
                                        std::int64_t draftPortCount);
// "8 poorten"; for a WAN port "1 poort", "2 poorten".
std::string portCountText(std::int64_t count);

// Usable cables attached to the device at a port index of `portCount` or more: what Save will cut.
int looseCableCount(const sim::Cables& usable, std::string_view deviceId, std::int64_t portCount);
// "1 aangesloten kabel komt los te hangen bij opslaan." / "{n} aangesloten kabels komen los te
// hangen bij opslaan."; none for 0.
std::optional<std::string> looseCableWarning(int count);

// Per port 0..portCount-1 the name of the device at the other end of its cable, empty for a port
// with none, so a port list can say what is plugged in. The first usable cable of a port counts.
std::vector<std::string> portPeers(const sim::Devices& devices, const sim::Cables& usable,
                                   std::string_view deviceId, std::int64_t portCount);

} // namespace zyp::inspector
