#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

namespace zyp::app {

class DraftHolder;

// The server's DHCP pool. Typing a start fills in the end of a pool of the configured size; the
// end may then be changed freely.
class DhcpRoleTab : public TabBody {
    Q_OBJECT
public:
    DhcpRoleTab(const InspectorContext& context, const inspector::IpPlaceholders& placeholders,
                DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftBindings m_fields;
    double m_poolSize = 50;
};

} // namespace zyp::app
