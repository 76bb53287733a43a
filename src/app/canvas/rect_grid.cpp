/*
 * Files each rectangle's list position under every 64-unit cell it touches, so that a query looks
 * only at the cells beneath its region. The constructor fills the cells and meeting reads them
 * through the same row-by-row index, both after clipping to the area, which keeps that index in
 * range.
 */
#include "canvas/rect_grid.h"

namespace zyp::app {

RectGrid::RectGrid(std::vector<QRect> rects, QSize area)
    : m_rects(std::move(rects)), m_area(QPoint(0, 0), area) {
    if (m_area.isEmpty())
        return;
    // Rounded up, so a width of 100 gets 2 columns.
    m_columns = (area.width() + kCell - 1) / kCell;
    const int rows = (area.height() + kCell - 1) / kCell;
    m_cells.resize(static_cast<std::size_t>(m_columns * rows));
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        const QRect inside = m_rects[i] & m_area;
        if (inside.isEmpty())
            continue;
        for (int row = inside.top() / kCell; row <= inside.bottom() / kCell; ++row) {
            for (int column = inside.left() / kCell; column <= inside.right() / kCell; ++column)
                m_cells[static_cast<std::size_t>(row * m_columns + column)].push_back(
                    static_cast<std::uint32_t>(i));
        }
    }
}

std::vector<std::size_t> RectGrid::meeting(const QRegion& region) const {
    // A rectangle lying in several cells is still reported once, and reading the flags in order
    // gives the ascending result.
    std::vector<bool> met(m_rects.size(), false);
    for (const QRect& rect : region) {
        const QRect inside = rect & m_area;
        if (inside.isEmpty())
            continue;
        for (int row = inside.top() / kCell; row <= inside.bottom() / kCell; ++row) {
            for (int column = inside.left() / kCell; column <= inside.right() / kCell; ++column) {
                for (const auto i : m_cells[static_cast<std::size_t>(row * m_columns + column)]) {
                    // Sharing a cell does not mean touching, so the rectangle itself is tested.
                    if (!met[i] && m_rects[i].intersects(inside))
                        met[i] = true;
                }
            }
        }
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < met.size(); ++i) {
        if (met[i])
            found.push_back(i);
    }
    return found;
}

} // namespace zyp::app
