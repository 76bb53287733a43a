#include "editor/commands.h"

#include "editor/workspace.h"

#include <algorithm>
#include <cctype>

namespace zyp::editor {

namespace {

using Key = KeyPress::Key;
using Shift = KeyChord::Shift;

// The `enabled` pointer is called without a null check, so a row that can run at any time still
// needs a function.
bool always(const Workspace&) {
    return true;
}
// Keeps a row in the table, and so available to the menus, while its command cannot be run.
bool never(const Workspace&) {
    return false;
}
bool undoAvailable(const Workspace& ws) {
    return ws.canUndo();
}
bool redoAvailable(const Workspace& ws) {
    return ws.canRedo();
}
// Cut and Copy share this test, so they are enabled and disabled together.
bool deviceSelected(const Workspace& ws) {
    return ws.canCopy();
}
bool clipboardFilled(const Workspace& ws) {
    return ws.canPaste();
}
// Cables alone are enough here, so Delete can be enabled with no device selected.
bool somethingSelected(const Workspace& ws) {
    return !ws.selection().devices.empty() || !ws.selection().cables.empty();
}
bool hasDevices(const Workspace& ws) {
    return !ws.live().devices.empty();
}
// Exactly one device and no cable, or exactly one cable and no device.
bool singleTarget(const Workspace& ws) {
    const auto& s = ws.selection();
    return (s.devices.size() == 1 && s.cables.empty()) ||
           (s.cables.size() == 1 && s.devices.empty());
}

bool singleDevice(const Workspace& ws) {
    const auto& s = ws.selection();
    return s.devices.size() == 1 && s.cables.empty();
}

// Shift is ignored unless a row asks for it, because on many keyboards '+' and '_' are typed with
// Shift. Rows that share a letter must name it: S with and without Shift are two commands, as are
// the two uses of Z.
constexpr KeyChord ctrl(char c, Shift shift = Shift::Any) {
    return {Key::Character, c, true, shift};
}

// Rows in CommandId order.
constexpr Command kCommands[] = {
    {.id = CommandId::NewTab, .label = "Nieuw", .icon = "file-plus", .enabled = always},
    {.id = CommandId::OpenFile,
     .label = "Openen",
     .icon = "folder-open",
     .shortcut = "{mod} O",
     .enabled = always,
     .keys = {ctrl('o', Shift::Without)},
     .worksInEditableFields = true,
     .ignoresAutoRepeat = true},
    {.id = CommandId::SaveTab,
     .label = "Tabblad opslaan",
     .icon = "save",
     .shortcut = "{mod} S",
     .enabled = always,
     .keys = {ctrl('s', Shift::Without)},
     .worksInEditableFields = true,
     .ignoresAutoRepeat = true},
    {.id = CommandId::SaveWorkspace,
     .label = "Werkmap opslaan",
     .icon = "save-all",
     .shortcut = "{mod} Shift S",
     .enabled = always,
     .keys = {ctrl('s', Shift::With)},
     .worksInEditableFields = true,
     .ignoresAutoRepeat = true},
    {.id = CommandId::ExportJson,
     .label = "Netwerk als JSON (.json)...",
     .icon = "file-braces",
     .enabled = always},
    {.id = CommandId::ExportPicture,
     .label = "Exporteer als afbeelding…",
     .icon = "file-image",
     .enabled = always},
    {.id = CommandId::ConvertOlderVersions,
     .label = "Oudere ZYP-versies converteren...",
     .icon = "file-clock",
     .shortcut = "Binnenkort beschikbaar",
     .enabled = never},
    {.id = CommandId::Exit,
     .label = "Afsluiten",
     .icon = "door-open",
     .shortcut = "{mod} Q / Alt F4",
     .appleShortcut = "{mod} Q",
     .enabled = always,
     .keys = {ctrl('q', Shift::Without)},
     .worksInEditableFields = true,
     .ignoresAutoRepeat = true},
    {.id = CommandId::Undo,
     .label = "Ongedaan maken",
     .icon = "undo-2",
     .shortcut = "{mod} Z",
     .enabled = undoAvailable,
     .keepsMenuOpen = true,
     .keys = {ctrl('z', Shift::Without)}},
    {.id = CommandId::Redo,
     .label = "Opnieuw",
     .icon = "redo-2",
     .shortcut = "{mod} Y",
     .enabled = redoAvailable,
     .keepsMenuOpen = true,
     .keys = {ctrl('y'), ctrl('z', Shift::With)}},
    {.id = CommandId::Cut,
     .label = "Knippen",
     .icon = "scissors",
     .shortcut = "{mod} X",
     .enabled = deviceSelected,
     .keys = {ctrl('x')},
     .keyUse = KeyUse::WhenNoTextSelected},
    {.id = CommandId::Copy,
     .label = "Kopiëren",
     .icon = "copy",
     .shortcut = "{mod} C",
     .enabled = deviceSelected,
     .keys = {ctrl('c')},
     .keyUse = KeyUse::WhenNoTextSelected},
    {.id = CommandId::Paste,
     .label = "Plakken",
     .icon = "clipboard",
     .shortcut = "{mod} V",
     .enabled = clipboardFilled,
     .keys = {ctrl('v')}},
    {.id = CommandId::DeleteSelection,
     .label = "Verwijderen",
     .icon = "trash",
     .shortcut = "Delete",
     .enabled = somethingSelected,
     .keys = {KeyChord{Key::Delete}, KeyChord{Key::Backspace}},
     .keyUse = KeyUse::WhenEnabled},
    {.id = CommandId::ZoomIn,
     .label = "Inzoomen",
     .icon = "zoom-in",
     .shortcut = "{mod} +",
     .enabled = always,
     .keepsMenuOpen = true,
     .keys = {ctrl('+'), ctrl('=')},
     .ignoresAutoRepeat = true},
    {.id = CommandId::ZoomOut,
     .label = "Uitzoomen",
     .icon = "zoom-out",
     .shortcut = "{mod} -",
     .enabled = always,
     .keepsMenuOpen = true,
     .keys = {ctrl('-'), ctrl('_')},
     .ignoresAutoRepeat = true},
    {.id = CommandId::ResetView,
     .label = "Reset naar 100%",
     .icon = "scan",
     .shortcut = "{mod} 0",
     .enabled = always,
     .keepsMenuOpen = true,
     .keys = {ctrl('0')},
     .ignoresAutoRepeat = true},
    {.id = CommandId::FitAll,
     .label = "Alles in beeld",
     .icon = "expand",
     .shortcut = "{mod} 9",
     .enabled = hasDevices,
     .keys = {ctrl('9')},
     .ignoresAutoRepeat = true},
    {.id = CommandId::Settings, .label = "Instellingen", .icon = "settings", .enabled = always},
    {.id = CommandId::Help, .label = "Help", .icon = "circle-question-mark", .enabled = always},
    {.id = CommandId::About, .label = "Over ZYP-tool", .icon = "info", .enabled = always},
    {.id = CommandId::Properties,
     .label = "Eigenschappen",
     .icon = "settings-2",
     .enabled = singleTarget},
    {.id = CommandId::MakeAssignment,
     .label = "Opdracht maken…",
     .icon = "clipboard",
     .enabled = always},
    {.id = CommandId::DeviceTraffic,
     .label = "Verkeer van dit apparaat",
     .icon = "arrow-left-right",
     .enabled = singleDevice},
};
// A row added without raising `kCommandCount` stops the build. The count also sizes the bits in
// `CommandStates`.
static_assert(std::size(kCommands) == kCommandCount);

// `command` uses an id as an index into the table, so a row out of place would hand out another
// command. This is checked while compiling.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        if (static_cast<std::size_t>(kCommands[i].id) != i)
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "rows must follow CommandId");

// The cast matters: `tolower` is undefined for a negative `char`, which a byte outside ASCII can
// be.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// `Other` is refused first. Most rows leave one or both chord slots at that default, and an
// unknown key press has the same value, so the two would otherwise match.
bool matches(const KeyChord& chord, const KeyPress& press) {
    if (chord.key == Key::Other || chord.key != press.key || press.alt ||
        chord.command != press.command)
        return false;
    // Only the press is lowered, so letters in the table must be lower case. With Shift held, S
    // may arrive as 'S' and still matches 's'.
    if (chord.key == Key::Character && chord.character != lower(press.character))
        return false;
    // For a chord that names Shift, both sides must agree: `Without` makes the left side false,
    // which equals a press without Shift.
    return chord.shift == Shift::Any || (chord.shift == Shift::With) == press.shift;
}

} // namespace

