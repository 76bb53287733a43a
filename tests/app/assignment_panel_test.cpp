// The assignment in the window: a project with one opens with the "Opdracht" panel under the
// toolbox; "Controleer mijn werk" marks every goal and adds the points without touching the
// network; a change clears the result; the panel fits the smallest window; a damaged assignment
// is said and the project opens without it; the teacher's dialog writes a file that opens again.

#include "assignment/assignment_panel.h"
#include "assignment/make_assignment_dialog.h"
#include "files/document_text.h"
#include "grading/assignment.h"
#include "host/workspace_controller.h"
#include "inspector/inspector_panel.h"
#include "model/json_text.h"
#include "model/whole_file.h"
#include "shell/command_table.h"
#include "shell/floating_dialog.h"
#include "toolbox/toolbox_panel.h"
#include "widgets/why_box.h"
#include "window_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

namespace {

using namespace zyp;
using apptest::Harness;

// A file of the home-router scenario the core tests use.
std::string homeRouterFile(const char* name) {
    const auto folder =
        std::filesystem::path(QT_TESTCASE_SOURCEDIR).parent_path() / "core/scenarios/home-router";
    return model::readWholeFile(folder / name).value();
}

model::Network homeNetwork() {
    return files::readNetwork(*model::parseJsonText(homeRouterFile("network.json")));
}

// Passed, passed, failed (PC-3 is off), hidden and failed: 4 of 8 points.
std::string homeRules() {
    return homeRouterFile("assignment.toml");
}

constexpr char kInstructions[] = "# Thuisnetwerk\nBouw het netwerk af.\n\n- PC-3 aanzetten\n"
                                 "- adressen via DHCP\n\n1. Controleer je werk\n";

// Saves the home network with an assignment through the window and opens the file again, as a
// student gets it.
void openAssignment(Harness& h, model::Json assignment) {
    h.ws().replaceActiveNetwork(homeNetwork());
    auto members = model::Json::object();
    members["assignment"] = std::move(assignment);
    h.ws().setDocumentMembers(members);
    h.host.nextPath = "/klas/opdracht.zyp";
    QVERIFY(h.window->controller().files().saveWorkspace());
    h.ws().setDocumentMembers(model::Json::object());
    h.ws().replaceAllTabs({{"Leeg", {}}});
    h.window->openPath(QStringLiteral("/klas/opdracht.zyp"));
    QCoreApplication::processEvents();
}

// Shows and lays out what was just built: each round may post the next.
void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

QStringList marks(app::AssignmentPanel& panel) {
    QStringList out;
    for (auto* row : panel.view()->goalRows())
        out << row->findChild<QLabel*>(QString::fromLatin1(app::kGoalMarkName))->text();
    return out;
}

QLabel* feedbackOf(QWidget* row) {
    return row->findChild<QLabel*>(QString::fromLatin1(app::kGoalFeedbackName));
}

// Whether `widget` lies wholly inside the window's content.
bool insideWindow(QWidget* widget, QWidget* window) {
    const QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(shown);
}

} // namespace

class AssignmentPanelTest : public QObject {
    Q_OBJECT
private slots:
    void oldProjectShowsNoPanel() {
        Harness h;
        auto& panel = h.window->assignmentPanel();
        QVERIFY(panel.isHidden());
        h.ws().replaceActiveNetwork(homeNetwork());
        h.host.nextPath = "/klas/oud.zyp";
        QVERIFY(h.window->controller().files().saveActiveTab());
        h.window->openPath(QStringLiteral("/klas/oud.zyp"));
        QVERIFY(panel.isHidden());
        QVERIFY(h.host.messages.empty());
    }

    void checkMarksGoalsAndAddsPointsWithoutAnUndoStep() {
        Harness h;
        openAssignment(h, grading::assignmentMember("Thuisnetwerk", kInstructions, homeRules()));
        QVERIFY(h.host.messages.empty());
        auto& panel = h.window->assignmentPanel();
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.view()->titleLabel()->text(), QStringLiteral("Thuisnetwerk"));
        QCOMPARE(marks(panel), (QStringList{"○", "○", "○", "○"}));
        const auto rows = panel.view()->goalRows();
        QCOMPARE(rows[3]->findChild<QLabel*>(QStringLiteral("goalText"))->text(),
                 QStringLiteral("Verborgen controle"));
        QCOMPARE(rows[3]->findChild<QLabel*>(QStringLiteral("goalPoints"))->text(),
                 QStringLiteral("1 punt"));
        QVERIFY(panel.statusLabel()->isHidden());

        const bool couldUndo = h.ws().canUndo();
        const bool dirty = h.ws().isDirty(h.ws().activeTabId());
        const auto generation = h.ws().networkGeneration();
        QTest::mouseClick(panel.checkButton(), Qt::LeftButton);
        settle(); // new rows are shown and laid out by the event loop

