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
    m_column->setSpacing(kBlockSpacing);
    column->addWidget(m_blocks);
    column->addStretch(1);
    showArticle(std::nullopt);
}

void ArticleView::showArticle(const std::optional<help::ArticleEntry>& entry) {
    m_article = entry ? entry->article : nullptr;
    // The old blocks go at once, so that nothing of them is seen or found any more.
    while (auto* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_header->setVisible(m_article != nullptr);
    m_blocks->setVisible(m_article != nullptr);
    m_hint->setVisible(m_article == nullptr);
    if (m_article) {
        m_category->setText(qtText(entry->category->label).toUpper());
        m_title->setText(qtText(m_article->title));
        // Built hidden and shown together: one layout pass instead of one per block.
        m_blocks->hide();
        for (const auto& block : m_article->content)
            m_column->addWidget(makeBlockWidget(block, m_blocks));
        m_blocks->show();
    }
    verticalScrollBar()->setValue(0);
}

} // namespace zyp::app
