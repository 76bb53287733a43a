#pragma once

#include <QColor>
#include <QFrame>
#include <QStringList>

class QGridLayout;

namespace zyp::app {

// A small read-only table of a device page: 11 px, heads in bold grey, values in the monospace
// font, a thin rule under every row.
class StatusTable : public QFrame {
    Q_OBJECT
public:
    StatusTable(const QStringList& heads, QWidget* parent = nullptr);
    // One row; a cell's colour is the default text colour when invalid.
    void addRow(const QStringList& cells, const QList<QColor>& colours = {});
    // One cell across all columns, in the normal font.
    void addSpanningRow(const QString& text);

private:
    QGridLayout* m_grid;
    int m_columns;
    int m_rows = 1;
};

} // namespace zyp::app
