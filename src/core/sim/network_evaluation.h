#pragma once

#include "sim/network_status.h"
#include "sim/reachability.h"
#include "sim/web_request.h"

#include <string_view>

namespace zyp::sim {

// The engine's view of one network state: usable cables, status and the reach view, built once
// and shared by every question asked about it (a checker command, or all rules of a grading).
struct NetworkEvaluation {
    NetworkEvaluation(const Devices& networkDevices, const Cables& cables, bool autoMdix)
        : devices(networkDevices), usable(usableCables(cables, devices, autoMdix)),
          status(networkStatus(devices, usable)), view(devices, usable, status.assignments) {}
    NetworkEvaluation(const NetworkEvaluation&) = delete;
    NetworkEvaluation& operator=(const NetworkEvaluation&) = delete;

    Devices devices;
    Cables usable;
    NetworkStatus status;
    NetworkView view; // refers to the members above
};

// A device as the checker's commands and rules files name it: by id (d3), or else the first
// device with that name (PC-1).
const Device* deviceByName(const Devices& devices, std::string_view name);

// The text the browser shows beside a page's state: the title, the failure message, or the name
// of the device whose page opened.
std::string pageText(const NetworkView& view, const PageState& page);

} // namespace zyp::sim
