#include "editor/manual_scheduler.h"
#include "help/article_blocks.h"
#include "help/article_view.h"
#include "help/copy_article_button.h"
#include "help/help_dialog.h"
#include "help/help_table_block.h"
#include "help/help_tree_view.h"
#include "help/knowledge_base.h"
#include "help/plain_text.h"
#include "host/app_fonts.h"
#include "shell/command_table.h"
#include "shell/floating_dialog.h"
#include "window_harness.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <memory>
#include <set>

using namespace zyp;
using namespace zyp::app;

namespace {

// The help dialog open over a plain window of the given size, on a manual clock.
struct OpenHelp {
    // Members are destroyed in reverse order, so the window goes before the clock that was handed
    // to createHelpWindow.
    editor::ManualScheduler clock;
    std::unique_ptr<QWidget> window;
    HelpWindow help;

    explicit OpenHelp(QSize size = QSize(1280, 900)) : window(std::make_unique<QWidget>()) {
        window->resize(size);
        window->show();
        // Sizes and positions can't be relied on until the window is exposed. A failure aborts the
        // whole run, as a half-built OpenHelp would leave the tests with a help window that was
        // not created.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        help = createHelpWindow(window.get(), clock);
        help.frame->open();
        settle();
    }
    // Handles the events that are waiting, such as layout requests, so that visibility and
    // geometry are up to date when a test reads them.
    void settle() { QApplication::processEvents(); }
    HelpDialog& body() { return *help.body; }
    HelpTreeView& tree() { return *help.body->tree(); }
    ArticleView& view() { return *help.body->articleView(); }

    // Replaces the whole query by key events, as a user would. Selecting all and pressing
    // Backspace empties the field first, so an empty text simply clears the search.
    void type(const QString& text) {
        auto* field = body().searchField();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        settle();
    }
    void clickCategory(const char* key) {
        QTest::mouseClick(tree().categoryRow(QString::fromLatin1(key)), Qt::LeftButton);
        settle();
    }
    void clickArticle(const char* slug) {
        auto* row = tree().articleRow(QString::fromLatin1(slug));
        // A failed check in a helper returns from the helper alone. The test is marked as failed,
        // but the caller carries on with its next line.
        QVERIFY2(row->isVisibleTo(&tree()), slug);
        QTest::mouseClick(row, Qt::LeftButton);
        settle();
    }
    // The article rows the tree shows, by slug, in their order.
    QStringList shownArticles() {
        QStringList slugs;
        for (const auto& entry : help::articleIndex()) {
            const QString slug = QString::fromStdString(entry.article->slug);
            if (tree().articleRow(slug)->isVisibleTo(&tree()))
                slugs << slug;
        }
        return slugs;
    }
    QStringList shownCategories() {
        QStringList keys;
        for (const auto& category : help::knowledgeBase()) {
            const QString key = QString::fromStdString(category.key);
            if (tree().categoryRow(key)->isVisibleTo(&tree()))
                keys << key;
        }
        return keys;
    }
    // Every article of these categories, in knowledge-base order.
    static QStringList articlesOf(const std::set<std::string>& keys) {
        QStringList slugs;
        for (const auto& entry : help::articleIndex())
            if (keys.contains(entry.category->key))
                slugs << QString::fromStdString(entry.article->slug);
        return slugs;
    }
    QString shownTitle() { return view().titleLabel()->text(); }
    // Picks a point halfway between the frame's top left corner and the card: with the card at
    // (200, 100) it is (100, 51). It lies outside the card as long as there is some room to its
    // left or above it.
    QPoint backdropPoint() {
        const QRect card = help.frame->card()->geometry();
        return QPoint(card.left() / 2, card.top() / 2 + 1);
    }
};

// Counts the events of one type that reach a widget.
struct EventCounter : QObject {
    EventCounter(QWidget& widget, QEvent::Type type) : m_type(type) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type)
            ++count;
        return false;
    }
    int count = 0;

private:
    QEvent::Type m_type;
};

// Everything a widget was asked to paint, in its own coordinates.
struct RegionSpy : QObject {
    explicit RegionSpy(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

// The search goes through all levels below the blocks, so a table counts however deeply it is
// nested.
QList<HelpTableBlock*> tablesOf(ArticleView& view) {
    return view.blocks()->findChildren<HelpTableBlock*>();
}

} // namespace

class HelpDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the widths and heights they check are measured with the
    // application's fonts.
    void initTestCase() { setUpAppFonts(); }

