#pragma once

#include "packets/packet_events.h"
#include "widgets/fields.h"

#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace zyp::editor {
class Workspace;
}

namespace zyp::app {

// "MAC-adrestabel" of a switch: which address it has seen on which port, in which VLAN, learned
// from the messages of the last test that have happened so far (step by step in "Pakketten").
class MacTableSection : public Section {
    Q_OBJECT
public:
    MacTableSection(std::string switchId, QWidget* parent = nullptr);
    void refresh(const editor::Workspace& workspace);

    QTableWidget* table() const { return m_table; }
    QLabel* emptyLabel() const { return m_empty; }

private:
    std::string m_switchId;
    QTableWidget* m_table = nullptr;
    QLabel* m_empty = nullptr;
    std::vector<packets::LearnedAddress> m_shown;
    bool m_filled = false;
};

} // namespace zyp::app