        QCOMPARE(marks(panel), (QStringList{"✓", "✓", "✗", "✗"}));
        QCOMPARE(panel.statusLabel()->text(), QStringLiteral("4 van 8 punten"));
        QCOMPARE(h.ws().canUndo(), couldUndo);
        QCOMPARE(h.ws().isDirty(h.ws().activeTabId()), dirty);
        QCOMPARE(h.ws().networkGeneration(), generation);
        // The failed goal says what happened, as zyp-check grade does, and links its article.
        const auto shownRows = panel.view()->goalRows();
        QVERIFY(!feedbackOf(shownRows[0]));
        auto* feedback = feedbackOf(shownRows[2]);
        QVERIFY(feedback);
        // Under the description it repeats no more of the sentence than what happened.
        const auto& sentence = panel.result()->grade.rules[2].feedback;
        QVERIFY(sentence.starts_with("PC-3 bereikt de webserver: "));
        QVERIFY(!feedback->text().startsWith(QStringLiteral("PC-3 bereikt de webserver")));
        QVERIFY(sentence.ends_with(feedback->text().mid(1).toStdString()));
        // Under it the root cause as the Ping tab explains it: PC-3 is off, and its article.
        const auto& cause = panel.result()->grade.rules[2].causes;
        QVERIFY(!cause.empty());
        auto* why = shownRows[2]->findChild<app::WhyBox*>();
        QVERIFY(why);
        QCOMPARE(why->findingLabel()->text().toStdString(), cause.front().finding.text);
        QVERIFY(why->findingLabel()->text().contains(QStringLiteral("PC-3")));
        QVERIFY(!why->todoLabel()->text().isEmpty());
        QSignalSpy articles(&panel, &app::AssignmentPanel::articleRequested);
        QTest::mouseClick(why->moreButton(), Qt::LeftButton);
        QCOMPARE(articles.size(), 1);
        QCOMPARE(articles.front().front().toString().toStdString(), cause.front().finding.article);
        // A hidden goal keeps its secret.
        QVERIFY(!feedbackOf(shownRows[3]));
        QVERIFY(!shownRows[3]->findChild<app::WhyBox*>());

