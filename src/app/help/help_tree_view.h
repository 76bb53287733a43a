#pragma once

#include "help/help_browser.h"

#include <QLabel>
#include <QScrollArea>
#include <map>
#include <string>

class QPushButton;
class QVBoxLayout;

namespace zyp::app {

// An article row of the tree: its title, wrapped when it is longer than the sidebar is wide.
// A click, Space or Enter chooses it.
class HelpArticleRow : public QLabel {
    Q_OBJECT
public:
    HelpArticleRow(const QString& title, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The help dialog's tree: a header per category (chevron and upper-case label) with its article
// rows below, or "Geen artikelen gevonden." when a search finds nothing. Every row exists from
// the start; showing a tree only hides, shows and restyles them, so a keystroke in the search
// field builds nothing.
class HelpTreeView : public QScrollArea {
    Q_OBJECT
public:
    explicit HelpTreeView(QWidget* parent = nullptr);

    void showTree(const help::HelpTree& tree, std::string_view selectedSlug);

    QPushButton* categoryRow(const QString& key) const;
    HelpArticleRow* articleRow(const QString& slug) const;
    QLabel* emptyText() const { return m_emptyText; }

signals:
    void categoryPressed(const QString& key);
    void articlePressed(const QString& slug);

private:
    struct CategoryRow {
        QPushButton* button = nullptr;
        bool expanded = false;
    };
    struct ArticleRow {
        HelpArticleRow* label = nullptr;
        bool selected = false;
    };
    void styleCategory(CategoryRow& row, bool expanded);
    void styleArticle(ArticleRow& row, bool selected);

    std::map<std::string, CategoryRow, std::less<>> m_categories;
    std::map<std::string, ArticleRow, std::less<>> m_articles;
    QLabel* m_emptyText = nullptr;
};

} // namespace zyp::app
