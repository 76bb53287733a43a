#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zyp::app {

// The three answers of a prompt card, right-aligned and wrapping: a quiet one (white, grey
// border), a destructive one (red on pale red) and the main one (white on green).
struct PromptButtons {
    QWidget* row = nullptr;
    QPushButton* quiet = nullptr;
    QPushButton* destructive = nullptr;
    QPushButton* main = nullptr;
};

// Object names in the order quiet, destructive, main; the row is the caller's to lay out.
PromptButtons makePromptButtons(QWidget* parent, const QString& quietName,
                                const QString& destructiveName, const QString& mainName);

// The prompt's message: 13 px slate text that wraps, line height 1.5.
QLabel* makePromptMessage(QWidget* card, const QString& name);
// Plain text, never markup: it may hold the user's own names.
void setPromptMessage(QLabel* label, const QString& text);

// A label's text as shown on a button; '&' would otherwise mark a shortcut letter.
QString buttonText(QString text);

} // namespace zyp::app
