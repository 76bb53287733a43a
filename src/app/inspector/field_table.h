#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QGridLayout;

namespace zyp::app {

// Rows of fields under column heads: the firewall rules, the forwarding rules and the router's LAN
// ports. A column shares the free width by its weight, has a fixed width, or (neither) takes the
// width its cells ask for.
class FieldTable : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString head;
        int weight = 0;
        int width = 0;
    };
    explicit FieldTable(std::vector<Column> columns, QWidget* parent = nullptr);

    // One cell per column, left to right; the table owns them.
    void addRow(const std::vector<QWidget*>& cells);
    // Removes every row. The cells are deleted later, because the click that asked for this may
    // still be running in one of them.
    void clearRows();
    int rowCount() const { return m_rows; }

private:
    std::vector<Column> m_columns;
    std::vector<QWidget*> m_cells;
    QGridLayout* m_grid;
    int m_rows = 0;
};

} // namespace zyp::app