// The table has static storage, so the span and the references from `command` stay valid for the
// whole run.
std::span<const Command> commandTable() {
    return kCommands;
}

const Command& command(CommandId id) {
    return kCommands[static_cast<std::size_t>(id)];
}

std::string_view modifierLabel(bool apple) {
    return apple ? "⌘" : "Ctrl";
}

// Only the first "{mod}" is replaced. Exit reads "Ctrl Q / Alt F4", but "⌘ Q" on Apple systems,
// where its own text is used. A text without the placeholder, such as "Delete", stays as it is.
std::string shortcutText(const Command& command, bool apple) {
    std::string text(apple && !command.appleShortcut.empty() ? command.appleShortcut
                                                             : command.shortcut);
    constexpr std::string_view kMod = "{mod}";
    if (const auto at = text.find(kMod); at != std::string::npos)
        text.replace(at, kMod.size(), modifierLabel(apple));
    return text;
}

// Asks the workspace at the moment of the call, unlike the snapshot in `CommandStates`.
bool commandEnabled(CommandId id, const Workspace& workspace) {
    return command(id).enabled(workspace);
}

CommandStates commandStates(const Workspace& workspace) {
    CommandStates states;
    for (const auto& row : kCommands)
        states.set(row.id, row.enabled(workspace));
    return states;
}

// The first row with a matching chord settles the outcome, and later rows are not tried. Two rows
// with overlapping chords would therefore hide the second one.
std::optional<CommandId> keyCommand(const KeyPress& press, const KeyContext& context) {
    for (const auto& row : kCommands) {
        if (std::none_of(row.keys.begin(), row.keys.end(),
                         [&](const KeyChord& chord) { return matches(chord, press); }))
            continue;
        // Leaves the key to the text field: Ctrl+Z there does not touch the network, while Ctrl+S
        // still saves.
        if (context.focusInEditableField && !row.worksInEditableFields)
            return std::nullopt;
        switch (row.keyUse) {
        case KeyUse::Always:
            // Returned even when the command is disabled. Ctrl+Z with nothing to undo is still
            // taken from the system, and `runsOnPress` then keeps it from running.
            return row.id;
        case KeyUse::WhenNoTextSelected:
            if (context.textSelected)
                return std::nullopt;
            // Without selected text, Cut and Copy follow the same rule as Delete: a disabled
            // command leaves the key to the system.
            [[fallthrough]];
        case KeyUse::WhenEnabled:
            return context.states.enabled(row.id) ? std::optional(row.id) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Holding Ctrl+Z keeps undoing, as its row allows repeats; holding Ctrl+S saves once, though
// `keyCommand` still takes the repeated presses.
bool runsOnPress(const Command& command, const KeyPress& press, const CommandStates& states) {
    return states.enabled(command.id) && !(press.autoRepeat && command.ignoresAutoRepeat);
}

} // namespace zyp::editor
