#pragma once

#include "editor/commands.h"
#include "editor/device_geometry.h"

#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QColor;
class QMenu;

namespace zyp::editor {
class Workspace;
}

namespace zyp::app {

// Where a command was chosen; the canvas context menu passes its position.
struct CommandPlace {
    std::optional<editor::Position> world; // paste puts the copied group's middle here
    QPoint canvasPoint;                    // where the menu opened, in canvas pixels
};

// The commands of the core table with what they do in this window: the menu bar, the canvas
// context menu and the key router all make their rows and run their commands here, so labels,
// shortcuts and enabled rules cannot drift apart.
class CommandTable {
public:
    using Run = std::function<void(const CommandPlace&)>;

    // The workspace's own operations (new tab, undo, redo, cut, copy, paste, delete) run at
    // once; the window sets the rest.
    explicit CommandTable(editor::Workspace& workspace);

    void setRun(editor::CommandId id, Run run);
    void setRun(editor::CommandId id, std::function<void()> run);

    bool enabled(editor::CommandId id) const;
    editor::CommandStates states() const;
    // Runs the command when it is enabled; false when it was not run.
    bool run(editor::CommandId id, const CommandPlace& place = {}) const;

    static QString label(editor::CommandId id);
    static QString shortcutText(editor::CommandId id);
    // "⌘" on Apple systems, "Ctrl" elsewhere.
    static QString modifierLabel();

    // A menu row with the command's icon, label and shortcut; chosen, it runs at `place`.
    QAction* addRow(QMenu* menu, editor::CommandId id, const QColor& iconColor,
                    const CommandPlace& place = {}) const;
    // The command of a row made by addRow.
    static std::optional<editor::CommandId> commandOf(const QAction* row);
    // Reads the enabled state of every command row of the menu again.
    void refreshRows(const QMenu* menu) const;

private:
    editor::Workspace& m_workspace;
    std::array<Run, editor::kCommandCount> m_runs;
};

} // namespace zyp::app
