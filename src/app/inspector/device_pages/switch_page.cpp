#include "inspector/device_pages/switch_page.h"

#include "inspector/device_pages/page_frame.h"
#include "inspector/field_checks.h"
#include "inspector/keep_place.h"
#include "inspector/peer_label.h"
#include "inspector/port_cell_layout.h"
#include "inspector/port_settings.h"
#include "model/device_ports.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/text_label.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr std::int64_t kDefaultPortCount = 8;
// A file may claim any port count; the page stops at this many cells so it cannot freeze.
constexpr std::int64_t kMaxCells = 256;
constexpr int kMinCellWidth = 66;
constexpr int kCellGap = 6;
constexpr int kLampPx = 7;

bool portLinked(const sim::Cables& usable, const std::string& deviceId, std::int64_t port) {
    return std::any_of(usable.begin(), usable.end(), [&](const model::Cable& cable) {
        const auto at = [&](const model::CableEnd& end) {
            return model::deviceIdOf(end) == deviceId && model::portIndexOf(end) == port;
        };
        return at(cable.from) || at(cable.to);
    });
}

QLabel* lamp(bool linked, QWidget* parent) {
    auto* dot = new QLabel(parent);
    dot->setObjectName(QStringLiteral("portLamp"));
    dot->setFixedSize(kLampPx, kLampPx);
    dot->setStyleSheet(palette::sheet(QStringLiteral("background: %1; border-radius: 3px;"),
                                      linked ? palette::kGreen500 : palette::kSlate300));
    return dot;
}

} // namespace

SwitchPage::SwitchPage(const model::Device& device, const sim::Cables& usableCables,
                       editor::Workspace& workspace, editor::Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_deviceId(device.id),
      m_label(QString::fromStdString(device.label)) {
    const std::int64_t count =
        std::clamp<std::int64_t>(device.portCount.value_or(kDefaultPortCount), 0, kMaxCells);
    for (std::int64_t k = 0; k < count; ++k) {
        const auto* vlan = model::portListEntry(device.portVlans, k);
        const auto* mode = model::portListEntry(device.portModes, k);
        m_vlans.emplace_back(vlan && *vlan ? **vlan : 1);
        m_modes.emplace_back(mode && *mode ? **mode : std::string("access"));
    }

    auto* column = pageColumn(this, TitleLook::Cyan, QStringLiteral("server-cog"),
                              QStringLiteral("SwitchOS Web Management"),
                              QStringLiteral("Port VLAN Config: %1").arg(m_label));
    auto* grid = new QWidget(this);
    auto* cells = new PortCellLayout(kMinCellWidth, kCellGap, grid);
    const auto peers =
        inspector::portPeers(workspace.live().devices, usableCables, device.id, count);
    for (std::int64_t k = 0; k < count; ++k) {
        auto* cell = portCell(k, portLinked(usableCables, device.id, k), grid);
        auto* peer = new PeerLabel(cell);
        peer->setPeer(QString::fromStdString(peers[static_cast<std::size_t>(k)]));
        static_cast<QVBoxLayout*>(cell->layout())->insertWidget(1, peer);
        cells->addWidget(cell);
    }
    column->addWidget(grid);

    auto* saveButton = pageSaveButton(QStringLiteral(" Wijzigingen opslaan"), this);
    connect(saveButton, &QPushButton::clicked, this, &SwitchPage::save);
    column->addWidget(saveButton);
    m_confirmation = new SaveConfirmation(scheduler, this);
    column->addWidget(m_confirmation);
}

QWidget* SwitchPage::portCell(std::int64_t port, bool linked, QWidget* grid) {
    const auto index = static_cast<std::size_t>(port);
    auto* cell = new QFrame(grid);
    cell->setObjectName(QStringLiteral("portCell"));
    cell->setProperty("linked", linked);
    cell->setStyleSheet(
        palette::sheet(QStringLiteral("QFrame#portCell { background: %1; border: 1px solid %2;"
                                      " border-radius: 8px; }"),
                       linked ? palette::kCyan50 : palette::kSlate50,
                       linked ? palette::kCyan300 : palette::kSlate200));
    auto* layout = new QVBoxLayout(cell);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(5);

    auto* head = new QHBoxLayout;
    head->setSpacing(4);
    head->addStretch(1);
    head->addWidget(lamp(linked, cell), 0, Qt::AlignVCenter);
    head->addWidget(textLabel(QStringLiteral("Poort %1").arg(port + 1), 11, QFont::Bold,
                              palette::kSlate600, cell));
    head->addStretch(1);
    layout->addLayout(head);

    auto* mode = new ModeToggle(cell);
    mode->setMode(QString::fromStdString(*m_modes[index]));
    layout->addWidget(mode, 0, Qt::AlignHCenter);

    // The trunk word and the VLAN number share one place, so the cell keeps its height.
    auto* value = new QGridLayout;
    value->setContentsMargins(0, 0, 0, 0);
    auto* all = textLabel(QStringLiteral("ALLE"), 9, QFont::Bold, palette::kViolet600, cell);
    all->setAlignment(Qt::AlignCenter);
    auto* vlan = new VlanNumberField(cell);
    vlan->setValue(*m_vlans[index]);
    keepPlaceWhenHidden(all);
    keepPlaceWhenHidden(vlan);
    value->addWidget(all, 0, 0);
    value->addWidget(vlan, 0, 0);
    layout->addLayout(value);
    const auto showMode = [all, vlan](const QString& chosen) {
        const bool trunk = chosen == QStringLiteral("trunk");
        all->setVisible(trunk);
        vlan->setVisible(!trunk);
    };
    showMode(mode->mode());

    connect(mode, &ModeToggle::modeChosen, this, [this, index, mode, showMode](const QString& m) {
        m_modes[index] = m.toStdString();
        mode->setMode(m);
        showMode(m);
        m_confirmation->dismiss();
    });
    connect(vlan, &VlanNumberField::edited, this, [this, index, vlan](const QString& text) {
        m_vlans[index] = inspector::typedVlan(text.toStdString());
        vlan->setValue(*m_vlans[index]);
        m_confirmation->dismiss();
    });
    return cell;
}

void SwitchPage::save() {
    m_workspace.applySwitchVlans(m_deviceId, m_vlans, m_modes);
    m_confirmation->showFor(QStringLiteral(" VLAN instellingen opgeslagen op %1").arg(m_label));
}

} // namespace zyp::app
