#include "inspector/port_vlan_cell.h"

#include "widgets/fields.h"
#include "inspector/keep_place.h"
#include "inspector/peer_label.h"
#include "widgets/text_label.h"
#include "style/palette.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kLampPx = 7;

QLabel* lamp(bool linked, QWidget* parent) {
    auto* dot = new QLabel(parent);
    dot->setObjectName(QStringLiteral("portLamp"));
    dot->setFixedSize(kLampPx, kLampPx);
    dot->setStyleSheet(palette::sheet(QStringLiteral("background: %1; border-radius: 3px;"),
                                      linked ? palette::kGreen500 : palette::kSlate300));
    return dot;
}

} // namespace

PortVlanCell::PortVlanCell(const QString& name, std::optional<bool> linkedLamp, QWidget* parent)
    : QFrame(parent) {
    const bool linked = linkedLamp.value_or(false);
    setObjectName(QStringLiteral("portCell"));
    if (linkedLamp)
        setProperty("linked", linked);
    setStyleSheet(
        palette::sheet(QStringLiteral("QFrame#portCell { background: %1; border: 1px solid %2;"
                                      " border-radius: 8px; }"),
                       linked ? palette::kCyan50 : palette::kSlate50,
                       linked ? palette::kCyan300 : palette::kSlate200));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(5);

    if (linkedLamp) {
        auto* head = new QHBoxLayout;
        head->setSpacing(4);
        head->addStretch(1);
        head->addWidget(lamp(linked, this), 0, Qt::AlignVCenter);
        head->addWidget(textLabel(name, 11, QFont::Bold, palette::kSlate600, this));
        head->addStretch(1);
        layout->addLayout(head);
    } else {
        auto* title = textLabel(name, 11, QFont::Bold, palette::kSlate600, this);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
    }
    m_peer = new PeerLabel(this);
    layout->addWidget(m_peer);
    m_mode = new ModeToggle(this);
    layout->addWidget(m_mode, 0, Qt::AlignHCenter);

    auto* value = new QGridLayout;
    value->setContentsMargins(0, 0, 0, 0);
    m_all = textLabel(QStringLiteral("ALLE"), 9, QFont::Bold, palette::kViolet600, this);
    m_all->setAlignment(Qt::AlignCenter);
    m_vlan = new VlanNumberField(this);
    keepPlaceWhenHidden(m_all);
    keepPlaceWhenHidden(m_vlan);
    value->addWidget(m_all, 0, 0);
    value->addWidget(m_vlan, 0, 0);
    layout->addLayout(value);

    connect(m_mode, &ModeToggle::modeChosen, this, &PortVlanCell::modeChosen);
    connect(m_vlan, &VlanNumberField::edited, this, &PortVlanCell::vlanEdited);
}

void PortVlanCell::setPeer(const QString& label) {
    m_peer->setPeer(label);
}

void PortVlanCell::showPort(const std::string& mode, std::int64_t vlan) {
    const bool trunk = mode == "trunk";
    m_mode->setMode(QString::fromStdString(mode));
    m_all->setVisible(trunk);
    m_vlan->setVisible(!trunk);
    m_vlan->setValue(vlan);
}

} // namespace zyp::app
