#pragma once

#include <QMenu>

namespace zyp::app {

// Action properties a menu row may carry.
inline constexpr char kKeepsMenuOpen[] = "keepsMenuOpen"; // the row runs and the menu stays open
inline constexpr char kShortcutText[] = "shortcutText";   // drawn right-aligned in the row

// The panel of a menu: rows that may run and stay open, shortcut texts in their own small type,
// a width that follows its rows, and Escape that closes it without leaving its title marked.
class MenuPanel : public QMenu {
public:
    MenuPanel(const QString& title, int minimumWidth, QWidget* parent);

    // The space kept between a row's label and its shortcut.
    static constexpr int kShortcutGap = 16;
    static QFont shortcutFont(const QFont& rowFont);

    // Widens the panel to its widest row (label, gap, shortcut), never below the minimum width.
    // Called once the rows are in.
    void fitWidthToRows();
    // The width a row needs: what the style gives its label, a gap and its shortcut.
    int rowWidth(QAction* row);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_minimumWidth;
};

} // namespace zyp::app
