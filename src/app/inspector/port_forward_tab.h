#pragma once

#include "inspector/bound_fields.h"
#include "inspector/field_checks.h"
#include "inspector/port_forwards.h"
#include "inspector/tab_body.h"

#include <vector>

class QLabel;

namespace zyp::app {

class ChoiceField;
class FieldTable;
class TextField;

// The consumer router's "Port Forwarding": rules that send traffic from the WAN side to a LAN
// device, and the DMZ host that receives the rest.
class PortForwardTab : public TabBody {
    Q_OBJECT
public:
    PortForwardTab(const InspectorContext& context, const inspector::IpPlaceholders& placeholders,
                   DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    struct ForwardRow {
        TextField* externalPort;
        TextField* internalPort;
        TextField* internalIp;
        ChoiceField* protocol;
    };
    void rebuildRows(std::size_t count);
    void editRule(std::size_t row, inspector::ForwardMember member, const QString& text);

    DraftHolder& m_draft;
    QString m_ipPlaceholder;
    QLabel* m_intro;
    FieldTable* m_table;
    std::vector<ForwardRow> m_rows;
    DraftBindings m_fields;
    TextField* m_dmz;
};

} // namespace zyp::app