        // Any change of the network takes the result away.
        h.ws().togglePower(model::DeviceId(h.ws().live().devices.front().id));
        QCOMPARE(marks(panel), (QStringList{"○", "○", "○", "○"}));
        QCOMPARE(panel.statusLabel()->text(), QStringLiteral("Gewijzigd: controleer opnieuw"));
        QVERIFY(!panel.result());
        QTest::mouseClick(panel.checkButton(), Qt::LeftButton);
        QVERIFY(panel.result());
    }

    void fitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1280 x 900") << QSize(1280, 900);
    }

    void fitsTheWindow() {
        QFETCH(QSize, size);
        Harness h;
        openAssignment(h, grading::assignmentMember("Thuisnetwerk", kInstructions, homeRules()));
        h.window->resize(size);
        QCoreApplication::processEvents();
        auto& panel = h.window->assignmentPanel();
        QTest::mouseClick(panel.checkButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* content = h.window->centralWidget();
        QCOMPARE(panel.width(), app::ToolboxPanel::kWidth);
        QVERIFY(insideWindow(&panel, content));
        QVERIFY(insideWindow(panel.checkButton(), content));
        QVERIFY(panel.statusLabel()->isVisible());
        QVERIFY(insideWindow(panel.statusLabel(), content));
        // The check scrolls the marks into view, however long the instructions.
        auto* viewport = panel.findChild<QScrollArea*>()->viewport();
        const auto* firstGoal = panel.view()->goalRows().front();
        const int goalTop = firstGoal->mapTo(viewport, QPoint(0, 0)).y();
        QVERIFY2(goalTop >= 0 && goalTop + firstGoal->height() <= viewport->height(),
                 qPrintable(QString::number(goalTop)));
        // The toolbox keeps room above, the canvas its width beside.
        auto* toolbox = h.window->findChild<app::ToolboxPanel*>();
        QVERIFY(toolbox->height() >= 150);
        QCOMPARE(h.canvas().x(), app::ToolboxPanel::kWidth);
        QCOMPARE(h.canvas().geometry().right() + 1, h.window->inspectorPanel().x());
        // Folded, the panel is its header and the toolbox takes the column back.
        const int toolboxOpen = toolbox->height();
        QTest::mouseClick(panel.header(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!panel.isOpen());
        QVERIFY(!panel.checkButton()->isVisible());
        QVERIFY(toolbox->height() > toolboxOpen);
    }

    void teachersDialogFitsTheWindow_data() { fitsTheWindow_data(); }
    void teachersDialogFitsTheWindow() {
        QFETCH(QSize, size);
        Harness h;
        h.window->resize(size);
        QVERIFY(h.window->commands().run(editor::CommandId::MakeAssignment));
        settle();
        const auto& made = h.window->makeAssignmentWindow();
        // The card scrolls its body, so its buttons stay in reach in the smallest window.
        QVERIFY(insideWindow(made.saveButton, h.window.get()));
        QVERIFY(made.saveButton->isVisible());
    }

    void damagedAssignmentIsSaidAndTheProjectOpens() {
        Harness h;
        openAssignment(h, grading::assignmentMember("Kapot", "", "[[regel]\nomschrijving = 1"));
        QCOMPARE(h.host.messages.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(h.host.messages.front())
                    .startsWith(QStringLiteral("De opdracht in dit bestand is beschadigd")));
        QVERIFY(h.window->assignmentPanel().isHidden());
        QCOMPARE(h.ws().live().devices.size(), homeNetwork().devices.size());
    }

    void teacherMakesAnAssignmentInTheDialog() {
        Harness h;
        h.ws().replaceActiveNetwork(homeNetwork());
        QVERIFY(h.window->commands().run(editor::CommandId::MakeAssignment));
        const auto& made = h.window->makeAssignmentWindow();
        QVERIFY(made.frame->isOpen());
        auto* dialog = made.body;
        h.host.files["/klas/kapot.toml"] = "[[regel]]\nomschrijving = \"a\"\npunten = \"veel\"\n"
                                           "conflicten = 0\n";
        dialog->importRules("/klas/kapot.toml");
        QVERIFY(dialog->rulesStatus()->text().startsWith(
            QStringLiteral("Fout in kapot.toml, regel 3, kolom 10:")));
        // Rules for a tab the project lacks are refused when saving, and nothing is written.
        h.host.files["/klas/tab.toml"] =
            "tabblad = \"Weg\"\n[[regel]]\nomschrijving = \"a\"\nconflicten = 0\n";
        dialog->importRules("/klas/tab.toml");
        dialog->titleField()->setText(QStringLiteral("Tab"));
        h.host.nextPath = "/klas/fout.zyp";
        QTest::mouseClick(made.saveButton, Qt::LeftButton);
        QCOMPARE(h.host.messages.size(), std::size_t{1});
        QVERIFY(
            QString::fromStdString(h.host.messages.front()).contains(QStringLiteral("\"Weg\"")));
        QVERIFY(made.frame->isOpen());
        QVERIFY(!h.host.files.contains("/klas/fout.zyp"));
        QVERIFY(h.window->assignmentPanel().isHidden());

        h.host.files["/klas/regels.toml"] = homeRules();
        h.host.nextPath = "/klas/regels.toml";
        QTest::mouseClick(dialog->chooseRulesButton(), Qt::LeftButton);
        QVERIFY(dialog->rulesStatus()->text().startsWith(QStringLiteral("regels.toml: 4 doelen")));
        dialog->titleField()->setText(QStringLiteral("Thuisnetwerk"));
        dialog->instructionsField()->setPlainText(QString::fromUtf8(kInstructions));
        QCOMPARE(dialog->preview()->goalRows().size(), std::size_t{4});
        QCOMPARE(dialog->preview()->titleLabel()->text(), QStringLiteral("Thuisnetwerk"));

        // A cancelled save dialog leaves the project without the assignment.
        h.host.nextPath.reset();
        QTest::mouseClick(made.saveButton, Qt::LeftButton);
        QVERIFY(made.frame->isOpen());
        QVERIFY(!h.ws().documentMembers().contains("assignment"));
        QVERIFY(h.window->assignmentPanel().isHidden());

        h.host.nextPath = "/klas/opdracht.zyp";
        QTest::mouseClick(made.saveButton, Qt::LeftButton);
        QVERIFY(!made.frame->isOpen());
        QVERIFY(h.host.files.contains("/klas/opdracht.zyp"));
        QVERIFY(h.window->assignmentPanel().isVisible());
        // Opened afresh, the file holds the same assignment.
        h.ws().setDocumentMembers(model::Json::object());
        QVERIFY(h.window->assignmentPanel().isHidden());
        h.window->openPath(QStringLiteral("/klas/opdracht.zyp"));
        const auto& assignment = h.window->assignmentPanel().assignment();
        QVERIFY(assignment);
        QCOMPARE(assignment->rulesText, homeRules());
        QCOMPARE(QString::fromStdString(assignment->instructions),
                 QString::fromUtf8(kInstructions));
    }
};

QTEST_MAIN(AssignmentPanelTest)
#include "assignment_panel_test.moc"
