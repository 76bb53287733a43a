#pragma once

// The editing keys of the canvas (delete, undo, redo, copy, cut, paste), decided without a window:
// the window describes the key press and what surrounds it, and gets back what to do.

#include <optional>

namespace zyp::editor {

enum class EditingAction { DeleteSelection, Undo, Redo, Copy, Cut, Paste };

struct KeyPress {
    enum class Key { Delete, Backspace, Letter, Other };
    Key key = Key::Other;
    char letter = 0;      // any case; only for Key::Letter
    bool command = false; // Ctrl, or Cmd on Apple systems
    bool shift = false;
    bool alt = false;
};

struct KeyContext {
    bool focusInEditableField = false; // text fields keep their own undo, copy and delete
    bool somethingSelected = false;
    bool deviceSelected = false;
    bool textSelected = false; // anywhere in the window
};

// The action to run, or nothing when the key is left to the system. When an action comes back the
// key's default action is suppressed.
std::optional<EditingAction> editingAction(const KeyPress& press, const KeyContext& context);

} // namespace zyp::editor
