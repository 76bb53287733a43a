#pragma once

#include "inspector/tab_body.h"

#include <vector>

class QLabel;

namespace zyp::app {

class CheckField;
class ChoiceField;
class TextField;
class WarningHint;

// A switch's "Algemeen": its name, managed or not, and its number of ports with a warning about
// the cables a smaller switch would cut.
class SwitchGeneralTab : public TabBody {
    Q_OBJECT
public:
    SwitchGeneralTab(const InspectorContext& context, DraftHolder& draft,
                     QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    DraftHolder& m_draft;
    TextField* m_name;
    CheckField* m_managed;
    QLabel* m_managedHint;
    ChoiceField* m_portCount;
    std::vector<int> m_portCountChoices;
    WarningHint* m_looseCables;
};

} // namespace zyp::app
