#include "inspector/switch_vlan_tab.h"

#include "inspector/draft_holder.h"
#include "inspector/keep_place.h"
#include "inspector/peer_label.h"
#include "inspector/port_cell_layout.h"
#include "inspector/port_settings.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/text_label.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kMinCellWidth = 62;
constexpr int kCellGap = 6;
// A file may claim any port count; beyond this many cells the grid stops, so a wrong number
// cannot freeze the window.
constexpr std::int64_t kMaxCells = 256;

QLabel* centredLabel(const QString& text, int pixelSize, const QColor& colour, QWidget* parent) {
    auto* label = textLabel(text, pixelSize, QFont::Bold, colour, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SwitchVlanTab::SwitchVlanTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* column = bodyColumn(this);

    auto* management = new Section(QStringLiteral("settings-2"), QStringLiteral(" Beheer"), this);
    m_managementIp = new Ipv4Field(QStringLiteral("Beheer-IP (WebGUI, altijd op VLAN 1)"),
                                   QStringLiteral("192.168.1.254"), management);
    connect(m_managementIp, &TextField::edited, this, [this](const QString& text) {
        auto next = m_draft.draft();
        next.managementIp = text.toStdString();
        m_draft.update(std::move(next));
    });
    management->add(m_managementIp);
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
    for (const PortCell& port : m_ports) {
        port.cell->hide();
        m_cells->removeWidget(port.cell);
        port.cell->deleteLater();
    }
    m_ports.clear();
    for (std::int64_t k = 0; k < count; ++k) {
        auto* cell = new QFrame(m_grid);
        cell->setObjectName(QStringLiteral("portCell"));
        cell->setStyleSheet(
            palette::sheet(QStringLiteral("QFrame#portCell { background: %1; border: 1px solid %2;"
                                          " border-radius: 8px; }"),
                           palette::kSlate50, palette::kSlate200));
        auto* layout = new QVBoxLayout(cell);
        layout->setContentsMargins(4, 6, 4, 6);
        layout->setSpacing(5);
        layout->addWidget(
            centredLabel(QStringLiteral("P%1").arg(k + 1), 11, palette::kSlate600, cell));
        auto* peer = new PeerLabel(cell);
        layout->addWidget(peer);
        auto* mode = new ModeToggle(cell);
        layout->addWidget(mode, 0, Qt::AlignHCenter);
        // The trunk word and the VLAN number share one place, so the cell keeps its height.
        auto* value = new QGridLayout();
        value->setContentsMargins(0, 0, 0, 0);
        auto* all = centredLabel(QStringLiteral("ALLE"), 9, palette::kViolet600, cell);
        auto* vlan = new VlanNumberField(cell);
        keepPlaceWhenHidden(all);
        keepPlaceWhenHidden(vlan);
        value->addWidget(all, 0, 0);
        value->addWidget(vlan, 0, 0);
        layout->addLayout(value);

        connect(mode, &ModeToggle::modeChosen, this, [this, k](const QString& chosen) {
            m_draft.update(inspector::withPortMode(m_draft.draft(), k, chosen.toStdString()));
        });
        connect(vlan, &VlanNumberField::edited, this, [this, k](const QString& text) {
            m_draft.update(inspector::withPortVlan(m_draft.draft(), k,
                                                   inspector::typedVlan(text.toStdString())));
        });
        m_cells->addWidget(cell);
        m_ports.push_back({cell, peer, mode, all, vlan});
    }
}

void SwitchVlanTab::refresh(const InspectorContext& context) {
    const inspector::Draft& draft = m_draft.draft();
    m_managementIp->setText(QString::fromStdString(draft.managementIp));
    const std::int64_t count = std::clamp<std::int64_t>(draft.portCount, 0, kMaxCells);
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
        const PortCell& port = m_ports[k];
        port.peer->setPeer(QString::fromStdString(peers[static_cast<std::size_t>(k)]));
        const std::string mode = inspector::draftPortMode(draft, k);
        const bool trunk = mode == "trunk";
        port.mode->setMode(QString::fromStdString(mode));
        port.all->setVisible(trunk);
        port.vlan->setVisible(!trunk);
        port.vlan->setValue(inspector::draftPortVlan(draft, k));
    }
}

} // namespace zyp::app
