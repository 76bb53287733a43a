/*
 * Connects the editor's command identifiers to functions that carry them out, and makes menu rows
 * from the same table. The constructor fills in the workspace's own operations and setRun() adds
 * or replaces others. A chosen row calls run(), which checks the enabled rule again before acting.
 * Each row carries its identifier as a property, so refreshRows() can later find the command
 * behind it.
 */
#include "shell/command_table.h"

#include "editor/workspace.h"
#include "icons/line_icons.h"
#include "shell/menu_panel.h"

#include <QAction>
#include <QMenu>

namespace zyp::app {

namespace {

constexpr char kCommandId[] = "commandId";

#ifdef Q_OS_MACOS
constexpr bool kApple = true;
#else
constexpr bool kApple = false;
#endif

// The identifier is used directly as an array index, so the enum values must run from 0 to below
// kCommandCount.
std::size_t indexOf(editor::CommandId id) {
    return static_cast<std::size_t>(id);
}

} // namespace

CommandTable::CommandTable(editor::Workspace& workspace) : m_workspace(workspace) {
    using editor::CommandId;
    // The lambdas hold a reference to the workspace itself and not to this local name, so they
    // stay valid after the constructor, as long as the workspace lives.
    auto& ws = m_workspace;
    setRun(CommandId::NewTab, [&ws] { ws.newTab(); });
    setRun(CommandId::Undo, [&ws] { ws.undo(); });
    setRun(CommandId::Redo, [&ws] { ws.redo(); });
    setRun(CommandId::Cut, [&ws] { ws.cut(); });
    setRun(CommandId::Copy, [&ws] { ws.copy(); });
    setRun(CommandId::Paste, [&ws](const CommandPlace& place) { ws.paste(place.world); });
    setRun(CommandId::DeleteSelection, [&ws] { ws.deleteSelection(); });
}

void CommandTable::setRun(editor::CommandId id, Run run) {
    m_runs[indexOf(id)] = std::move(run);
}

// Wraps an action that has no use for the place, so both kinds fit in one array. The lambda's
// parameter list selects the overload: paste takes a place and goes to the other one.
void CommandTable::setRun(editor::CommandId id, std::function<void()> run) {
    setRun(id, [run = std::move(run)](const CommandPlace&) { run(); });
}

bool CommandTable::enabled(editor::CommandId id) const {
    return editor::commandEnabled(id, m_workspace);
}

editor::CommandStates CommandTable::states() const {
    return editor::commandStates(m_workspace);
}

bool CommandTable::run(editor::CommandId id, const CommandPlace& place) const {
    const auto& run = m_runs[indexOf(id)];
    // A command that has no function yet counts as not run, just like a disabled one. The state is
    // read now because it may have changed since the row was made.
    if (!run || !enabled(id))
        return false;
    run(place);
    return true;
}

QString CommandTable::label(editor::CommandId id) {
    const auto text = editor::command(id).label;
    // The length is passed along, so the text does not need a terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CommandTable::shortcutText(editor::CommandId id) {
    return QString::fromStdString(editor::shortcutText(editor::command(id), kApple));
}

QString CommandTable::modifierLabel() {
    const auto text = editor::modifierLabel(kApple);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* CommandTable::addRow(QMenu* menu, editor::CommandId id, const QColor& iconColor,
                              const CommandPlace& place) const {
    const auto& command = editor::command(id);
    auto* row = menu->addAction(lineIcon(command.icon, iconColor), label(id));
    row->setProperty(kCommandId, static_cast<int>(id));
    row->setProperty(kShortcutText, shortcutText(id));
    row->setProperty(kKeepsMenuOpen, command.keepsMenuOpen);
    row->setEnabled(enabled(id));
    // The menu is the context object, so the connection ends with it. The lambda holds the table
    // by pointer and `place` by copy: the table must outlive the menu, the caller's place need
    // not.
    QObject::connect(row, &QAction::triggered, menu, [this, id, place] { run(id, place); });
    return row;
}

std::optional<editor::CommandId> CommandTable::commandOf(const QAction* row) {
    const QVariant value = row->property(kCommandId);
    // Validity is tested instead of the number, because 0 is also what toInt() gives for a missing
    // property and could be a real identifier.
    if (!value.isValid())
        return std::nullopt;
    return static_cast<editor::CommandId>(value.toInt());
}

void CommandTable::refreshRows(const QMenu* menu) const {
    for (auto* row : menu->actions()) {
        // Separators and other actions that addRow() did not make have no identifier and keep
        // their state.
        if (const auto id = commandOf(row))
            row->setEnabled(enabled(*id));
    }
}

} // namespace zyp::app
