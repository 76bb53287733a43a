/*
 * Drives the About dialog inside a real main window: its two tabs, the release notes, the ways to
 * close it and the show request that opens it. Most tests open it through the workspace state and
 * then find the widgets by type or object name, so those names are part of what is tested. Each
 * test builds its own harness, so no tab choice or open state passes from one to the next.
 */
#include "app_info.h"
#include "dialogs/about_dialog.h"
#include "host/show_request.h"
#include "shell/floating_dialog.h"
#include "window_harness.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zyp;
using namespace zyp::app;

namespace {

// Opening happens in the constructor, through the workspace state instead of a menu click. Both
// lookups search afresh on each call and give null when the widget doesn't exist.
struct AboutHarness : apptest::Harness {
    AboutHarness() { ws().setOpen(editor::Dialog::About, true); }
    FloatingDialog* frame() {
        return window->findChild<FloatingDialog*>(QStringLiteral("aboutWindow"));
    }
    AboutDialog* dialog() { return window->findChild<AboutDialog*>(); }
};

// isVisibleTo asks whether a label would show if root were shown, so labels on a hidden page
// inside root are left out. With no object name given, every QLabel below root is considered.
QStringList visibleTexts(QWidget* root, const QString& objectName = {}) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>(objectName)) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheAboutTabWithTitleLogoAndCredits() {
        AboutHarness h;
        // Building the text from kVersion lets the test follow a version change. Only the pointer
        // is passed, so the characters must end in a zero.
        const QString title = QStringLiteral("ZYP-tool v") + QString::fromLatin1(kVersion.data());
        QCOMPARE(h.frame()->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(), title);
        QCOMPARE(h.dialog()->tab(), AboutTab::About);
        QCOMPARE(h.dialog()->tabButton(AboutTab::About)->text(), QStringLiteral("Over de app"));
        QCOMPARE(h.dialog()->tabButton(AboutTab::Features)->text(),
                 QStringLiteral("Wat zit er in v%1?").arg(QString::fromLatin1(kVersion.data())));
        auto* about = h.dialog()->page(AboutTab::About);
        QVERIFY(about->isVisibleTo(h.dialog()));
        const auto texts = visibleTexts(about);
        QCOMPARE(texts.size(), 4); // the title and three lines
        QCOMPARE(texts.front(), title);
        QVERIFY(texts.at(2).startsWith(QStringLiteral("©")));
        // The logo is drawn from its resource, no higher than 80 px and within the card.
        const QPixmap logo = h.dialog()->logo()->pixmap();
        QVERIFY(!logo.isNull());
        // The size is divided by the pixel ratio, so the limits hold on dense screens too: a
        // pixmap 160 pixels high at ratio 2 counts as 80.
        const QSizeF shown = logo.deviceIndependentSize();
        QVERIFY(shown.height() <= 80 && shown.height() >= 60);
        QVERIFY(shown.width() <= 440);
        QVERIFY(h.frame()->card()->width() <= 480);
    }

    void releaseNotesListEveryVersionNewestFirst() {
        AboutHarness h;
        QTest::mouseClick(h.dialog()->tabButton(AboutTab::Features), Qt::LeftButton);
        QCOMPARE(h.dialog()->tab(), AboutTab::Features);
        // Lets posted events, such as layout requests, run before the height of the page is read.
        QCoreApplication::processEvents();
        auto* notes = h.dialog()->page(AboutTab::Features);
        QVERIFY(notes->isVisibleTo(h.dialog()));
        QVERIFY(!h.dialog()->page(AboutTab::About)->isVisibleTo(h.dialog()));
        QCOMPARE(notes->height(), 260);
        const auto versions = visibleTexts(notes, QStringLiteral("aboutNoteVersion"));
        // Adding a release note means raising this count, and the newest note must name kVersion.
        QCOMPARE(versions.size(), 11);
        QCOMPARE(versions.front(),
                 QStringLiteral(" Nieuw in v") + QString::fromLatin1(kVersion.data()));
        QCOMPARE(versions.back(), QStringLiteral(" Nieuw in v0.1"));
    }

    void backdropClosesButTheTabRowDoesNotAndReopeningStartsOver() {
        AboutHarness h;
        QTest::mouseClick(h.dialog()->tabButton(AboutTab::Features), Qt::LeftButton);
        // A press on the tab row, beside the buttons, stays in the card.
        auto* row = h.dialog()->tabButton(AboutTab::Features)->parentWidget();
        // Four pixels from the right edge at half height: the press must land on the row itself,
        // not on a tab button.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
        QVERIFY(h.frame()->isOpen());
        // The corner of the frame lies outside the card, so this press reaches the backdrop.
        QTest::mouseClick(h.frame(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!h.frame()->isOpen());
        // Closing from the widget has to reach the workspace state as well, or the two would
        // disagree about whether the dialog is open.
        QVERIFY(!h.ws().isOpen(editor::Dialog::About));
        h.ws().setOpen(editor::Dialog::About, true);
        // The Features tab was selected before closing, so finding About here proves that
        // reopening resets the choice.
        QCOMPARE(h.dialog()->tab(), AboutTab::About);
        auto* footer = h.frame()->findChild<QPushButton*>(QStringLiteral("dialogFooterClose"));
        QTest::mouseClick(footer, Qt::LeftButton);
        QVERIFY(!h.ws().isOpen(editor::Dialog::About));
    }

    // Uses the plain harness because the request itself has to open the dialog. The part after
    // "about:" is the caption of the tab, version and question mark included.
    void showOptionOpensTheReleaseNotes() {
        apptest::Harness h;
        const auto request = parseShowRequest(QStringLiteral("about:Wat zit er in v") +
                                              QString::fromLatin1(kVersion.data()) + "?");
        QVERIFY(request);
        // A result that tests false is the expected outcome here.
        QVERIFY(!openShowRequest(*h.window, *request));
        QCOMPARE(h.window->findChild<AboutDialog*>()->tab(), AboutTab::Features);
    }
};

// Supplies a main that creates the application object and runs the private slots in order of
// declaration.
QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
