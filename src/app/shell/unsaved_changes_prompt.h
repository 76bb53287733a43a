#pragma once

#include "shell/card_overlay.h"

#include <QString>

class QLabel;
class QPushButton;

namespace zyp::app {

// The question before unsaved work would be lost: when the program exits, or when a dirty tab is
// closed. A modal card on a dimmed backdrop over the whole window. The buttons only report the
// answer; the window decides what happens and hides the prompt.
class UnsavedChangesPrompt : public CardOverlay {
    Q_OBJECT
public:
    enum class Kind { Exit, CloseTab };

    // Covers `window` and follows its size; hidden until asked.
    explicit UnsavedChangesPrompt(QWidget* window);

    void openForExit();
    void openForTab(const QString& tabName);
    Kind kind() const { return m_kind; }
    bool isOpen() const { return !isHidden(); }

    // While a save runs no answer can be given twice.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

    QLabel* message() const { return m_message; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* discardButton() const { return m_discard; }
    QPushButton* saveButton() const { return m_save; }

signals:
    void cancelRequested();
    void discardRequested();
    void saveRequested();

private:
    void openAs(Kind kind, const QString& messageText, const QString& save, const QString& discard,
                const QString& cancel, const QString& cancelTooltip);

    Kind m_kind = Kind::Exit;
    bool m_busy = false;
    QLabel* m_message = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_discard = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace zyp::app
