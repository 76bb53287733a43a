#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

namespace zyp::app {

// Which of many rectangles meet a small region, found through a grid of cells instead of testing
// every rectangle: a frame of the animation asks it which items lie over the dots.
class RectGrid {
public:
    RectGrid() = default;
    // Rectangles wholly outside `area` are never found.
    RectGrid(std::vector<QRect> rects, QSize area);

    // The positions in the list of the rectangles that meet `region`, in ascending order.
    std::vector<std::size_t> meeting(const QRegion& region) const;

private:
    static constexpr int kCell = 64;

    std::vector<QRect> m_rects;
    QRect m_area;
    int m_columns = 0;
    std::vector<std::vector<std::uint32_t>> m_cells; // row by row
};

} // namespace zyp::app
