/*
 * Filters the key events of one window and turns them into editor commands or a report that Space
 * is held. eventFilter() first narrows the stream to the widget that has the focus, then handles
 * Space by itself; for other keys it builds a context and asks commandFor() whether they mean a
 * command. That lookup happens at ShortcutOverride to claim the key and again at KeyPress to run
 * the command. Keys without a command pass on untouched.
 */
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

// Keeps a reference to the window, which must outlive the router, and does not install itself as
// an event filter.
KeyRouter::KeyRouter(QWidget& window, Handlers handlers, QObject* parent)
    : QObject(parent), m_window(window), m_handlers(std::move(handlers)) {}

bool KeyRouter::isEditableField(const QWidget* widget) {
    if (!widget)
        return false;
    // A line edit counts even when it is read-only, unlike the text edits below.
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line != nullptr;
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly() || text->textInteractionFlags().testFlag(Qt::TextEditable);
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    // These count as well because they use keys themselves: Space, for one, toggles a check box.
    return qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget);
}

// Looks through the whole window, not just the focused widget, since text can stay selected after
// the focus has moved on.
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

editor::KeyPress KeyRouter::keyPressOf(const QKeyEvent& event) {
    using Key = editor::KeyPress::Key;
    editor::KeyPress press;
    const int key = event.key();
    if (key == Qt::Key_Delete) {
        press.key = Key::Delete;
    } else if (key == Qt::Key_Backspace) {
        press.key = Key::Backspace;
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        press.key = Key::Character;
        // Lower case whatever the modifiers, with Shift reported apart: Ctrl+Shift+Z gives 'a' +
        // 25 = 'z' with command and shift set.
        press.character = static_cast<char>('a' + (key - Qt::Key_A));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The keypad's digits too: the keypad is a modifier here.
        press.key = Key::Character;
        press.character = static_cast<char>('0' + (key - Qt::Key_0));
    } else if (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus ||
               key == Qt::Key_Underscore) {
        press.key = Key::Character;
        press.character = static_cast<char>(key); // these Qt keys are their Latin-1 codes
    }
    const auto m = event.modifiers();
    press.command = commandHeld(m);
    press.shift = m.testFlag(Qt::ShiftModifier);
    press.alt = m.testFlag(Qt::AltModifier);
    press.autoRepeat = event.isAutoRepeat();
    return press;
}

std::optional<editor::CommandId> KeyRouter::commandFor(const QKeyEvent& event,
                                                       const editor::KeyContext& context) {
    return editor::keyCommand(keyPressOf(event), context);
}

editor::KeyContext KeyRouter::contextFor(const QWidget* focus) const {
    editor::KeyContext context;
    context.focusInEditableField = isEditableField(focus);
    context.textSelected = hasSelectedText(m_window);
    // Without a states handler the context keeps its default states.
    if (m_handlers.states)
        context.states = m_handlers.states();
    return context;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets in another top-level window, such as a separate dialog, keep their keys.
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
        // Repeats are swallowed but not reported, so Space counts as one press however long it is
        // held.
        if (!key.isAutoRepeat() && m_handlers.space)
            m_handlers.space(event->type() == QEvent::KeyPress);
        return true;
    }
    // Only Space needs its release; commands act on the press.
    if (event->type() == QEvent::KeyRelease)
        return false;
    const auto context = contextFor(widget);
    const auto command = commandFor(key, context);
    if (!command)
        return false;
    // Claimed at ShortcutOverride already, so a text field's own shortcuts never see our keys.
    if (event->type() == QEvent::ShortcutOverride) {
        key.accept();
        return true;
    }
    // A matching key is consumed even if runsOnPress() turns it down or no run handler is set, so
    // it does not reach the focused widget.
    if (m_handlers.run &&
        editor::runsOnPress(editor::command(*command), keyPressOf(key), context.states))
        m_handlers.run(*command);
    return true;
}

} // namespace zyp::app
