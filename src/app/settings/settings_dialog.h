#pragma once

#include "editor/delayed_toast.h"
#include "editor/settings_form.h"

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace zyp::editor {
class Scheduler;
}

namespace zyp::app {

class FloatingDialog;
class SettingsPage;
class WorkspaceController;

// The body of the settings dialog: a sidebar of six categories beside the rows of the chosen
// one. Every change is merged into the settings and stored at once; a confirmation follows once
// the user has paused for 600 ms.
class SettingsDialog : public QWidget {
    Q_OBJECT
public:
    SettingsDialog(WorkspaceController& controller, editor::Scheduler& scheduler,
                   QWidget* parent = nullptr);
    ~SettingsDialog() override;

    void showCategory(editor::SettingsCategory category);
    editor::SettingsCategory category() const { return m_category; }
    SettingsPage* page(editor::SettingsCategory category) const;
    QPushButton* categoryButton(editor::SettingsCategory category) const;

    // "Herstel Standaardwaarden": every setting back to its default, without a question.
    void resetDefaults();
    // The dialog closes: a confirmation still waiting is shown now.
    void flushToast();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void store(const model::Json& partial);
    void showSettings();

    WorkspaceController& m_controller;
    editor::DelayedToast m_toast;
    editor::SettingsCategory m_category = editor::SettingsCategory::Ip;
    std::vector<QPushButton*> m_buttons;
    std::vector<SettingsPage*> m_pages;
    QScrollArea* m_content = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_description = nullptr;
};

// The dialog in its frame: gear icon, title "Instellingen", and a footer that says changes are
// stored and holds "Herstel Standaardwaarden"; hidden until opened.
struct SettingsWindow {
    FloatingDialog* frame = nullptr;
    SettingsDialog* body = nullptr;
    QPushButton* resetButton = nullptr;
};
SettingsWindow createSettingsWindow(QWidget* window, WorkspaceController& controller,
                                    editor::Scheduler& scheduler);

} // namespace zyp::app
