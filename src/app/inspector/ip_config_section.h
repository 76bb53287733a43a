#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"
#include "widgets/fields.h"

class QLabel;

namespace zyp::app {

class DraftHolder;
class SteadyBox;

// The device's own address: DHCP or static, the address it uses, and in static mode the four
// address fields. The box follows the draft as typed in static mode; in DHCP mode it shows the
// saved network's assignment.
class IpConfigSection : public Section {
    Q_OBJECT
public:
    IpConfigSection(const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                    QWidget* parent = nullptr);
    void refresh(const InspectorContext& context);

private:
    DraftHolder& m_draft;
    DraftBindings m_bound;
    InfoBox* m_status;
    SteadyBox* m_steady;
    QLabel* m_todo;
    FieldGrid* m_fields;
};

} // namespace zyp::app
