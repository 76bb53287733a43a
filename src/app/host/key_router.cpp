#include "host/key_router.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace zyp::app {

namespace {

// Ctrl, or Cmd on Apple systems, where Qt reports Cmd as Control.
bool commandHeld(Qt::KeyboardModifiers m) {
    return m.testFlag(Qt::ControlModifier) || m.testFlag(Qt::MetaModifier);
}

} // namespace

KeyRouter::KeyRouter(QWidget& window, Handlers handlers, QObject* parent)
    : QObject(parent), m_window(window), m_handlers(std::move(handlers)) {}

bool KeyRouter::isEditableField(const QWidget* widget) {
    if (!widget)
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line != nullptr;
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly() || text->textInteractionFlags().testFlag(Qt::TextEditable);
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget);
}

bool KeyRouter::hasSelectedText(const QWidget& window) {
    for (const auto* line : window.findChildren<QLineEdit*>()) {
        if (line->isVisible() && line->hasSelectedText())
            return true;
    }
    for (const auto* text : window.findChildren<QTextEdit*>()) {
        if (text->isVisible() && text->textCursor().hasSelection())
            return true;
    }
    for (const auto* plain : window.findChildren<QPlainTextEdit*>()) {
        if (plain->isVisible() && plain->textCursor().hasSelection())
            return true;
    }
    for (const auto* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && label->hasSelectedText())
            return true;
    }
    return false;
}

std::optional<KeyRouter::Command> KeyRouter::commandFor(const QKeyEvent& event,
                                                        bool inEditableField) {
    const auto m = event.modifiers();
    if (!commandHeld(m) || m.testFlag(Qt::AltModifier))
        return std::nullopt;
    const bool shift = m.testFlag(Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_S:
        return shift ? Command::SaveWorkspace : Command::SaveTab;
    case Qt::Key_O:
        return shift ? std::nullopt : std::optional(Command::OpenFile);
    case Qt::Key_Q:
        return shift ? std::nullopt : std::optional(Command::RequestExit);
    default:
        break;
    }
    if (inEditableField)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Command::ZoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return Command::ZoomOut;
    case Qt::Key_0:
        return Command::ResetView;
    default:
        return std::nullopt;
    }
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    // A key reaches the filter once per widget on its way up; only its first stop counts, the
    // widget with the focus (the window's own record of it, also while the window is inactive).
    const QWidget* focus = m_window.focusWidget();
    if (focus ? widget != focus : widget != &m_window)
        return false;
    if (key.key() == Qt::Key_Space && event->type() != QEvent::ShortcutOverride) {
        // Space held anywhere outside an editable field readies a pan of the canvas.
        if (isEditableField(m_window.focusWidget()) || key.modifiers() != Qt::NoModifier)
            return false;
        if (!key.isAutoRepeat() && m_handlers.space)
            m_handlers.space(event->type() == QEvent::KeyPress);
        return true;
    }
    if (event->type() == QEvent::KeyRelease)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim our keys before a text field's own shortcuts see them.
        const bool editable = isEditableField(widget);
        if (commandFor(key, editable)) {
            key.accept();
            return true;
        }
        return false;
    }
    return handle(key);
}

bool KeyRouter::handle(QKeyEvent& event) {
    const bool editable = isEditableField(m_window.focusWidget());
    if (const auto command = commandFor(event, editable)) {
        // Holding the keys saves once: repeats are swallowed.
        if (!event.isAutoRepeat() && m_handlers.command)
            m_handlers.command(*command);
        return true;
    }
    editor::KeyPress press;
    switch (event.key()) {
    case Qt::Key_Delete:
        press.key = editor::KeyPress::Key::Delete;
        break;
    case Qt::Key_Backspace:
        press.key = editor::KeyPress::Key::Backspace;
        break;
    default:
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
            press.key = editor::KeyPress::Key::Letter;
            press.letter = static_cast<char>('a' + (event.key() - Qt::Key_A));
        }
        break;
    }
    const auto m = event.modifiers();
    press.command = commandHeld(m);
    press.shift = m.testFlag(Qt::ShiftModifier);
    press.alt = m.testFlag(Qt::AltModifier);
    auto context = m_handlers.context ? m_handlers.context() : editor::KeyContext{};
    context.focusInEditableField = editable;
    context.textSelected = context.textSelected || hasSelectedText(m_window);
    const auto action = editor::editingAction(press, context);
    if (!action)
        return false;
    if (m_handlers.edit)
        m_handlers.edit(*action);
    return true;
}

} // namespace zyp::app
