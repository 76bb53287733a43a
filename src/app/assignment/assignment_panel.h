#pragma once

#include "editor/assignment_check.h"
#include "editor/change_set.h"
#include "grading/assignment.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace zyp::editor {
class Workspace;
}

namespace zyp::app {

// What the panel shows of one goal; the widgets are found by these object names.
inline constexpr char kGoalMarkName[] = "goalMark";
inline constexpr char kGoalFeedbackName[] = "goalFeedback";

// The title, instructions and goals of an assignment. Without a workspace it only shows them (the
// preview of the dialog that makes one); with one it checks the student's work.
class AssignmentView : public QWidget {
    Q_OBJECT
public:
    explicit AssignmentView(QWidget* parent = nullptr);

    void showAssignment(const grading::Assignment& assignment);
    // Per goal ✓ or ✗ with the feedback of a failed visible goal and its help articles; none
    // clears the marks.
    void showResult(const grading::NetworkGrade* grade);

    QLabel* titleLabel() const { return m_title; }
    // "DOELEN", above the goals.
    QLabel* goalsHeading() const { return m_goalsHeading; }
    // One row per goal, in the order of the rules.
    const std::vector<QWidget*>& goalRows() const { return m_rows; }

signals:
    void articleRequested(const QString& slug);

private:
    // The feedback of a failed goal, its root cause and where to read more.
    void addFailure(const grading::Rule& rule, const grading::RuleResult& result, QWidget* row,
                    QVBoxLayout* rowColumn);

    QLabel* m_title = nullptr;
    QLabel* m_goalsHeading = nullptr;
    QWidget* m_instructions = nullptr;
    QVBoxLayout* m_instructionsColumn = nullptr;
    QVBoxLayout* m_goalsColumn = nullptr;
    std::vector<QWidget*> m_rows;
    std::vector<grading::Rule> m_rules;
};

// The "Opdracht" panel at the left under the toolbox, shown while the open project holds an
// assignment. Folded it is one header row, so the toolbox keeps its height. "Controleer mijn
// werk" grades the network as it is, and the result goes as soon as the network changes.
class AssignmentPanel : public QWidget {
    Q_OBJECT
public:
    explicit AssignmentPanel(editor::Workspace& workspace, QWidget* parent = nullptr);

    // Called with every workspace change.
    void refresh(editor::ChangeSet changes);
    void checkWork();

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    QToolButton* header() const { return m_header; }
    QPushButton* checkButton() const { return m_check; }
    // "5 van 8 punten", "Gewijzigd: controleer opnieuw", or empty before the first check.
    QLabel* statusLabel() const { return m_status; }
    AssignmentView* view() const { return m_view; }
    const std::optional<grading::Assignment>& assignment() const { return m_assignment; }
    const std::optional<editor::AssignmentCheck>& result() const { return m_result; }

signals:
    void articleRequested(const QString& slug);

private:
    void load();
    void showStatus();

    editor::Workspace& m_workspace;
    std::uint64_t m_documentGeneration = ~std::uint64_t{0};
    std::optional<grading::Assignment> m_assignment;
    std::optional<editor::AssignmentCheck> m_result;
    bool m_changedSinceCheck = false;
    bool m_open = true;
    QToolButton* m_header = nullptr;
    QScrollArea* m_scroll = nullptr;
    AssignmentView* m_view = nullptr;
    QWidget* m_footer = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_check = nullptr;
};

inline constexpr std::string_view kCheckWorkLabel = "Controleer mijn werk";
inline constexpr std::string_view kChangedSinceCheck = "Gewijzigd: controleer opnieuw";

} // namespace zyp::app
