#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

namespace zyp::app {

class FieldGrid;

// The consumer router's "DHCP": its own DHCP server for the LAN and the range it hands out.
class RouterDhcpTab : public TabBody {
    Q_OBJECT
public:
    RouterDhcpTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftHolder& m_draft;
    DraftBindings m_fields;
    FieldGrid* m_scope;
};

} // namespace zyp::app
