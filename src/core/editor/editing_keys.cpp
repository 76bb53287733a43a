/*
 * Maps a key press and its context to an editing action through a series of early exits: editable
 * fields first, then the two deletion keys, then command letters. No state is kept between calls.
 */
#include "editor/editing_keys.h"

namespace zyp::editor {

std::optional<EditingAction> editingAction(const KeyPress& press, const KeyContext& context) {
    if (context.focusInEditableField)
        return std::nullopt;
    if (press.key == KeyPress::Key::Delete || press.key == KeyPress::Key::Backspace) {
        // Shift is not tested, so Shift+Delete also deletes the selection.
        if (press.command || press.alt || !context.somethingSelected)
            return std::nullopt;
        return EditingAction::DeleteSelection;
    }
    if (press.key != KeyPress::Key::Letter || !press.command || press.alt)
        return std::nullopt;
    // Letters without regard to case; copy and cut give way to selected text, so the system copies
    // it as usual.
    const bool copyApplies = context.deviceSelected && !context.textSelected;
    // Setting bit 0x20 turns an ASCII capital into its small letter ('Z', 0x5A, becomes 'z', 0x7A)
    // and leaves small letters unchanged.
    switch (press.letter | 0x20) {
    case 'z':
        return press.shift ? std::optional(EditingAction::Redo)
                           : std::optional(EditingAction::Undo);
    case 'y':
        return EditingAction::Redo;
    case 'c':
        return copyApplies ? std::optional(EditingAction::Copy) : std::nullopt;
    case 'x':
        return copyApplies ? std::optional(EditingAction::Cut) : std::nullopt;
    case 'v':
        return EditingAction::Paste;
    default:
        return std::nullopt;
    }
}

} // namespace zyp::editor
