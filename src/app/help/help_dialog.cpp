#include "help/help_dialog.h"

#include "help/article_view.h"
#include "help/copy_article_button.h"
#include "help/help_tree_view.h"
#include "help/plain_text.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// The sidebar's right margin of 12 px is part of this, which leaves 248 px for the search field
// and the tree.
constexpr int kSidebarWidth = 260;

QLineEdit* makeSearchField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("helpSearch"));
    field->setPlaceholderText(QStringLiteral("Zoek in help..."));
    field->setClearButtonEnabled(false);
    field->addAction(lineIcon("search", palette::kSlate400), QLineEdit::LeadingPosition);
    QFont font = field->font();
    font.setPixelSize(13);
    field->setFont(font);
    field->setStyleSheet(
        palette::sheet(QStringLiteral("QLineEdit { padding: 6px 8px 6px 2px; border: 1px solid %1;"
                                      " border-radius: 8px; background: %2; color: %3; }"
                                      "QLineEdit:focus { border-color: %4; }"),
                       palette::kSlate300, palette::kWhite, palette::kSlate800, palette::kBlue600));
    return field;
}

} // namespace

HelpDialog::HelpDialog(editor::Scheduler& scheduler, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("helpDialog"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("helpSidebar"));
    sidebar->setFixedWidth(kSidebarWidth);
    auto* sideColumn = new QVBoxLayout(sidebar);
    sideColumn->setContentsMargins(0, 0, 12, 0);
    sideColumn->setSpacing(10);
    m_search = makeSearchField(sidebar);
    sideColumn->addWidget(m_search);
    m_tree = new HelpTreeView(sidebar);
    sideColumn->addWidget(m_tree, 1);
    row->addWidget(sidebar);

    auto* divider = new QFrame(this);
    divider->setFixedWidth(1);
    divider->setStyleSheet(
        palette::sheet(QStringLiteral("background: %1; border: none;"), palette::kSlate200));
    row->addWidget(divider);

    m_article = new ArticleView(scheduler, this);
    row->addWidget(m_article, 1);

    connect(m_search, &QLineEdit::textChanged, this, &HelpDialog::searchEdited);
    // The tree view only reports the press; its look changes when showState hands it the browser's
    // new tree.
    connect(m_tree, &HelpTreeView::categoryPressed, this, [this](const QString& key) {
        m_browser.toggleCategory(key.toStdString());
        showState();
    });
    connect(m_tree, &HelpTreeView::articlePressed, this, [this](const QString& slug) {
        m_browser.select(slug.toStdString());
        showState();
    });
    connect(m_article->copyButton(), &QPushButton::clicked, this, &HelpDialog::copyArticle);
    // Needs the search field, the tree and the article view, so it stays at the end.
    openArticle({});
}

void HelpDialog::openArticle(const QString& slug) {
    m_browser = help::HelpBrowser(slug.toStdString());
    {
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    m_article->copyButton()->reset();
    showState();
    // From its top, also when the article stays the one already laid out.
    m_article->showArticle(m_browser.selected());
}

void HelpDialog::searchEdited(const QString& text) {
    m_browser.setSearchText(text.toStdString());
    showState();
}

// Every change of the browser has to be followed by this call, as the widgets are not told of it
// otherwise. An article that stays selected while the user searches or opens categories is not
// rebuilt and keeps its scroll position.
void HelpDialog::showState() {
    m_tree->showTree(m_browser.tree(), m_browser.selectedSlug());
    const auto selected = m_browser.selected();
    const help::Article* shown = selected ? selected->article : nullptr;
    // Only another article changes the view; a search that keeps the article leaves it be.
    if (shown != m_article->article())
        m_article->showArticle(selected);
}

// Returns true only when the clipboard holds the text afterwards. With no article selected, the
// clipboard is left untouched.
bool HelpDialog::copyArticle() {
    const auto selected = m_browser.selected();
    if (!selected)
        return false;
    const QString text = qtText(help::plainText(*selected->article));
    auto* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    // The clipboard may belong to another program that refused it; then nothing is confirmed.
    if (clipboard->text() != text)
        return false;
    m_article->copyButton()->showCopied();
    return true;
}

HelpWindow createHelpWindow(QWidget* window, editor::Scheduler& scheduler) {
    HelpWindow help;
    help.frame =
        new FloatingDialog(QStringLiteral("circle-question-mark"), QStringLiteral("Help"), window);
    help.frame->setObjectName(QStringLiteral("helpFrame"));
    help.body = new HelpDialog(scheduler);
    // The article view is itself a scroll area, so the frame is told that the body does its own
    // scrolling.
    help.frame->setBody(help.body, FloatingDialog::BodyScroll::Own);
    CardSize size;
    size.width = kHelpCardWidth;
    size.maxWidthShare = 0.94;
    size.heightShare = 0.8;
    size.maxHeight = 720;
    help.frame->setCardSize(size);
    // Closing returns the dialog to its starting state and ends a running copy confirmation. With
    // the body as context the connection ends when the body is destroyed, so the captured pointer
    // is not used after that; it is captured by value because help is a local.
    QObject::connect(help.frame, &FloatingDialog::closed, help.body,
                     [body = help.body] { body->openArticle({}); });
    return help;
}

} // namespace zyp::app
