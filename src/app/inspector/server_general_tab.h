#pragma once

#include "inspector/tab_body.h"

#include <array>

namespace zyp::app {

class CheckField;
class DraftHolder;
class FieldGrid;
class Ipv4Field;
class TextField;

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
    TextField* m_name = nullptr;
    CheckField* m_oobEnabled = nullptr;
    FieldGrid* m_oobFields = nullptr;
    Ipv4Field* m_oobAddress = nullptr;
    Ipv4Field* m_oobMask = nullptr;
    Ipv4Field* m_oobGateway = nullptr;
    QWidget* m_roleChoices = nullptr;
    std::array<CheckField*, 4> m_roles{};
    QWidget* m_rolesLocked = nullptr;
};

} // namespace zyp::app
