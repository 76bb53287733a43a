/*
 * Places child items in a grid whose column count follows the width on offer. One calculation
 * serves both measuring and placing, so the height reported for a width matches the geometry set
 * at that width. The layout owns its items until one is taken out, and adding or taking an item
 * invalidates the cached layout.
 */
#include "inspector/port_cell_layout.h"

#include <QWidget>
#include <algorithm>

namespace zyp::app {

PortCellLayout::PortCellLayout(int minCellWidth, int gap, QWidget* parent)
    : QLayout(parent), m_minCellWidth(minCellWidth), m_gap(gap) {
    setContentsMargins(0, 0, 0, 0);
}

PortCellLayout::~PortCellLayout() {
    for (QLayoutItem* item : m_items)
        delete item;
}

void PortCellLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
    invalidate();
}

int PortCellLayout::count() const {
    return static_cast<int>(m_items.size());
}

QLayoutItem* PortCellLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

// Ownership passes to the caller: an item that has left the list is no longer deleted by the
// destructor.
QLayoutItem* PortCellLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[index];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

int PortCellLayout::columnsFor(int width) const {
    // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing. With
    // cells of 100 and a gap of 8, a width of 316 gives 324 / 108 = 3 columns and 315 gives 2. The
    // minimum of 1 keeps arrange from dividing by zero.
    return std::max(1, (width + m_gap) / (m_minCellWidth + m_gap));
}

int PortCellLayout::cellHeight() const {
    int height = 0;
    for (QLayoutItem* item : m_items)
        height = std::max(height, item->sizeHint().height());
    return height;
}

int PortCellLayout::arrange(const QRect& rect, bool apply) const {
    // Without this return, zero rows would make the sum at the end minus one gap.
    if (m_items.empty())
        return 0;
    const int columns = columnsFor(rect.width());
    // Rounded down: a width of 320 with 3 columns and a gap of 8 gives (320 - 16) / 3 = 101, and
    // the pixel left over stays free at the right.
    const int cellWidth = std::max(1, (rect.width() - (columns - 1) * m_gap) / columns);
    const int height = cellHeight();
    // Rounds up, so 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count() + columns - 1) / columns;
    if (apply) {
        for (int i = 0; i < count(); ++i) {
            const int x = rect.x() + (i % columns) * (cellWidth + m_gap);
            const int y = rect.y() + (i / columns) * (height + m_gap);
            m_items[i]->setGeometry(QRect(x, y, cellWidth, height));
        }
    }
    return rows * height + (rows - 1) * m_gap;
}

int PortCellLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize PortCellLayout::minimumSize() const {
    // One cell: the height at the real width comes from heightForWidth. Taking the height of a
    // single column here would make every parent as tall as that column.
    return {m_minCellWidth, cellHeight()};
}

QSize PortCellLayout::sizeHint() const {
    // Four cells side by side when the window leaves the choice to the layout.
    const int width = 4 * m_minCellWidth + 3 * m_gap;
    return {width, heightForWidth(width)};
}

void PortCellLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

} // namespace zyp::app
