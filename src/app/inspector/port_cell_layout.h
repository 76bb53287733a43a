#pragma once

#include <QLayout>
#include <vector>

namespace zyp::app {

// Cells of equal width in rows: as many per row as fit at `minCellWidth` with `gap` between them,
// counted again whenever the width changes. Every row is as tall as the tallest cell, so the grid
// does not jump when one cell's content changes.
class PortCellLayout : public QLayout {
public:
    PortCellLayout(int minCellWidth, int gap, QWidget* parent = nullptr);
    ~PortCellLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

    int columnsFor(int width) const;

private:
    int cellHeight() const;
    int arrange(const QRect& rect, bool apply) const; // the height the cells need

    int m_minCellWidth;
    int m_gap;
    std::vector<QLayoutItem*> m_items;
};

} // namespace zyp::app
