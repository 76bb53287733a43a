#include "shell/menu_panel.h"

#include "style/palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>
#include <algorithm>

namespace zyp::app {

namespace {

const QColor kShortcutColor = palette::kSlate400;
constexpr double kDisabledOpacity = 0.4;
// The right padding of a row, where its shortcut ends.
constexpr int kRowRightPadding = 16;

} // namespace

MenuPanel::MenuPanel(const QString& title, int minimumWidth, QWidget* parent)
    : QMenu(title, parent), m_minimumWidth(minimumWidth) {
    // The rows' font, so that the panel is measured as wide as its rows are drawn.
    QFont rows = font();
    rows.setPixelSize(13);
    rows.setWeight(QFont::DemiBold);
    rows.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    setFont(rows);
    setMinimumWidth(minimumWidth);
}

QFont MenuPanel::shortcutFont(const QFont& rowFont) {
    QFont small = rowFont;
    small.setPixelSize(11);
    small.setWeight(QFont::DemiBold);
    return small;
}

int MenuPanel::rowWidth(QAction* row) {
    if (auto* widgetRow = qobject_cast<QWidgetAction*>(row)) {
        const auto* widget = widgetRow->defaultWidget();
        return widget ? widget->sizeHint().expandedTo(widget->minimumSize()).width() : 0;
    }
    // Measured as the menu measures a row without a shortcut, then the shortcut beside it.
    QStyleOptionMenuItem option;
    initStyleOption(&option, row);
    const QFontMetrics& metrics = option.fontMetrics;
    const QSize label(
        metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, option.text)
            .width(),
        metrics.height());
    int width = style()->sizeFromContents(QStyle::CT_MenuItem, &option, label, this).width();
    const QString shortcut = row->property(kShortcutText).toString();
    if (!shortcut.isEmpty())
        width += kShortcutGap + QFontMetrics(shortcutFont(font())).horizontalAdvance(shortcut);
    return width;
}

void MenuPanel::fitWidthToRows() {
    ensurePolished(); // the style sheet's fonts and paddings count
    if (actions().isEmpty())
        return;
    // Lays the rows out once, so the menu knows the width of its icon column.
    actionGeometry(actions().front());
    int widest = 0;
    for (auto* row : actions()) {
        if (row->isVisible() && !row->isSeparator())
            widest = std::max(widest, rowWidth(row));
    }
    // What the menu puts around its column of rows (frame, margins and padding), measured as
    // QMenu measures it when it applies the minimum width to the column.
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const QMargins contents = contentsMargins();
    const int around =
        style()->sizeFromContents(QStyle::CT_Menu, nullptr, QSize(0, 0), this).width() +
        contents.left() + contents.right() + 2 * (frame + margin);
    setMinimumWidth(std::max(m_minimumWidth, widest + around));
}

void MenuPanel::mouseReleaseEvent(QMouseEvent* event) {
    QAction* row = actionAt(event->position().toPoint());
    if (row && row->isEnabled() && row->property(kKeepsMenuOpen).toBool()) {
        row->trigger();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}

void MenuPanel::keyPressEvent(QKeyEvent* event) {
    // QMenu's own Escape hands the keyboard to the menu bar, which then keeps the title marked;
    // closing the panel ourselves leaves the bar as it was before the menu opened.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

void MenuPanel::paintEvent(QPaintEvent* event) {
    QMenu::paintEvent(event);
    QPainter painter(this);
    painter.setFont(shortcutFont(font()));
    painter.setPen(kShortcutColor);
    for (auto* row : actions()) {
        const QString shortcut = row->property(kShortcutText).toString();
        if (shortcut.isEmpty() || !row->isVisible())
            continue;
        const QRect place = actionGeometry(row).adjusted(0, 0, -kRowRightPadding, 0);
        if (!place.intersects(event->rect()))
            continue;
        painter.setOpacity(row->isEnabled() ? 1.0 : kDisabledOpacity);
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, shortcut);
    }
}

} // namespace zyp::app
