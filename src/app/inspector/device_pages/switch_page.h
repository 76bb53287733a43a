#pragma once

#include "editor/scheduler.h"
#include "editor/workspace.h"
#include "model/network.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zyp::app {

class SaveConfirmation;

// The port VLAN page a managed switch serves on its management address. It edits its own copy of
// the switch's port lists, taken when the page opens, and writes both lists at once on save.
class SwitchPage : public QWidget {
    Q_OBJECT
public:
    SwitchPage(const model::Device& device, const sim::Cables& usableCables,
               editor::Workspace& workspace, editor::Scheduler& scheduler,
               QWidget* parent = nullptr);

private:
    QWidget* portCell(std::int64_t port, bool linked, QWidget* grid);
    void save();

    editor::Workspace& m_workspace;
    model::DeviceId m_deviceId;
    QString m_label;
    std::vector<std::optional<std::int64_t>> m_vlans;
    std::vector<std::optional<std::string>> m_modes;
    SaveConfirmation* m_confirmation = nullptr;
};

} // namespace zyp::app
