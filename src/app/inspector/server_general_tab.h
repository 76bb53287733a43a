#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

#include <array>

namespace zyp::app {

class DraftHolder;
class FieldGrid;

// The server's "Algemeen": its name, its management port (mgmt0) and which roles it has. Every
// role edit completes the roles first, so switching one off keeps the settings of all of them.
class ServerGeneralTab : public TabBody {
    Q_OBJECT
public:
    ServerGeneralTab(const InspectorContext& context, const inspector::IpPlaceholders& placeholders,
                     DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    QWidget* systemSection();
    QWidget* managementSection(const inspector::IpPlaceholders& placeholders);
    QWidget* rolesSection();

    DraftHolder& m_draft;
    DraftBindings m_fields;
    FieldGrid* m_oobFields = nullptr;
    QWidget* m_roleChoices = nullptr;
    QWidget* m_rolesLocked = nullptr;
};

} // namespace zyp::app
