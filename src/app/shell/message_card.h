#pragma once

#include "shell/card_overlay.h"

#include <QString>

class QLabel;
class QPushButton;

namespace zyp::app {

// A message with one "OK" button, on the program's dialog card over a dimmed backdrop that
// covers the window. While it is open the window beneath takes neither pointer nor keys; OK,
// Enter, Return and Escape close it.
class MessageCard : public CardOverlay {
    Q_OBJECT
public:
    // Covers `window` and follows its size; hidden until opened.
    MessageCard(QWidget* window, const QString& heading);

    // Shows the message and returns at once.
    void open(const QString& text);
    // Shows the message and returns once it was closed, as a modal message box does.
    void exec(const QString& text);
    void dismiss();
    bool isOpen() const { return !isHidden(); }

    QLabel* message() const { return m_message; }
    QPushButton* okButton() const { return m_ok; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool blocksKey(QObject* watched, QEvent* event);

    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace zyp::app
