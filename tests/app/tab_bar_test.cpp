#include "shell/tab_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using zyp::app::TabBar;
using zyp::app::TabBarEntry;

namespace {

// Tabs tab1 … tabN named "Netwerk 1" …; `active` and `dirty` are 1-based positions.
QList<TabBarEntry> tabs(int count, int active = 1, QList<int> dirty = {}) {
    QList<TabBarEntry> list;
    for (int n = 1; n <= count; ++n)
        list.append({QStringLiteral("tab%1").arg(n),
                     QStringLiteral("Netwerk %1").arg(n),
                     dirty.contains(n),
                     n == active,
                     {}});
    return list;
}

// Null when no item carries the id. Hidden items are found as well, because findChildren does not
// look at visibility.
QWidget* tabItem(const TabBar& bar, const QString& id) {
    for (auto* item : bar.findChildren<QWidget*>(QStringLiteral("tabItem"))) {
        if (item->property("tabId").toString() == id)
            return item;
    }
    return nullptr;
}

// Null when the tab or the part is missing. Searching below the tab's own item matters, since the
// same part names occur once per tab.
template <class T> T* partOf(const TabBar& bar, const QString& id, const QString& name) {
    QWidget* item = tabItem(bar, id);
    return item != nullptr ? item->findChild<T*>(name) : nullptr;
}

// Searches the whole bar, not one tab, so null means that no rename field is left anywhere. A
// field still waiting for its deferred deletion counts as present.
QLineEdit* editor(const TabBar& bar) {
    return bar.findChild<QLineEdit*>(QStringLiteral("tabNameEdit"));
}

int visibleCloseButtons(const TabBar& bar) {
    int count = 0;
    // isVisibleTo tells whether a button would show if the bar itself were shown. isVisible would
    // be false for every button here, as the tests that count them never show the bar.
    for (auto* button : bar.findChildren<QToolButton*>(QStringLiteral("tabCloseButton")))
        count += button->isVisibleTo(&bar) ? 1 : 0;
    return count;
}

// A shown, active bar, so that the rename field can hold the focus.
struct ShownBar {
    TabBar bar;
    // Activation is only a request to the window system. A test that checks the focus still has to
    // wait with qWaitForWindowActive.
    ShownBar() {
        bar.resize(600, TabBar::kHeight);
        bar.show();
        bar.activateWindow();
    }
};

} // namespace

class TabBarTest : public QObject {
    Q_OBJECT
private slots:
    void showsNamesInOrderWithTheirTooltip() {
        TabBar bar;
        bar.setTabs(tabs(3, 2));
        QCOMPARE(bar.height(), TabBar::kHeight);
        for (int n = 1; n <= 3; ++n) {
            const QString id = QStringLiteral("tab%1").arg(n);
            QWidget* item = tabItem(bar, id);
            QVERIFY(item != nullptr);
            QCOMPARE(item->height(), 26);
            QCOMPARE(item->toolTip(), QStringLiteral("Dubbelklik om te hernoemen"));
            QCOMPARE(partOf<QLabel>(bar, id, QStringLiteral("tabName"))->text(),
                     QStringLiteral("Netwerk %1").arg(n));
        }
        bar.resize(600, TabBar::kHeight);
        bar.show();
        QVERIFY(tabItem(bar, QStringLiteral("tab1"))->x() <
                tabItem(bar, QStringLiteral("tab2"))->x());
        QVERIFY(tabItem(bar, QStringLiteral("tab2"))->x() <
                tabItem(bar, QStringLiteral("tab3"))->x());
        // A tab opened from or saved to a file names it above the hint; the others keep the hint.
        auto entries = tabs(3, 2);
        entries[1].path = QStringLiteral("/home/anna/klas.zyp");
        bar.setTabs(entries);
        QCOMPARE(tabItem(bar, QStringLiteral("tab2"))->toolTip(),
                 QStringLiteral("/home/anna/klas.zyp\nDubbelklik om te hernoemen"));
        QCOMPARE(tabItem(bar, QStringLiteral("tab1"))->toolTip(),
                 QStringLiteral("Dubbelklik om te hernoemen"));
    }

