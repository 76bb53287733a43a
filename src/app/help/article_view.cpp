#include "help/article_view.h"

#include "help/article_blocks.h"
#include "help/copy_article_button.h"
#include "help/help_browser.h"
#include "help/help_scroll_area.h"
#include "host/qt_text.h"
#include "style/palette.h"
#include "widgets/text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kBlockSpacing = 10;

QLabel* wrappedLabel(const QString& name, int pixelSize, QFont::Weight weight, const QColor& colour,
                     QWidget* parent) {
    auto* label = textLabel(QString(), pixelSize, weight, colour, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

ArticleView::ArticleView(editor::Scheduler& scheduler, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("helpArticleView"));
    auto* column = makeHelpScrollColumn(this);
    auto* content = widget();
    column->setContentsMargins(24, 4, 16, 16);
    column->setSpacing(0);

    m_header = new QWidget(content);
    auto* headerColumn = new QVBoxLayout(m_header);
    headerColumn->setContentsMargins(0, 0, 0, 14);
    headerColumn->setSpacing(4);
    m_category = wrappedLabel(QStringLiteral("helpCategory"), 11, QFont::DemiBold,
                              palette::kSlate400, m_header);
    headerColumn->addWidget(m_category);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    m_title =
        wrappedLabel(QStringLiteral("helpTitle"), 19, QFont::Bold, palette::kSlate900, m_header);
    titleRow->addWidget(m_title, 1);
    m_copy = new CopyArticleButton(scheduler, m_header);
    titleRow->addWidget(m_copy, 0, Qt::AlignTop);
    headerColumn->addLayout(titleRow);
    column->addWidget(m_header);

    m_hint = wrappedLabel(QStringLiteral("helpNoArticle"), 13, QFont::Normal, palette::kSlate500,
                          content);
    m_hint->setText(qtText(help::kNoArticleSelected));
    m_hint->setContentsMargins(0, 20, 0, 0);
    column->addWidget(m_hint);

    m_blocks = new QWidget(content);
    m_blocks->setObjectName(QStringLiteral("helpBlocks"));
    m_column = new QVBoxLayout(m_blocks);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    column->addWidget(m_blocks);
    column->addStretch(1);
    showArticle(std::nullopt);
}

void ArticleView::showArticle(const std::optional<help::ArticleEntry>& entry) {
    const help::Article* article = entry ? entry->article : nullptr;
    m_header->setVisible(article != nullptr);
    m_hint->setVisible(article == nullptr);
    if (article != m_article) {
        if (auto* shown = pageOf(m_article))
            shown->hide();
        m_article = article;
        if (m_article) {
            m_category->setText(qtText(entry->category->label).toUpper());
            m_title->setText(qtText(m_article->title));
            page(*m_article)->show();
        }
    }
    m_blocks->setVisible(m_article != nullptr);
    verticalScrollBar()->setValue(0);
}

QWidget* ArticleView::blocks() const {
    auto* shown = pageOf(m_article);
    return shown ? shown : m_blocks;
}

QWidget* ArticleView::pageOf(const help::Article* article) const {
    const auto it = m_pages.find(article);
    return it == m_pages.end() ? nullptr : it->second;
}

QWidget* ArticleView::page(const help::Article& article) {
    if (auto* built = pageOf(&article))
        return built;
    // Laid out once and kept: wrapping rich text is the costly part of showing an article, and
    // an article comes back often (every opening starts on the first one, a search returns to
    // the one it left).
    auto* built = new QWidget(m_blocks);
    built->setObjectName(QStringLiteral("helpArticle_%1").arg(qtText(article.slug)));
    built->hide();
    auto* column = new QVBoxLayout(built);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kBlockSpacing);
    for (const auto& block : article.content)
        column->addWidget(makeBlockWidget(block, built));
    m_column->addWidget(built);
    m_pages.emplace(&article, built);
    return built;
}

} // namespace zyp::app
