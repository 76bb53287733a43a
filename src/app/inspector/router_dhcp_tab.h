#pragma once

#include "inspector/server_roles.h"
#include "inspector/tab_body.h"

#include <utility>
#include <vector>

namespace zyp::app {

class CheckField;
class FieldGrid;
class Ipv4Field;

// The consumer router's "DHCP": its own DHCP server for the LAN and the range it hands out.
class RouterDhcpTab : public TabBody {
    Q_OBJECT
public:
    RouterDhcpTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftHolder& m_draft;
    CheckField* m_enabled;
    FieldGrid* m_scope;
    std::vector<std::pair<inspector::ScopeMember, Ipv4Field*>> m_fields;
};

} // namespace zyp::app
