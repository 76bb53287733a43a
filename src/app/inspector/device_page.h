#pragma once

#include "inspector/tab_body.h"
#include "sim/web_request.h"

#include <string>

namespace zyp::app {

// The web interface of a device as the Webbrowser tab shows it in its page frame: the consumer
// router's, the managed switch's, the enterprise router's status page or the server management
// console. `status` is one of the four device-page states, `deviceId` the device it belongs to.
// The browser calls `refresh` on the page after every change of the saved network, and drops the
// page when its device no longer exists. Apply operations go through `context.workspace`.
// Returns nullptr for any other status.
TabBody* createDevicePage(sim::PageStatus status, const model::DeviceId& deviceId,
                          const InspectorContext& context, QWidget* parent);

} // namespace zyp::app
