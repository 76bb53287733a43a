#pragma once

#include "editor/commands.h"

#include <QObject>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace zyp::app {

// Window-wide keys: the commands' keys from the command table (opening, saving and exit also
// inside text fields, the others not in editable fields) and Space for a pan. Installed on the
// application, it sees a key before the widget with the focus does.
class KeyRouter : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(editor::CommandId)> run;
        std::function<editor::CommandStates()> states;
        std::function<void(bool)> space; // Space held or released
    };

    KeyRouter(QWidget& window, Handlers handlers, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static editor::KeyPress keyPressOf(const QKeyEvent& event);
    // The command a key press is taken for, or nothing when it is left to the focused widget.
    static std::optional<editor::CommandId> commandFor(const QKeyEvent& event,
                                                       const editor::KeyContext& context);
    // Input controls, check boxes and option buttons included, text areas, drop-down lists and
    // editable text.
    static bool isEditableField(const QWidget* widget);
    // Some text is selected in a field or a selectable label of the window.
    static bool hasSelectedText(const QWidget& window);

private:
    editor::KeyContext contextFor(const QWidget* focus) const;

    QWidget& m_window;
    Handlers m_handlers;
};

} // namespace zyp::app
