#pragma once

#include "inspector/bound_fields.h"
#include "inspector/tab_body.h"

#include <vector>

class QLabel;

namespace zyp::app {

class MacTableSection;
class ChoiceField;
class WarningHint;

// A switch's "Algemeen": its name, managed or not, and its number of ports with a warning about
// the cables a smaller switch would cut, and what it has learned from the last test.
class SwitchGeneralTab : public TabBody {
    Q_OBJECT
public:
    SwitchGeneralTab(const InspectorContext& context, DraftHolder& draft,
                     QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;
    void pingChanged(const editor::Workspace& workspace) override;
    MacTableSection* macTable() const { return m_macTable; }

private:
    DraftHolder& m_draft;
    DraftBindings m_fields;
    QLabel* m_managedHint;
    ChoiceField* m_portCount;
    std::vector<int> m_portCountChoices;
    WarningHint* m_looseCables;
    MacTableSection* m_macTable;
};

} // namespace zyp::app
