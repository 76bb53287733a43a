#pragma once

#include "shell/card_overlay.h"

#include <QString>

class QLabel;
class QPushButton;

namespace zyp::app {

// The question at start-up when unsaved work of an earlier run was kept: restore it, throw it
// away, or decide at the next start. The look of the unsaved-changes prompt; the buttons only
// report the answer.
class RecoveryPrompt : public CardOverlay {
    Q_OBJECT
public:
    // Covers `window` and follows its size; hidden until asked.
    explicit RecoveryPrompt(QWidget* window);

    void ask(const QString& question);
    bool isOpen() const { return !isHidden(); }

    QLabel* message() const { return m_message; }
    QPushButton* laterButton() const { return m_later; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* restoreButton() const { return m_restore; }

signals:
    void restoreRequested();
    void deleteRequested();
    void laterRequested();

private:
    QLabel* m_message = nullptr;
    QPushButton* m_later = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_restore = nullptr;
};

} // namespace zyp::app
