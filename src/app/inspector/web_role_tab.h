#pragma once

#include "inspector/tab_body.h"

namespace zyp::app {

class DraftHolder;
class TextArea;

// The page the server's web role serves, stored as typed.
class WebRoleTab : public TabBody {
    Q_OBJECT
public:
    WebRoleTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftHolder& m_draft;
    TextArea* m_html;
};

} // namespace zyp::app
