#pragma once

#include "inspector/tab_body.h"

#include <vector>

class QLabel;

namespace zyp::app {

class Ipv4Field;
class ModeToggle;
class PeerLabel;
class PortCellLayout;
class VlanNumberField;

// A managed switch's "VLAN": the management address and, per port, access or trunk and the VLAN.
class SwitchVlanTab : public TabBody {
    Q_OBJECT
public:
    SwitchVlanTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    struct PortCell {
        QWidget* cell;
        PeerLabel* peer;
        ModeToggle* mode;
        QLabel* all;
        VlanNumberField* vlan;
    };
    void rebuildCells(std::int64_t count);

    DraftHolder& m_draft;
    Ipv4Field* m_managementIp;
    QWidget* m_grid;
    PortCellLayout* m_cells;
    std::vector<PortCell> m_ports;
};

} // namespace zyp::app
