#pragma once

#include "editor/editing_keys.h"

#include <QObject>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace zyp::app {

// Window-wide keys: the file shortcuts (also inside text fields), the editing keys and the zoom
// keys (not in editable fields). Installed on the application, it sees a key before the widget
// with the focus does.
class KeyRouter : public QObject {
    Q_OBJECT
public:
    enum class Command {
        OpenFile,
        SaveTab,
        SaveWorkspace,
        RequestExit,
        ZoomIn,
        ZoomOut,
        ResetView
    };

    struct Handlers {
        std::function<void(Command)> command;
        std::function<void(editor::EditingAction)> edit;
        std::function<editor::KeyContext()> context; // selection state; the field test is ours
        std::function<void(bool)> space;             // Space held or released
    };

    KeyRouter(QWidget& window, Handlers handlers, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window-wide command a key press asks for, before the editing keys.
    static std::optional<Command> commandFor(const QKeyEvent& event, bool inEditableField);
    // Input controls, check boxes and option buttons included, text areas, drop-down lists and
    // editable text.
    static bool isEditableField(const QWidget* widget);
    // Some text is selected in a field or a selectable label of the window.
    static bool hasSelectedText(const QWidget& window);

private:
    bool handle(QKeyEvent& event);

    QWidget& m_window;
    Handlers m_handlers;
};

} // namespace zyp::app
