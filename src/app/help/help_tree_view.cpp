/*
 * Shows the knowledge base as a column of category buttons and article labels. The constructor
 * makes a widget for each category and article and files it by key or slug; showTree() then takes
 * a computed tree, collects which keys and slugs it shows, and adjusts visibility and style to
 * match. Presses travel the other way: a row's click becomes a signal carrying its key or slug,
 * and the view changes nothing itself until showTree() is called again.
 */
#include "help/help_tree_view.h"

#include "help/help_scroll_area.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "style/palette.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

namespace zyp::app {

namespace {

constexpr int kArticleIndent = 19;
const QColor kChevron = palette::kSlate400;

QString categorySheet() {
    return palette::sheet(
        QStringLiteral("QPushButton { text-align: left; border: none; border-radius: 6px;"
                       " background: transparent; color: %1; font-size: 12px; font-weight: 700;"
                       " padding: 7px 6px 7px 2px; }"
                       "QPushButton:hover { background: %2; }"),
        palette::kSlate700, palette::kSlate100);
}

QString articleSheet(bool selected) {
    const QString sheet =
        QStringLiteral("QLabel { border: none; border-radius: 6px; font-size: 13px;"
                       " padding: 6px 8px 6px %1px; font-weight: %2; background: %3; color: %4; }"
                       "QLabel:hover { background: %5; }");
    using palette::css;
    // arg() fills the lowest-numbered marker still left, so the order of the calls matters: 19
    // goes to %1, the weight to %2, and the last call fills %3 to %5 together. A selected row has
    // the same background under the pointer as at rest.
    return sheet.arg(kArticleIndent)
        .arg(selected ? 600 : 400)
        .arg(selected ? css(palette::kBlue50) : QStringLiteral("transparent"),
             css(selected ? palette::kBlue700 : palette::kSlate600),
             css(selected ? palette::kBlue50 : palette::kSlate100));
}

} // namespace

HelpArticleRow::HelpArticleRow(const QString& title, QWidget* parent) : QLabel(title, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the row, but a click leaves the keyboard focus where it is, for instance in a
    // search field.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void HelpArticleRow::mousePressEvent(QMouseEvent* event) {
    // Taken here, so that the release comes back to this row.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void HelpArticleRow::mouseReleaseEvent(QMouseEvent* event) {
    // As with a button, a press that is dragged off the row and let go outside it chooses nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void HelpArticleRow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

HelpTreeView::HelpTreeView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("helpTree"));
    // Has to come first: it puts in place the content widget that widget() returns on the next
    // line.
    auto* column = makeHelpScrollColumn(this);
    auto* content = widget();
    column->setContentsMargins(0, 4, 8, 8);
    column->setSpacing(1);
    const QString categoryStyle = categorySheet();
    for (const auto& category : help::knowledgeBase()) {
        auto* header = new QPushButton(qtText(category.label).toUpper(), content);
        header->setProperty("categoryKey", qtText(category.key));
        header->setCursor(Qt::PointingHandCursor);
        header->setFocusPolicy(Qt::TabFocus);
        header->setIconSize(QSize(14, 14));
        header->setStyleSheet(categoryStyle);
        connect(header, &QPushButton::clicked, this,
                [this, key = qtText(category.key)] { emit categoryPressed(key); });
        column->addWidget(header);
        header->setIcon(lineIcon("chevron-right", kChevron));
        // A new entry counts as collapsed, which is the chevron just set. styleCategory() skips
        // rows whose recorded state already matches, so icon and record have to agree from the
        // start.
        m_categories[category.key].button = header;

        for (const auto& article : category.articles) {
            auto* row = new HelpArticleRow(qtText(article.title), content);
            row->setProperty("articleSlug", qtText(article.slug));
            row->setToolTip(qtText(article.summary));
            connect(row, &HelpArticleRow::clicked, this,
                    [this, slug = qtText(article.slug)] { emit articlePressed(slug); });
            column->addWidget(row);
            row->setStyleSheet(articleSheet(false));
            // Articles are filed by slug alone, without their category, so slugs have to be unique
            // across the whole knowledge base.
            m_articles[article.slug].label = row;
        }
    }

    m_emptyText = new QLabel(QString(qtText(help::kNoArticlesFound)), content);
    m_emptyText->setObjectName(QStringLiteral("helpTreeEmpty"));
    m_emptyText->setWordWrap(true);
    QFont emptyFont = m_emptyText->font();
    emptyFont.setPixelSize(12);
    emptyFont.setItalic(true);
    m_emptyText->setFont(emptyFont);
    m_emptyText->setStyleSheet(
        palette::sheet(QStringLiteral("color: %1; padding: 8px 4px;"), palette::kSlate400));
    m_emptyText->hide();
    column->addWidget(m_emptyText);
    column->addStretch(1);
}

void HelpTreeView::showTree(const help::HelpTree& tree, std::string_view selectedSlug) {
    // Both sets hold views into strings owned by the categories and articles, so they are meant
    // for this call only.
    std::set<std::string_view> shownCategories;
    std::set<std::string_view> shownArticles;
    for (const auto& entry : tree.categories) {
        shownCategories.insert(entry.category->key);
        // Taken without a check for a missing entry: the tree may only name categories that the
        // knowledge base had when the rows were built.
        auto& row = m_categories.find(entry.category->key)->second;
        styleCategory(row, entry.expanded);
        // Articles of a collapsed category stay out of the set and are thereby hidden.
        if (!entry.expanded)
            continue;
        for (const auto* article : entry.articles)
            shownArticles.insert(article->slug);
    }
    for (auto& [key, row] : m_categories)
        row.button->setVisible(shownCategories.contains(key));
    for (auto& [slug, row] : m_articles) {
        row.label->setVisible(shownArticles.contains(slug));
        // Hidden rows are styled too, so a selected article in a collapsed category is already
        // marked when that category opens.
        styleArticle(row, slug == selectedSlug);
    }
    m_emptyText->setVisible(tree.noMatches);
}

void HelpTreeView::styleCategory(CategoryRow& row, bool expanded) {
    if (row.expanded == expanded)
        return;
    row.expanded = expanded;
    row.button->setIcon(lineIcon(expanded ? "chevron-down" : "chevron-right", kChevron));
}

void HelpTreeView::styleArticle(ArticleRow& row, bool selected) {
    if (row.selected == selected)
        return;
    // A style sheet is parsed again on every change, so only the rows that change get a new one.
    row.selected = selected;
    row.label->setStyleSheet(articleSheet(selected));
}

QPushButton* HelpTreeView::categoryRow(const QString& key) const {
    const auto it = m_categories.find(key.toStdString());
    return it == m_categories.end() ? nullptr : it->second.button;
}

HelpArticleRow* HelpTreeView::articleRow(const QString& slug) const {
    const auto it = m_articles.find(slug.toStdString());
    return it == m_articles.end() ? nullptr : it->second.label;
}

} // namespace zyp::app
