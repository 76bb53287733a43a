#pragma once

#include "editor/derive.h"
#include "model/network.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyp::editor {

inline constexpr std::string_view kCableInfoTitle = "Kabel-eigenschappen";

using CableInfoRows = std::vector<std::pair<std::string_view, std::string>>;

// Van, Naar, Status and Verloop of a cable; none when the cable or one of its devices is gone,
// which closes the panel.
std::optional<CableInfoRows> cableInfoRows(const model::Network& network, const Derived& derived,
                                           std::string_view cableId);

} // namespace zyp::editor
