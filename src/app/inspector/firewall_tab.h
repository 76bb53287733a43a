#pragma once

#include "inspector/bound_fields.h"
#include "inspector/firewall_edits.h"
#include "inspector/tab_body.h"

#include <vector>

class QLabel;
class QPushButton;

namespace zyp::app {

class CheckField;
class ChoiceField;
class FieldTable;
class Section;
class TextField;

// "Firewall": the master switch and the ordered rules of a PC, a server or (with texts about the
// WAN side) a consumer router.
class FirewallTab : public TabBody {
    Q_OBJECT
public:
    FirewallTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    struct RuleRow {
        TextField* name;
        ChoiceField* protocol;
        TextField* port;
        ChoiceField* action;
    };
    void rebuildRows(std::size_t count);
    template <class Edit> void editRule(std::size_t row, Edit edit);

    DraftHolder& m_draft;
    Section* m_section;
    DraftBindings m_fields;
    QLabel* m_onText;
    QLabel* m_offText;
    QWidget* m_rules;
    FieldTable* m_table;
    std::vector<RuleRow> m_rows;
};

} // namespace zyp::app
