#pragma once

#include "editor/scheduler.h"

#include <QPushButton>
#include <optional>

namespace zyp::app {

// The green " Opslaan" button of a window's footer. After a save it reads " Opgeslagen" with a
// check mark on a darker green for 1500 ms; a new save starts the 1500 ms again. Its timer runs on
// the window's scheduler and ends with the button.
class SaveButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kConfirmationMs = 1500;

    SaveButton(editor::Scheduler& scheduler, QWidget* parent = nullptr);
    ~SaveButton() override;

    void showSaved();
    // Back to " Opslaan" at once, its timer cancelled.
    void cancelConfirmation();
    bool showsSaved() const { return m_timer.has_value(); }

private:
    void restyle();

    editor::Scheduler& m_scheduler;
    std::optional<editor::TimerId> m_timer;
};

} // namespace zyp::app