    void opensOnTheFirstArticleWithOnlyItsCategoryExpanded() {
        OpenHelp open;
        QCOMPARE(open.shownTitle(), QStringLiteral("Snelstartgids"));
        QCOMPARE(open.view().categoryLabel()->text(), QStringLiteral("AAN DE SLAG"));
        // Collapsing hides articles and not headers, so each category is on show from the start.
        QCOMPARE(open.shownCategories().size(), static_cast<int>(help::knowledgeBase().size()));
        QCOMPARE(open.shownArticles(), OpenHelp::articlesOf({"aan-de-slag"}));
        QVERIFY(!open.tree().emptyText()->isVisibleTo(&open.tree()));
        QCOMPARE(open.body().searchField()->placeholderText(), QStringLiteral("Zoek in help..."));
    }

    // An empty selectedTitle doesn't mean that no title is expected: the test then works out the
    // first match and expects that article to be on view.
    void searchNarrowsTheTree_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("mustShow");  // among the shown articles
        QTest::addColumn<bool>("exactly");          // and nothing else
        QTest::addColumn<QString>("selectedTitle"); // the article on view afterwards
        QTest::addColumn<bool>("empty");            // "Geen artikelen gevonden."
        // The list is exact and in index order. The first entry, servers, is therefore the article
        // that must be on view, which the title confirms.
        QTest::newRow("icmp") << "icmp"
                              << QStringList{"servers", "firewall", "theorie-pingen-firewalls",
                                             "ping-fouten"}
                              << true << "Servers en rollen" << false;
        QTest::newRow("body text only")
            << "opstarttijd" << QStringList{"stroom"} << false << "" << false;
        // The query mixes a plain and an accented capital and holds a space, so letter case must
        // not matter for accented letters either.
        QTest::newRow("upper-case accent")
            << "EÉN SWITCH" << QStringList{"vlans"} << false << "" << false;
        QTest::newRow("vlan") << "vlan" << QStringList{"switches", "vlans", "router-consument"}
                              << false << "" << false;
        QTest::newRow("no match keeps the article")
            << "xyz" << QStringList{} << true << "Snelstartgids" << true;
        // Three spaces must leave the tree as it was on opening, with the first category expanded,
        // and not filter it.
        QTest::newRow("blanks are no query")
            << "   " << OpenHelp::articlesOf({"aan-de-slag"}) << true << "Snelstartgids" << false;
    }
    void searchNarrowsTheTree() {
        QFETCH(QString, query);
        QFETCH(QStringList, mustShow);
        QFETCH(bool, exactly);
        QFETCH(QString, selectedTitle);
        QFETCH(bool, empty);
        OpenHelp open;
        open.type(query);
        const QStringList shown = open.shownArticles();
        // This comparison covers the order too. The loop below it just asks that the named
        // articles are present, which suits queries that other articles may also match.
        if (exactly)
            QCOMPARE(shown, mustShow);
        for (const auto& slug : mustShow)
            QVERIFY2(shown.contains(slug), qPrintable(slug));
        QCOMPARE(open.tree().emptyText()->isVisibleTo(&open.tree()), empty);
        if (empty)
            QVERIFY(open.shownCategories().isEmpty());
        // Three cases: a given title must be on view, otherwise the first shown article's title
        // must be, and with neither nothing is compared.
        if (!selectedTitle.isEmpty())
            QCOMPARE(open.shownTitle(), selectedTitle);
        else if (!shown.isEmpty()) // the first match is on view
            QCOMPARE(open.shownTitle(),
                     QString::fromStdString(
                         help::findArticle(shown.first().toStdString())->article->title));
        // Every listed category is expanded: each shown article's header is shown with it.
        for (const auto& slug : shown) {
            const auto entry = help::findArticle(slug.toStdString());
            QVERIFY(open.shownCategories().contains(QString::fromStdString(entry->category->key)));
        }
    }

    void categoryHeadersToggleAndArticlesShow() {
        OpenHelp open;
        // The first category starts expanded, so this click collapses it and leaves no article on
        // show.
        open.clickCategory("aan-de-slag");
        QVERIFY(open.shownArticles().isEmpty());
        open.clickCategory("theorie");
        // An exact match also proves that the category collapsed before stays collapsed when
        // another one opens.
        QCOMPARE(open.shownArticles(), OpenHelp::articlesOf({"theorie"}));
        QCOMPARE(open.shownTitle(), QStringLiteral("Snelstartgids")); // a header selects nothing

        open.clickArticle("ip-klassen");
        QCOMPARE(open.shownTitle(), QStringLiteral("IP-klassen"));
        QCOMPARE(open.view().categoryLabel()->text(), QStringLiteral("THEORIE"));
        const auto tables = tablesOf(open.view());
        QCOMPARE(tables.size(), 1);
        // Row 0 holds the column headings, so the data starts at row 1.
        QCOMPARE(tables[0]->cell(0, 0)->text(), QStringLiteral("KLASSE"));
        QCOMPARE(tables[0]->cell(0, 3)->text(), QStringLiteral("VOORBEELD"));
        QCOMPARE(tables[0]->cell(1, 0)->text(), QStringLiteral("A"));
        QCOMPARE(tables[0]->cell(1, 2)->text(), QStringLiteral("255.0.0.0 (/8)"));
        QVERIFY(tables[0]->cell(1, 0)->width() >= 110);
    }

    // A search expands categories for its matches, and that must not last. After the query is
    // cleared, three reasons for being open remain: the starting category, the one opened by hand
    // and the one of the article chosen during the search.
    void clearingTheQueryRestoresTheExpansion() {
        OpenHelp open;
        open.clickCategory("werkvlak");
        open.type(QStringLiteral("icmp"));
        open.clickArticle("ping-fouten");
        QCOMPARE(open.shownTitle(), QStringLiteral("Ping-meldingen"));
        open.type(QString());
        const QStringList shown = open.shownArticles();
        for (const auto& slug :
             OpenHelp::articlesOf({"aan-de-slag", "werkvlak", "probleemoplossing"}))
            QVERIFY2(shown.contains(slug), qPrintable(slug));
        // These two were neither opened by hand nor hold the chosen article, so they must be
        // collapsed whatever the search had shown of them.
        for (const auto& slug : OpenHelp::articlesOf({"theorie", "apparaten"}))
            QVERIFY2(!shown.contains(slug), qPrintable(slug));
        QCOMPARE(open.shownTitle(), QStringLiteral("Ping-meldingen"));
    }

    void copyPutsThePlainTextOnTheClipboardAndConfirms() {
        OpenHelp open;
        open.body().openArticle(QStringLiteral("stroom"));
        // Emptied first, so text left by something else can't pass for the copy.
        QGuiApplication::clipboard()->clear();
        auto* button = open.view().copyButton();
        QCOMPARE(button->text(), QStringLiteral(" Kopieer"));
        QCOMPARE(button->toolTip(), QStringLiteral("Kopieer artikel als tekst"));
        QTest::mouseClick(button, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied,
                 QString::fromStdString(help::plainText(*help::findArticle("stroom")->article)));
        // The comparison above uses the same plainText function the expectation comes from, so
        // this line pins the format by itself: the title, a rule of six signs for its six letters,
        // and an empty line.
        QVERIFY(copied.startsWith(QStringLiteral("Stroom\n======\n\n")));
        QCOMPARE(button->text(), QStringLiteral(" Gekopieerd"));
        // One millisecond short of the 1500, so the confirmation must still be there.
        open.clock.advance(1499);
        QCOMPARE(button->text(), QStringLiteral(" Gekopieerd"));
        // A second copy starts the 1500 ms again.
        QTest::mouseClick(button, Qt::LeftButton);
        // This is 2998 ms after the first click but 1499 after the second. A timer that had not
        // been restarted would have ended at 1500 and put the old label back.
        open.clock.advance(1499);
        QCOMPARE(button->text(), QStringLiteral(" Gekopieerd"));
        open.clock.advance(1);
        QCOMPARE(button->text(), QStringLiteral(" Kopieer"));
    }

    void escapeKeepsItOpenAndTheBackdropClosesIt() {
        OpenHelp open;
        QSignalSpy closed(open.help.frame, &FloatingDialog::closed);
        // Leaves a query and a changed tree behind, so the checks after reopening have something
        // that must have been reset.
        open.type(QStringLiteral("vlan"));
        // Escape is sent to the search field and to the frame itself, as either one could handle
        // the key.
        QTest::keyClick(open.body().searchField(), Qt::Key_Escape);
        QTest::keyClick(open.help.frame, Qt::Key_Escape);
        QVERIFY(open.help.frame->isOpen());
        QCOMPARE(closed.count(), 0);
        // A press inside the card keeps it open.
        QTest::mouseClick(open.view().titleLabel(), Qt::LeftButton);
        QVERIFY(open.help.frame->isOpen());

        // The position is given in the frame's own coordinates; without it the click would land in
        // the frame's centre.
        QTest::mouseClick(open.help.frame, Qt::LeftButton, Qt::NoModifier, open.backdropPoint());
        QVERIFY(!open.help.frame->isOpen());
        QCOMPARE(closed.count(), 1);
        // Nothing survives closing.
        open.help.frame->open();
        open.settle();
        QVERIFY(open.body().searchField()->text().isEmpty());
        QCOMPARE(open.shownTitle(), QStringLiteral("Snelstartgids"));
        QCOMPARE(open.shownArticles(), OpenHelp::articlesOf({"aan-de-slag"}));
    }

    void openArticleBySlug_data() {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("title"); // empty: the hint instead of an article
        QTest::addColumn<QString>("expanded");
        QTest::newRow("known") << "ip-klassen"
                               << "IP-klassen"
                               << "theorie";
        QTest::newRow("empty") << ""
                               << "Snelstartgids"
                               << "aan-de-slag";
        // An unknown slug differs from an empty one: it shows the hint and no article, while the
        // tree still has its first category expanded.
        QTest::newRow("unknown") << "bestaat-niet"
                                 << ""
                                 << "aan-de-slag";
    }
    void openArticleBySlug() {
        QFETCH(QString, slug);
        QFETCH(QString, title);
        QFETCH(QString, expanded);
        OpenHelp open;
        // Puts a query in place first, because opening an article by slug must also clear the
        // search and its effect on the tree.
        open.type(QStringLiteral("dhcp"));
        open.body().openArticle(slug);
        open.settle();
        QVERIFY(open.body().searchField()->text().isEmpty());
        QCOMPARE(open.shownArticles(), OpenHelp::articlesOf({expanded.toStdString()}));
        // The hint has to be visible exactly when no title is expected, so it may not stay behind
        // next to an article.
        QCOMPARE(open.view().hintText()->isVisibleTo(&open.view()), title.isEmpty());
        if (title.isEmpty()) {
            QCOMPARE(open.view().hintText()->text(),
                     QStringLiteral("Selecteer een artikel in de boomstructuur links."));
            QVERIFY(!open.view().copyButton()->isVisibleTo(&open.view()));
        } else {
            QCOMPARE(open.shownTitle(), title);
        }
    }

    void wideTablesScrollSidewaysOnTheirOwn_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1280x900") << QSize(1280, 900) << false;
        QTest::newRow("640x600") << QSize(640, 600) << true;
    }
    void wideTablesScrollSidewaysOnTheirOwn() {
        QFETCH(QSize, window);
        QFETCH(bool, scrolls);
        OpenHelp open(window);
        open.body().openArticle(QStringLiteral("ip-klassen"));
        open.settle();
        auto* table = tablesOf(open.view()).value(0);
        QVERIFY(table);
        // A scroll bar's maximum is above zero just when the content is wider than the space for
        // it. The table must scroll in the narrow window and not in the wide one.
        QCOMPARE(table->horizontalScrollBar()->maximum() > 0, scrolls);
        // The table is as wide as the article, and the article itself never scrolls sideways.
        QCOMPARE(table->width(), open.view().blocks()->width());
        QVERIFY(open.view().horizontalScrollBar()->maximum() == 0);
        // The whole table is tall enough for its rows: nothing is cut at the bottom.
        const auto* lastCell = table->cell(3, 0);
        // QRect's bottom is the last pixel inside the cell, so it must be strictly less than the
        // height.
        QVERIFY(lastCell->geometry().bottom() < table->widget()->height());
        QVERIFY(table->height() >= table->widget()->height());
    }

    void paragraphsShowBoldMarksAsBold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("bold");
        QTest::newRow("one pair") << "Klik **Opslaan** nu"
                                  << "Klik Opslaan nu" << QStringList{"Opslaan"};
        // The text ends up in HTML, so "<", ">" and "&" have to be escaped or they would be read
        // as markup and vanish from the result.
        QTest::newRow("markup stays text") << "a <b> & **c**"
                                           << "a <b> & c" << QStringList{"c"};
        // A single pair of stars has nothing to close it, so it must stay in the text as typed.
        QTest::newRow("unpaired") << "5 ** 2"
                                  << "5 ** 2" << QStringList{};
    }
    void paragraphsShowBoldMarksAsBold() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QStringList, bold);
        QTextDocument document;
        document.setHtml(articleRichText(text.toStdString()));
        QCOMPARE(document.toPlainText(), shown);
        QStringList boldParts;
        // A fragment is a run of text with one format, so each bold part comes out as one entry.
        // Comparing the list shows that nothing beyond the marked words is bold.
        for (auto block = document.begin(); block != document.end(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                    boldParts << it.fragment().text();
        QCOMPARE(boldParts, bold);
    }

    // Laying out an article's wrapped text is the costly part of showing it: each article is
    // laid out the first time it shows and kept, through searches, other articles and closing.
    void anArticleIsLaidOutOnceAndKept() {
        OpenHelp open;
        QCOMPARE(open.view().builtArticles(), 1u);
        QWidget* first = open.view().blocks();
        EventCounter layouts(*first, QEvent::LayoutRequest);
        // Searches that keep the article on view leave it as it was laid out.
        for (const char* query : {"s", "snel", "snelstart", "snel", ""})
            open.type(QString::fromLatin1(query));
        QCOMPARE(open.shownTitle(), QStringLiteral("Snelstartgids"));
        QCOMPARE(layouts.count, 0);
        QCOMPARE(open.view().builtArticles(), 1u);

        open.clickCategory("theorie");
        open.clickArticle("ip-klassen");
        QCOMPARE(open.view().builtArticles(), 2u);
        QVERIFY(!first->isVisibleTo(&open.view()));
        QVERIFY(open.view().blocks() != first);
        QCOMPARE(tablesOf(open.view()).size(), 1);
        open.clickArticle("snelstartgids");
        QCOMPARE(open.view().blocks(), first);
        QVERIFY(first->isVisibleTo(&open.view()));
        QVERIFY(tablesOf(open.view()).isEmpty());

        // A new opening starts on the first article again, at its top, still as laid out.
        open.view().verticalScrollBar()->setValue(open.view().verticalScrollBar()->maximum());
        open.help.frame->dismiss();
        open.help.frame->open();
        open.settle();
        QCOMPARE(open.view().blocks(), first);
        QCOMPARE(open.view().verticalScrollBar()->value(), 0);
        QCOMPARE(open.view().builtArticles(), 2u);
    }

    // A keystroke in the search field repaints the sidebar it changes; the backdrop, the shadow
    // and the article stay as they were painted.
    void aKeystrokeRepaintsOnlyTheSidebar() {
        OpenHelp open;
        open.type(QStringLiteral("s"));
        RegionSpy frame(*open.help.frame);
        RegionSpy article(*open.view().viewport());
        // Every step of these keeps "Snelstartgids" on view; the last finds nothing.
        open.type(QStringLiteral("snel"));
        open.type(QStringLiteral("snelx"));
        QVERIFY(open.tree().emptyText()->isVisibleTo(&open.tree()));
        QVERIFY(!frame.painted.isEmpty());
        const QWidget* sidebar = open.body().searchField()->parentWidget();
        const QRect sidebarOnFrame(sidebar->mapTo(open.help.frame, QPoint(0, 0)), sidebar->size());
        QVERIFY2(frame.painted.subtracted(sidebarOnFrame).isEmpty(), "painted beyond the sidebar");
        QVERIFY(article.painted.isEmpty());
    }

    void theHelpMenuOpensTheDialog() {
        apptest::Harness harness;
        harness.window->help().openArticle(QStringLiteral("vlans"));
        auto* frame = harness.window->findChild<FloatingDialog*>(QStringLiteral("helpFrame"));
        QVERIFY(frame);
        QVERIFY(harness.window->commands().run(editor::CommandId::Help));
        QApplication::processEvents();
        QVERIFY(frame->isOpen());
        QCOMPARE(harness.window->help().articleView()->titleLabel()->text(),
                 QStringLiteral("VLAN's"));
        QTest::mouseClick(frame->closeButton(), Qt::LeftButton);
        QVERIFY(!harness.ws().isOpen(editor::Dialog::Help));
        QVERIFY(harness.window->commands().run(editor::CommandId::Help));
        QApplication::processEvents();
        QCOMPARE(harness.window->help().articleView()->titleLabel()->text(),
                 QStringLiteral("Snelstartgids"));
    }
};

// The tests need a QApplication for their widgets, clipboard and key events, and QTEST_MAIN
// creates it.
QTEST_MAIN(HelpDialogTest)
#include "help_dialog_test.moc"
