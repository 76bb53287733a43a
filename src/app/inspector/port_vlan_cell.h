#pragma once

#include <QFrame>
#include <cstdint>
#include <optional>
#include <string>

class QLabel;

namespace zyp::app {

class ModeToggle;
class PeerLabel;
class VlanNumberField;

// One port of a port VLAN grid (the switch's VLAN tab and the page it serves): the port's name,
// what is plugged in, the access/trunk toggle and, for an access port, its VLAN number; a trunk
// shows "ALLE" in the number's place, so the cell keeps its height. The switch page's cells also
// show a lamp, lit and highlighted for a port with a usable cable.
class PortVlanCell : public QFrame {
    Q_OBJECT
public:
    // `lamp`: none for a cell without one, else whether the port is linked.
    PortVlanCell(const QString& name, std::optional<bool> lamp, QWidget* parent = nullptr);
    void setPeer(const QString& label);
    // Shows the port as the draft has it; a VLAN field being typed in keeps its text.
    void showPort(const std::string& mode, std::int64_t vlan);

signals:
    void modeChosen(const QString& mode);
    void vlanEdited(const QString& text);

private:
    PeerLabel* m_peer;
    ModeToggle* m_mode;
    QLabel* m_all;
    VlanNumberField* m_vlan;
};

} // namespace zyp::app
