#pragma once

// The program's commands in one table: what the menu bar, the canvas context menu and the
// window-wide keys show and decide, without a window. The window adds icons' pictures and what
// each command does.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zyp::editor {

class Workspace;

enum class CommandId : std::uint8_t {
    NewTab,
    OpenFile,
    SaveTab,
    SaveWorkspace,
    ExportJson,
    ExportPicture,
    ConvertOlderVersions,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    DeleteSelection,
    ZoomIn,
    ZoomOut,
    ResetView,
    FitAll,
    Settings,
    Help,
    About,
    Properties,
    MakeAssignment,
    DeviceTraffic,
};
inline constexpr std::size_t kCommandCount = 24;

// A key press as the window saw it.
struct KeyPress {
    enum class Key { Delete, Backspace, Character, Other };
    Key key = Key::Other;
    char character = 0;   // letters in any case, digits, '+', '=', '-', '_'
    bool command = false; // Ctrl, or Cmd on Apple systems
    bool shift = false;
    bool alt = false;
    bool autoRepeat = false;
};

// One key combination of a command. Alt is never held.
struct KeyChord {
    enum class Shift : std::uint8_t { Any, Without, With };
    KeyPress::Key key = KeyPress::Key::Other; // Other: no chord
    char character = 0;
    bool command = false; // Ctrl or Cmd held; without it neither may be held
    Shift shift = Shift::Any;
};

// When a command's key is taken from the system.
enum class KeyUse : std::uint8_t {
    Always,            // taken, and run when the command is enabled
    WhenEnabled,       // left to the system while the command is disabled
    WhenNoTextSelected // the same, and also while some text is selected (the system copies it)
};

struct Command {
    CommandId id{};
    std::string_view label{};
    std::string_view icon{}; // line icon name
    // "{mod}" stands for the modifier label; an empty text shows no shortcut.
    std::string_view shortcut{};
    std::string_view appleShortcut{}; // when it differs on Apple systems
    bool (*enabled)(const Workspace&) = nullptr;
    bool keepsMenuOpen = false; // the row runs and its menu stays open
    std::array<KeyChord, 2> keys{};
    bool worksInEditableFields = false; // opening and saving work everywhere
    bool ignoresAutoRepeat = false;     // holding the keys runs it once
    KeyUse keyUse = KeyUse::Always;
};

std::span<const Command> commandTable();
const Command& command(CommandId id);

// "⌘" on Apple systems, "Ctrl" elsewhere.
std::string_view modifierLabel(bool apple);
std::string shortcutText(const Command& command, bool apple);

// Which commands can run now, read once from the workspace.
class CommandStates {
public:
    bool enabled(CommandId id) const { return m_bits.test(static_cast<std::size_t>(id)); }
    void set(CommandId id, bool on) { m_bits.set(static_cast<std::size_t>(id), on); }
    bool operator==(const CommandStates&) const = default;

private:
    std::bitset<kCommandCount> m_bits;
};

bool commandEnabled(CommandId id, const Workspace& workspace);
CommandStates commandStates(const Workspace& workspace);

struct KeyContext {
    bool focusInEditableField = false; // text fields keep their own undo, copy and delete
    bool textSelected = false;         // anywhere in the window
    CommandStates states;
};

// The command a key press is taken for, or nothing when the key is left to the system. The
// caller runs the command when it is enabled and the press is not an ignored repeat
// (`runsOnPress`), and suppresses the key's default action either way.
std::optional<CommandId> keyCommand(const KeyPress& press, const KeyContext& context);
bool runsOnPress(const Command& command, const KeyPress& press, const CommandStates& states);

} // namespace zyp::editor
