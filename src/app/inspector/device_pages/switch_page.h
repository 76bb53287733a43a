#pragma once

#include "editor/scheduler.h"
#include "editor/workspace.h"
#include "inspector/draft_holder.h"
#include "model/network.h"

#include <QWidget>

namespace zyp::app {

class SaveConfirmation;

// The port VLAN page a managed switch serves on its management address. It edits its own draft
// of the switch, taken when the page opens, and writes both port lists at once on save.
class SwitchPage : public QWidget {
    Q_OBJECT
public:
    SwitchPage(const model::Device& device, const sim::Cables& usableCables,
               editor::Workspace& workspace, editor::Scheduler& scheduler,
               QWidget* parent = nullptr);

private:
    void save();

    editor::Workspace& m_workspace;
    model::DeviceId m_deviceId;
    QString m_label;
    DraftHolder m_draft;
    SaveConfirmation* m_confirmation = nullptr;
};

} // namespace zyp::app
