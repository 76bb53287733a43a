#pragma once

#include <QStyledItemDelegate>

class QTableView;

namespace zyp::app {

// Cells with side padding and a thin line below, over the row's own background: the icon, then
// the text, wrapped to the column's width between words and after hyphens and underscores. A
// piece wider than the column is elided; the table then puts the whole text in the tooltip.
class TableCellDelegate : public QStyledItemDelegate {
public:
    // `table` is the view the delegate draws for; its column widths set the wrapping.
    explicit TableCellDelegate(QTableView* table, int minimumRowHeight);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cell on one line.
    int naturalWidth(const QModelIndex& index) const;
    // The cell with every piece whole: its longest piece between two places a line may break.
    int minimumWidth(const QModelIndex& index) const;
    int heightAt(const QModelIndex& index, int width) const;
    // Whether some of the text is elided at this width.
    bool isCut(const QModelIndex& index, int width) const;

private:
    struct Lines {
        QStringList lines;
        bool cut = false;
    };
    Lines linesAt(const QModelIndex& index, int width) const;
    QFont fontOf(const QModelIndex& index) const;
    int chromeWidth(const QModelIndex& index) const; // padding and icon

    QTableView* m_table;
    int m_minimumRowHeight;
};

} // namespace zyp::app
