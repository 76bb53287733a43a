/*
 * Breaks a list of layout items into right-aligned rows. arrange() does the work for two callers:
 * heightForWidth() runs it as a dry run to learn the height, and setGeometry() runs it again to
 * place the items, so both agree on the breaks.
 */
#include "shell/wrap_right_layout.h"

#include <QWidget>
#include <algorithm>

namespace zyp::app {

WrapRightLayout::WrapRightLayout(QWidget* parent, int spacing) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

WrapRightLayout::~WrapRightLayout() {
    // The layout owns its items; takeAt() returns null once none are left, which ends the loop.
    while (auto* item = takeAt(0))
        delete item;
}

QLayoutItem* WrapRightLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* WrapRightLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    auto* item = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

// Asks for the width at which everything fits on a single row.
QSize WrapRightLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (auto* item : m_items) {
        width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
        height = std::max(height, item->sizeHint().height());
    }
    return {width, height};
}

QSize WrapRightLayout::minimumSize() const {
    QSize size;
    for (auto* item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void WrapRightLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapRightLayout::arrange(const QRect& rect, bool apply) const {
    std::vector<std::vector<QLayoutItem*>> rows(1);
    int rowWidth = 0;
    for (auto* item : m_items) {
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        // The first item of a row is accepted even when too wide. With widths 100, 80 and 90,
        // spacing 8 and 200 available, 188 fits but 286 does not, so the third starts a new row.
        if (!rows.back().empty() && rowWidth + spacing() + width > rect.width()) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rowWidth += (rows.back().empty() ? 0 : spacing()) + width;
        rows.back().push_back(item);
    }
    int y = rect.y();
    for (const auto& row : rows) {
        int width = 0;
        int height = 0;
        for (auto* item : row) {
            width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
            height = std::max(height, item->sizeHint().height());
        }
        int x = rect.x() + rect.width() - width;
        for (auto* item : row) {
            const QSize hint = item->sizeHint();
            if (apply)
                item->setGeometry(QRect(QPoint(x, y + (height - hint.height()) / 2), hint));
            x += hint.width() + spacing();
        }
        y += height + spacing();
    }
    // Takes off the gap added after the last row; without items the result is 0.
    return y - rect.y() - spacing();
}

} // namespace zyp::app
