#include "inspector/switch_vlan_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/port_cell_layout.h"
#include "inspector/port_settings.h"
#include "inspector/port_vlan_cell.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kMinCellWidth = 62;
constexpr int kCellGap = 6;

} // namespace

SwitchVlanTab::SwitchVlanTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft), m_fields(draft) {
    auto* column = bodyColumn(this);

    auto* management = new Section(QStringLiteral("settings-2"), QStringLiteral(" Beheer"), this);
    management->add(
        m_fields.text(new Ipv4Field(QStringLiteral("Beheer-IP (WebGUI, altijd op VLAN 1)"),
                                    qtText(inspector::kDefaultManagementIp), management),
                      inspector::managementIpField()));
    management->add(hint(
        QStringLiteral("Alleen bereikbaar vanaf poorten die ook in VLAN 1 zitten. Surf er vanaf "
                       "een PC naartoe in diens Webbrowser-tabblad om de WebGUI te openen."),
        management));
    column->addWidget(management);

    auto* ports = new Section(QStringLiteral("layers"), QStringLiteral(" VLAN per poort"), this);
    ports->add(hint(QStringLiteral("\"Access\" koppelt een poort aan 1 VLAN. \"Trunk\" (802.1Q) "
                                   "draagt alle VLAN's door, gebruik dit voor de uplink naar een "
                                   "andere switch of router."),
                    ports));
    m_grid = new QWidget(ports);
    m_cells = new PortCellLayout(kMinCellWidth, kCellGap, m_grid);
    ports->add(m_grid);
    column->addWidget(ports);

    refresh(context);
}

void SwitchVlanTab::rebuildCells(std::int64_t count) {
    for (PortVlanCell* cell : m_ports) {
        cell->hide();
        m_cells->removeWidget(cell);
        cell->deleteLater();
    }
    m_ports.clear();
    for (std::int64_t k = 0; k < count; ++k) {
        auto* cell = new PortVlanCell(QStringLiteral("P%1").arg(k + 1), std::nullopt, m_grid);
        connect(cell, &PortVlanCell::modeChosen, this, [this, k](const QString& chosen) {
            m_draft.update(inspector::withPortMode(m_draft.draft(), k, chosen.toStdString()));
        });
        connect(cell, &PortVlanCell::vlanEdited, this, [this, k](const QString& text) {
            m_draft.update(inspector::withPortVlan(m_draft.draft(), k,
                                                   inspector::typedVlan(text.toStdString())));
        });
        m_cells->addWidget(cell);
        m_ports.push_back(cell);
    }
}

void SwitchVlanTab::refresh(const InspectorContext& context) {
    const inspector::Draft& draft = m_draft.draft();
    m_fields.refresh();
    const std::int64_t count =
        std::clamp<std::int64_t>(inspector::draftPortCount(draft), 0, inspector::kMaxPortCells);
    if (static_cast<std::int64_t>(m_ports.size()) != count)
        rebuildCells(count);
    // What is plugged in now, in the saved network: a cable to a port beyond the draft's count
    // is cut only on Save.
    const auto peers =
        context.device && context.network && context.derived
            ? inspector::portPeers(context.network->devices, context.derived->usableCables,
                                   context.device->id, count)
            : std::vector<std::string>(static_cast<std::size_t>(count));
    for (std::int64_t k = 0; k < count; ++k) {
        PortVlanCell* cell = m_ports[static_cast<std::size_t>(k)];
        cell->setPeer(QString::fromStdString(peers[static_cast<std::size_t>(k)]));
        cell->showPort(inspector::draftPortMode(draft, k), inspector::draftPortVlan(draft, k));
    }
}

} // namespace zyp::app
