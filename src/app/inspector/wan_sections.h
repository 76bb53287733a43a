#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"
#include "widgets/fields.h"

#include <array>

namespace zyp::app {

class DraftHolder;

// The consumer router's WAN side: what the ISP handed out in the saved network, read-only.
class WanInterfaceSection : public Section {
    Q_OBJECT
public:
    explicit WanInterfaceSection(QWidget* parent = nullptr);
    void refresh(const InspectorContext& context);

private:
    FieldGrid* m_fields;
    std::array<ReadOnlyField*, 5> m_values{};
    QLabel* m_none;
};

// The WAN port device: how many ISP lines it has and the address each one hands out.
class WanPortsSection : public Section {
    Q_OBJECT
public:
    explicit WanPortsSection(DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context);

private:
    DraftHolder& m_draft;
    DraftBindings m_fields;
    WarningHint* m_loose;
    FieldGrid* m_ports;
    std::int64_t m_shownPorts = -1;
};

} // namespace zyp::app
