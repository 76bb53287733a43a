#pragma once

#include "sim/network_status.h"

#include <string_view>

namespace zyp::scene {

// The three colours of a status dot and of the power button.
namespace look {
inline constexpr std::string_view kStatusRed = "#dc2626";
inline constexpr std::string_view kStatusAmber = "#f59e0b";
inline constexpr std::string_view kStatusGreen = "#16a34a";
} // namespace look

// How a status and a power state look on the canvas and in the legend: a colour and its tooltip.
struct StatusLook {
    std::string_view color;
    std::string_view label;
};
StatusLook statusLook(sim::Status status);
inline constexpr std::string_view kOutOfBandColor = "#2563eb";
inline constexpr std::string_view kOutOfBandLabel = "Out-of-Band (OOB) beheernetwerk (mgmt0)";
// Colour and tooltip of a power state ("on", "off", "booting").
StatusLook powerLook(const model::Device& device);

} // namespace zyp::scene
