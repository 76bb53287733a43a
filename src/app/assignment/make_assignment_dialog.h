#pragma once

#include "grading/assignment.h"

#include <QWidget>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zyp::editor {
class HostServices;
}

namespace zyp::app {

class AssignmentView;
class FloatingDialog;

// BESTAND > "Opdracht maken…": the title, the instructions and a rules file, with the panel the
// student will see as a preview. The rules are read when chosen; a mistake in them is shown
// with its line and column, as `zyp-check grade` gives it.
class MakeAssignmentDialog : public QWidget {
    Q_OBJECT
public:
    explicit MakeAssignmentDialog(editor::HostServices& host, QWidget* parent = nullptr);

    // Starts afresh from the assignment the project holds, if any.
    void start(const std::optional<grading::Assignment>& current);
    // Reads a rules file as the "Regelbestand kiezen…" button does after its dialog.
    void importRules(const std::string& path);
    // The member to write, when title and rules are there; none otherwise.
    std::optional<model::Json> member() const;
    // The rules read last, if they could be read.
    const std::optional<grading::RuleSet>& rules() const { return m_rules; }

    QLineEdit* titleField() const { return m_title; }
    QPlainTextEdit* instructionsField() const { return m_instructions; }
    QPushButton* chooseRulesButton() const { return m_choose; }
    QLabel* rulesStatus() const { return m_rulesStatus; }
    AssignmentView* preview() const { return m_preview; }

private:
    void chooseRules();
    void updatePreview();

    editor::HostServices& m_host;
    QLineEdit* m_title = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QPushButton* m_choose = nullptr;
    QLabel* m_rulesStatus = nullptr;
    AssignmentView* m_preview = nullptr;
    std::optional<std::string> m_rulesText;
    std::optional<grading::RuleSet> m_rules;
};

// The dialog in its frame with "Annuleren" and "Opslaan als opdracht…"; hidden until opened.
struct MakeAssignmentWindow {
    FloatingDialog* frame = nullptr;
    MakeAssignmentDialog* body = nullptr;
    QPushButton* saveButton = nullptr;
};
MakeAssignmentWindow createMakeAssignmentWindow(QWidget* window, editor::HostServices& host);

inline constexpr std::string_view kAssignmentFileName = "opdracht.zyp";

} // namespace zyp::app
