#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

#include <vector>

namespace zyp::app {

class PortCellLayout;
class PortVlanCell;

// A managed switch's "VLAN": the management address and, per port, access or trunk and the VLAN.
class SwitchVlanTab : public TabBody {
    Q_OBJECT
public:
    SwitchVlanTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    void rebuildCells(std::int64_t count);

    DraftHolder& m_draft;
    DraftBindings m_fields;
    QWidget* m_grid;
    PortCellLayout* m_cells;
    std::vector<PortVlanCell*> m_ports;
};

} // namespace zyp::app
