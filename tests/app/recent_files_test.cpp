// BESTAND > "Recente bestanden": the projects saved or opened last, newest first; a chosen one
// opens, a missing one leaves the list with a message; a tab's tooltip names its file.

#include "editor/project_files.h"
#include "shell/menu_bar.h"
#include "window_harness.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace zyp;
using apptest::Harness;

QMenu& recentMenu(Harness& h) {
    auto* menu = h.window->menus().findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
    Q_ASSERT(menu);
    // Its rows are read each time it opens.
    emit menu->aboutToShow();
    return *menu;
}

QStringList rows(QMenu& menu) {
    QStringList out;
    for (auto* row : menu.actions())
        out << row->text() + (row->toolTip() == row->text() ? QString() : " " + row->toolTip());
    return out;
}

QString tabTooltip(Harness& h) {
    for (auto* item : h.window->findChildren<QWidget*>(QStringLiteral("tabItem")))
        return item->toolTip();
    return {};
}

} // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void savedAndOpenedProjectsAreListedNewestFirst() {
        QTemporaryDir dir;
        Harness h;
        auto& menu = recentMenu(h);
        QCOMPARE(rows(menu), QStringList{"Nog geen recente bestanden"});
        QVERIFY(!menu.actions().front()->isEnabled());
        QCOMPARE(tabTooltip(h), QStringLiteral("Dubbelklik om te hernoemen"));

        const QString a = dir.filePath("a.zyp");
        const QString b = dir.filePath("b.zyp");
        for (const auto& path : {a, b}) {
            h.host.nextPath = path.toStdString();
            QVERIFY(h.window->controller().files().saveActiveTab());
            // On disk too, where the menu looks for it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(rows(recentMenu(h)), (QStringList{"b.zyp " + b, "a.zyp " + a}));
        QCOMPARE(tabTooltip(h), b + "\nDubbelklik om te hernoemen");

        // Choosing a.zyp opens it, which puts it in front.
        recentMenu(h).actions().at(1)->trigger();
        QTRY_COMPARE(rows(recentMenu(h)), (QStringList{"a.zyp " + a, "b.zyp " + b}));
        QCOMPARE(tabTooltip(h), a + "\nDubbelklik om te hernoemen");
        QVERIFY(h.host.messages.empty());
    }

    void aMissingFileLeavesTheListWithAMessage() {
        QTemporaryDir dir;
        Harness h;
        const QString gone = dir.filePath("weg.zyp");
        h.host.nextPath = gone.toStdString();
        QVERIFY(h.window->controller().files().saveActiveTab());
        QCOMPARE(rows(recentMenu(h)).size(), 1);
        recentMenu(h).actions().front()->trigger();
        QCOMPARE(h.host.messages,
                 std::vector<std::string>{"Het bestand " + gone.toStdString() +
                                          " bestaat niet meer (verplaatst of verwijderd) en is uit "
                                          "de recente bestanden gehaald."});
        QCOMPARE(rows(recentMenu(h)), QStringList{"Nog geen recente bestanden"});
    }

    void keepsTheLastEight() {
        QTemporaryDir dir;
        Harness h;
        for (int n = 1; n <= 9; ++n) {
            h.host.nextPath = dir.filePath(QStringLiteral("%1.zyp").arg(n)).toStdString();
            QVERIFY(h.window->controller().files().saveActiveTab());
        }
        const auto listed = rows(recentMenu(h));
        QCOMPARE(listed.size(), 8);
        QVERIFY(listed.front().startsWith("9.zyp "));
        QVERIFY(listed.back().startsWith("2.zyp "));
    }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
