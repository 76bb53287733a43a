#include "inspector/device_pages/switch_page.h"

#include "inspector/device_pages/page_frame.h"
#include "inspector/field_checks.h"
#include "inspector/port_cell_layout.h"
#include "inspector/port_settings.h"
#include "inspector/port_vlan_cell.h"
#include "model/device_ports.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kMinCellWidth = 66;
constexpr int kCellGap = 6;

// Device and port must match on the same cable end, so a cable from port 3 of another switch to
// port 5 of this one does not light port 3 here.
bool portLinked(const sim::Cables& usable, const std::string& deviceId, std::int64_t port) {
    return std::any_of(usable.begin(), usable.end(), [&](const model::Cable& cable) {
        const auto at = [&](const model::CableEnd& end) {
            return model::deviceIdOf(end) == deviceId && model::portIndexOf(end) == port;
        };
        return at(cable.from) || at(cable.to);
    });
}

} // namespace

SwitchPage::SwitchPage(const model::Device& device, const sim::Cables& usableCables,
                       editor::Workspace& workspace, editor::Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_deviceId(device.id),
      m_label(QString::fromStdString(device.label)), m_draft(inspector::draftFrom(device)) {
    const std::int64_t count = std::clamp<std::int64_t>(inspector::draftPortCount(m_draft.draft()),
                                                        0, inspector::kMaxPortCells);
    auto* column = pageColumn(this, TitleLook::Cyan, QStringLiteral("server-cog"),
                              QStringLiteral("SwitchOS Web Management"),
                              QStringLiteral("Port VLAN Config: %1").arg(m_label));
    auto* grid = new QWidget(this);
    auto* cells = new PortCellLayout(kMinCellWidth, kCellGap, grid);
    const auto peers =
        inspector::portPeers(workspace.live().devices, usableCables, device.id, count);
    for (std::int64_t k = 0; k < count; ++k) {
        auto* cell = new PortVlanCell(QStringLiteral("Poort %1").arg(k + 1),
                                      portLinked(usableCables, device.id, k), grid);
        cell->setPeer(QString::fromStdString(peers[static_cast<std::size_t>(k)]));
        const auto showCell = [this, cell, k] {
            const auto& draft = m_draft.draft();
            cell->showPort(inspector::draftPortMode(draft, k), inspector::draftPortVlan(draft, k));
        };
        showCell();
        connect(cell, &PortVlanCell::modeChosen, this, [this, k, showCell](const QString& mode) {
            m_draft.update(inspector::withPortMode(m_draft.draft(), k, mode.toStdString()));
            showCell();
            m_confirmation->dismiss();
        });
        connect(cell, &PortVlanCell::vlanEdited, this, [this, k, showCell](const QString& text) {
            m_draft.update(inspector::withPortVlan(m_draft.draft(), k,
                                                   inspector::typedVlan(text.toStdString())));
            showCell();
            m_confirmation->dismiss();
        });
        cells->addWidget(cell);
    }
    column->addWidget(grid);

    auto* saveButton = pageSaveButton(QStringLiteral(" Wijzigingen opslaan"), this);
    connect(saveButton, &QPushButton::clicked, this, &SwitchPage::save);
    column->addWidget(saveButton);
    m_confirmation = new SaveConfirmation(scheduler, this);
    column->addWidget(m_confirmation);
}

void SwitchPage::save() {
    if (const auto* current = model::deviceById(m_workspace.live(), m_deviceId))
        m_workspace.replaceDevice(
            inspector::savedDevice(*current, m_draft.draft(), inspector::SaveForm::SwitchPage));
    m_confirmation->showFor(QStringLiteral(" VLAN instellingen opgeslagen op %1").arg(m_label));
}

} // namespace zyp::app
