#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

namespace zyp::app {

class DraftHolder;

// The page the server's web role serves, stored as typed.
class WebRoleTab : public TabBody {
    Q_OBJECT
public:
    WebRoleTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftBindings m_fields;
};

} // namespace zyp::app
