#pragma once

#include "editor/scheduler.h"
#include "help/help_browser.h"

#include <QWidget>

class QLineEdit;

namespace zyp::app {

class ArticleView;
class FloatingDialog;
class HelpTreeView;

// The body of the help dialog: on the left the search field above the tree of categories and
// articles, on the right the selected article. The state (query, selected article, expanded
// categories) lives in a help::HelpBrowser; the widgets only show it.
class HelpDialog : public QWidget {
    Q_OBJECT
public:
    HelpDialog(editor::Scheduler& scheduler, QWidget* parent = nullptr);

    // Starts afresh on the article with this slug (the first article when empty): the search
    // field emptied, only the article's category expanded.
    void openArticle(const QString& slug);

    // Puts the selected article's plain text on the clipboard; the copy button confirms.
    // False (and nothing changes) when there is no article or the clipboard refused it.
    bool copyArticle();

    const help::HelpBrowser& state() const { return m_browser; }
    QLineEdit* searchField() const { return m_search; }
    HelpTreeView* tree() const { return m_tree; }
    ArticleView* articleView() const { return m_article; }

private:
    void searchEdited(const QString& text);
    void showState();

    help::HelpBrowser m_browser;
    QLineEdit* m_search = nullptr;
    HelpTreeView* m_tree = nullptr;
    ArticleView* m_article = nullptr;
};

inline constexpr int kHelpCardWidth = 920;

// The dialog in its frame: question-mark icon, title "Help", no footer; hidden until opened.
// Every closing resets it, so each opening starts on the first article with an empty search.
struct HelpWindow {
    FloatingDialog* frame = nullptr;
    HelpDialog* body = nullptr;
};
HelpWindow createHelpWindow(QWidget* window, editor::Scheduler& scheduler);

} // namespace zyp::app
