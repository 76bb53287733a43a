#pragma once

#include "editor/scheduler.h"
#include "editor/workspace.h"
#include "model/network.h"

#include <QWidget>

namespace zyp::app {

class Ipv4Field;
class SaveConfirmation;

// The gateway and DHCP page a consumer router serves on its LAN address. The fields start from the
// router as it was when the page opened; a save writes the LAN address and a new DHCP scope.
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
    Ipv4Field* m_lanAddress;
    Ipv4Field* m_startIp;
    Ipv4Field* m_endIp;
    SaveConfirmation* m_confirmation;
};

} // namespace zyp::app
