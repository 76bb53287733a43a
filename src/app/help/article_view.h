#pragma once

#include "editor/scheduler.h"
#include "help/knowledge_base.h"

#include <QScrollArea>
#include <map>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace zyp::app {

class CopyArticleButton;

// The right side of the help dialog: the category label above the article's title with the copy
// button beside it, then the article's blocks; or a hint when no article is selected.
class ArticleView : public QScrollArea {
    Q_OBJECT
public:
    ArticleView(editor::Scheduler& scheduler, QWidget* parent = nullptr);

    // Shows the article from its top; nothing shows the hint to pick one.
    void showArticle(const std::optional<help::ArticleEntry>& entry);
    const help::Article* article() const { return m_article; }

    QLabel* categoryLabel() const { return m_category; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* hintText() const { return m_hint; }
    CopyArticleButton* copyButton() const { return m_copy; }
    // The widgets of the shown article's blocks, in order.
    QWidget* blocks() const;
    // How many articles have been laid out: each once, the first time it is shown.
    std::size_t builtArticles() const { return m_pages.size(); }

private:
    QWidget* pageOf(const help::Article* article) const;
    QWidget* page(const help::Article& article);

    const help::Article* m_article = nullptr;
    std::map<const help::Article*, QWidget*> m_pages; // the blocks of each article shown so far
    QWidget* m_header = nullptr;
    QLabel* m_category = nullptr;
    QLabel* m_title = nullptr;
    CopyArticleButton* m_copy = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_blocks = nullptr;
    QVBoxLayout* m_column = nullptr;
};

} // namespace zyp::app
