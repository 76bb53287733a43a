#pragma once

#include "editor/scheduler.h"

#include <QPushButton>
#include <optional>

namespace zyp::app {

// The help article's copy button: " Kopieer" with a copy icon; after a copy it reads
// " Gekopieerd" with a check mark for 1500 ms, and a new copy starts the 1500 ms again. Its timer
// runs on the window's scheduler and ends with the button.
class CopyArticleButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kCopiedMs = 1500;

    explicit CopyArticleButton(editor::Scheduler& scheduler, QWidget* parent = nullptr);
    ~CopyArticleButton() override;

    void showCopied();
    // Back to " Kopieer" at once, its timer cancelled.
    void reset();
    bool showsCopied() const { return m_timer.has_value(); }

private:
    void restyle();

    editor::Scheduler& m_scheduler;
    std::optional<editor::TimerId> m_timer;
};

} // namespace zyp::app
