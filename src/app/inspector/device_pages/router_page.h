#pragma once

#include "editor/scheduler.h"
#include "editor/workspace.h"
#include "inspector/bound_fields.h"
#include "inspector/draft_holder.h"
#include "model/network.h"

#include <QWidget>

namespace zyp::app {

class SaveConfirmation;

// The gateway and DHCP page a consumer router serves on its LAN address. The fields edit a draft
// of the router as it was when the page opened; a save writes the LAN address and a new DHCP
// scope.
class RouterPage : public QWidget {
    Q_OBJECT
public:
    RouterPage(const model::Device& device, editor::Workspace& workspace,
               editor::Scheduler& scheduler, QWidget* parent = nullptr);

private:
    void save();

    editor::Workspace& m_workspace;
    model::DeviceId m_deviceId;
    QString m_label;
    DraftHolder m_draft;
    DraftBindings m_fields;
    SaveConfirmation* m_confirmation;
};

} // namespace zyp::app