    void closeButtonsOnlyWithTwoOrMoreTabs_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("buttons");
        QTest::newRow("one tab") << 1 << 0;
        QTest::newRow("two tabs") << 2 << 2;
        QTest::newRow("three tabs") << 3 << 3;
    }

    void closeButtonsOnlyWithTwoOrMoreTabs() {
        QFETCH(int, count);
        QFETCH(int, buttons);
        TabBar bar;
        // From three tabs first, so a tab that stays keeps no stale button.
        bar.setTabs(tabs(3));
        bar.setTabs(tabs(count));
        QCOMPARE(visibleCloseButtons(bar), buttons);
        // No event loop runs after setTabs, so items of dropped tabs must be gone from the search
        // when the call returns. Merely hiding them would fail here: from three tabs to one, the
        // size would still be 3.
        QCOMPARE(bar.findChildren<QWidget*>(QStringLiteral("tabItem")).size(), count);
    }

    void closeButtonRequestsCloseWithoutSwitching() {
        TabBar bar;
        bar.setTabs(tabs(2));
        // Both spies connect before the handler below. Slots run in connection order, so the close
        // request is recorded before the handler changes the tabs.
        QSignalSpy close(&bar, &TabBar::closeRequested);
        QSignalSpy activated(&bar, &TabBar::tabActivated);
        auto* button =
            partOf<QToolButton>(bar, QStringLiteral("tab2"), QStringLiteral("tabCloseButton"));
        QCOMPARE(button->toolTip(), QStringLiteral("Tabblad sluiten"));
        QCOMPARE(button->size(), QSize(16, 16));
        // The window closes the tab while the click is still running.
        connect(&bar, &TabBar::closeRequested, &bar, [&] { bar.setTabs(tabs(1)); });
        // The test does not use `button` after this click, because the handler has dropped tab2 by
        // then.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(close.size(), 1);
        QCOMPARE(close.at(0).at(0).toString(), QStringLiteral("tab2"));
        QCOMPARE(activated.size(), 0);
        QCOMPARE(visibleCloseButtons(bar), 0);
    }

    void dirtyMarkFollowsTheTab() {
        TabBar bar;
        bar.setTabs(tabs(2, 1, {2}));
        auto* clean = partOf<QLabel>(bar, QStringLiteral("tab1"), QStringLiteral("tabDirtyMark"));
        auto* dirty = partOf<QLabel>(bar, QStringLiteral("tab2"), QStringLiteral("tabDirtyMark"));
        QVERIFY(!clean->isVisibleTo(&bar));
        QVERIFY(dirty->isVisibleTo(&bar));
        QCOMPARE(dirty->text(), QStringLiteral("•"));
        QCOMPARE(dirty->toolTip(), QStringLiteral("Onopgeslagen wijzigingen"));
        QCOMPARE(dirty->palette().color(QPalette::WindowText), QColor(0xf5, 0x9e, 0x0b));

        // `dirty` is read again after this call, so the test also relies on setTabs updating the
        // label of a tab that stays instead of building a new one.
        bar.setTabs(tabs(2, 1));
        QVERIFY(!dirty->isVisibleTo(&bar));
    }

    void clickActivatesAndDoubleClickStartsRename() {
        ShownBar shown;
        shown.bar.setTabs(tabs(2));
        QSignalSpy activated(&shown.bar, &TabBar::tabActivated);
        QSignalSpy renaming(&shown.bar, &TabBar::renameStarted);
        QWidget* second = tabItem(shown.bar, QStringLiteral("tab2"));

        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("tab2"));
        // A single click must not start a rename yet, so the one signal counted below belongs to
        // the double click.
        QCOMPARE(renaming.size(), 0);

        QTest::mouseDClick(second, Qt::LeftButton);
        QCOMPARE(renaming.size(), 1);
        QCOMPARE(renaming.at(0).at(0).toString(), QStringLiteral("tab2"));
    }

    void renameFieldReplacesTheNameAndTakesTheFocus() {
        ShownBar shown;
        // The wait comes before setTabs because the field can only get the focus in an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&shown.bar));
        // The second argument names the tab being renamed. tab1 is still the active one here, so
        // editing does not depend on a tab being active.
        shown.bar.setTabs(tabs(2), QStringLiteral("tab2"));
        QLineEdit* field = editor(shown.bar);
        QVERIFY(field != nullptr);
        QCOMPARE(field->parentWidget(), tabItem(shown.bar, QStringLiteral("tab2")));
        QCOMPARE(field->text(), QStringLiteral("Netwerk 2"));
        QCOMPARE(field->width(), 90);
        QVERIFY(field->hasFocus());
        QVERIFY(!partOf<QLabel>(shown.bar, QStringLiteral("tab2"), QStringLiteral("tabName"))
                     ->isVisibleTo(&shown.bar));

        // A refresh while typing (a boot timer, another tab's change) keeps the edit going.
        QTest::keyClicks(field, QStringLiteral("Lab"));
        shown.bar.setTabs(tabs(2, 1, {1}), QStringLiteral("tab2"));
        QCOMPARE(editor(shown.bar), field);
        // "Lab" rather than "Netwerk 2Lab" shows two things: typing replaced the old name as a
        // whole, and the refresh did not put the name from the list back.
        QCOMPARE(field->text(), QStringLiteral("Lab"));
        QVERIFY(field->hasFocus());
    }

    void renameEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        const QString commit = QStringLiteral("commit tab2 Lab");
        QTest::newRow("enter") << "enter" << QStringList{commit};
        QTest::newRow("keypad enter") << "keypad" << QStringList{commit};
        QTest::newRow("escape") << "escape" << QStringList{QStringLiteral("cancel")};
        // The log is compared in order, so the edit has to be committed before the other tab is
        // activated.
        QTest::newRow("click on another tab")
            << "other tab" << QStringList{commit, QStringLiteral("activate tab1")};
        QTest::newRow("focus to another widget") << "elsewhere" << QStringList{commit};
    }

    // Each way of ending gives exactly one answer, also when the field then goes away.
    void renameEnds() {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        QWidget window;
        auto* bar = new TabBar(&window);
        // A second widget in the same window gives the focus somewhere to go, which a lone bar
        // could not offer.
        auto* elsewhere = new QLineEdit(&window);
        elsewhere->move(0, 40);
        window.resize(600, 80);
        bar->resize(600, TabBar::kHeight);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bar->setTabs(tabs(2), QStringLiteral("tab2"));
        QLineEdit* field = editor(*bar);
        QVERIFY(field->hasFocus());

        QStringList log;
        // setTabs removes the field while its own key or focus event is still being handled. The
        // line is logged first, so a second answer caused by the removal would follow it and break
        // the comparison.
        connect(bar, &TabBar::renameCommitted, bar, [&](const QString& id, const QString& text) {
            log << QStringLiteral("commit %1 %2").arg(id, text);
            bar->setTabs(tabs(2)); // the window renames and ends the edit at once
        });
        connect(bar, &TabBar::renameCancelled, bar, [&] {
            log << QStringLiteral("cancel");
            bar->setTabs(tabs(2));
        });
        connect(bar, &TabBar::tabActivated, bar,
                [&](const QString& id) { log << QStringLiteral("activate %1").arg(id); });

        QTest::keyClicks(field, QStringLiteral("Lab"));
        if (how == QLatin1String("enter"))
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == QLatin1String("keypad"))
            QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(field, Qt::Key_Escape);
        else if (how == QLatin1String("other tab"))
            QTest::mouseClick(tabItem(*bar, QStringLiteral("tab1")), Qt::LeftButton);
        else
            elsewhere->setFocus(Qt::MouseFocusReason);
        // Runs pending deleteLater calls now. Otherwise the null check below could find a field
        // that only waits for deletion, and a signal sent while it is deleted would miss the log.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(log, expected);
        QVERIFY(editor(*bar) == nullptr);
        QVERIFY(partOf<QLabel>(*bar, QStringLiteral("tab2"), QStringLiteral("tabName"))
                    ->isVisibleTo(bar));
    }

    // The field of a tab that is closed during the edit goes without renaming anything.
    void closingTheEditedTabCommitsNothing() {
        ShownBar shown;
        QVERIFY(QTest::qWaitForWindowActive(&shown.bar));
        shown.bar.setTabs(tabs(2), QStringLiteral("tab2"));
        QSignalSpy commits(&shown.bar, &TabBar::renameCommitted);
        QSignalSpy cancels(&shown.bar, &TabBar::renameCancelled);
        // Losing the focus normally commits, as renameEnds checks. Removing the focused field
        // could therefore send a commit for a tab that is no longer in the list.
        shown.bar.setTabs(tabs(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(commits.size(), 0);
        QCOMPARE(cancels.size(), 0);
        QVERIFY(editor(shown.bar) == nullptr);
    }

    void newTabButton() {
        TabBar bar;
        bar.setTabs(tabs(1));
        auto* button = bar.findChild<QToolButton*>(QStringLiteral("newTabButton"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->toolTip(), QStringLiteral("Nieuw tabblad"));
        QCOMPARE(button->size(), QSize(24, 24));
        QSignalSpy requested(&bar, &TabBar::newTabRequested);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
    }

    void scrollsSidewaysWhenTheTabsDoNotFit() {
        TabBar bar;
        bar.resize(300, TabBar::kHeight);
        bar.setTabs(tabs(12, 1));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Lets posted layout requests run, so the scroll range read below belongs to all twelve
        // tabs.
        QCoreApplication::processEvents();
        QScrollBar* sideways = bar.findChild<QScrollArea*>()->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        QCOMPARE(sideways->value(), 0);

        // A plain wheel turn moves the strip. Tabs leave wheel events to the strip; a sent event
        // does not travel up, so it goes where a real one ends.
        QWidget* strip = bar.findChild<QScrollArea*>()->viewport();
        const QPointF at(10, 10);
        // An angle delta of -120 in y is one notch of an ordinary wheel towards the user. The turn
        // is purely vertical, so the strip itself must translate it into sideways movement.
        QWheelEvent turn(at, strip->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip, &turn);
        QVERIFY(sideways->value() > 0);

        // Activating the last tab brings it into view.
        bar.setTabs(tabs(12, 12));
        QCoreApplication::processEvents();
        QWidget* last = tabItem(bar, QStringLiteral("tab12"));
        // mapTo gives the tab's place in the viewport after scrolling, so the rectangle can be
        // compared with the strip directly. `contains` needs the whole tab inside; a partly
        // visible one fails.
        const QRect shown(last->mapTo(strip, QPoint(0, 0)), last->size());
        QVERIFY(sideways->value() > 0);
        QVERIFY2(strip->rect().contains(shown), "the active tab lies outside the visible strip");
    }
};

QTEST_MAIN(TabBarTest)
#include "tab_bar_test.moc"
