#pragma once

#include "inspector/tab_body.h"

#include <vector>

class QVBoxLayout;

namespace zyp::app {

class DraftHolder;
class TextField;

// The server's name table: one row per record, host name and address side by side. Neither is
// checked: a wrong address shows up when a client tries the name.
class DnsRoleTab : public TabBody {
    Q_OBJECT
public:
    DnsRoleTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent = nullptr);
    void refresh(const InspectorContext& context) override;

private:
    struct Row {
        QWidget* widget;
        TextField* hostname;
        TextField* ipAddress;
    };
    void addRow(std::size_t index);
    template <class Edit> void editRecords(Edit edit);

    DraftHolder& m_draft;
    QVBoxLayout* m_rowColumn;
    std::vector<Row> m_rows;
};

} // namespace zyp::app
