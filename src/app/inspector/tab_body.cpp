#include "inspector/tab_body.h"

#include "editor/workspace.h"
#include "model/device_ports.h"

namespace zyp::app {

InspectorContext liveContext(editor::Workspace& workspace, const model::GlobalSettings& settings,
                             editor::Scheduler* scheduler, const model::DeviceId& deviceId) {
    InspectorContext context;
    context.device = model::deviceById(workspace.live(), deviceId);
    context.network = &workspace.live();
    context.derived = &workspace.derived();
    context.settings = &settings;
    context.allowAdvancedServerRoles = workspace.allowAdvancedServerRoles();
    context.workspace = &workspace;
    context.scheduler = scheduler;
    return context;
}

} // namespace zyp::app
