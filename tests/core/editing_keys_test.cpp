/*
 * Checks which editing action, if any, a key press stands for. Each case pairs a press with a
 * context describing focus and selection, and an empty result means that the press is not taken as
 * an editing action.
 */
#include "editor/editing_keys.h"

#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

using Key = KeyPress::Key;
using Action = std::optional<EditingAction>;

TEST(EditingKeys, DecideByKeyModifiersAndWhatIsSelected) {
    // The flags are positional: in a text field, something selected, a device among it, text
    // selected. A cable alone sets just the second, which allows deletion but not copying.
    const KeyContext deviceSelected{false, true, true, false};
    const KeyContext cableSelected{false, true, false, false};
    const KeyContext nothing{};
    const KeyContext textSelected{false, true, true, true};
    const KeyContext inField{true, true, true, false};
    struct Case {
        const char* name;
        // Written in the order key, letter, Ctrl, Shift, Alt; trailing members left out keep their
        // defaults.
        KeyPress press;
        KeyContext context;
        Action expected;
    };
    // Caps Lock and Shift both deliver 'Z', so undo and redo must be told apart by the Shift flag,
    // not by the letter's case. Selected text blocks copy and cut even with a device selected, and
    // a text field blocks undo, delete and paste alike.
    const Case cases[] = {
        {"Delete", {Key::Delete}, cableSelected, EditingAction::DeleteSelection},
        {"Backspace", {Key::Backspace}, deviceSelected, EditingAction::DeleteSelection},
        {"Delete with nothing selected", {Key::Delete}, nothing, std::nullopt},
        {"Ctrl+Backspace", {Key::Backspace, 0, true}, deviceSelected, std::nullopt},
        {"Alt+Delete", {Key::Delete, 0, false, false, true}, deviceSelected, std::nullopt},
        {"Ctrl+Z", {Key::Letter, 'z', true}, nothing, EditingAction::Undo},
        {"Ctrl+Z with Caps Lock", {Key::Letter, 'Z', true}, nothing, EditingAction::Undo},
        {"Ctrl+Shift+Z", {Key::Letter, 'Z', true, true}, nothing, EditingAction::Redo},
        {"Ctrl+Y", {Key::Letter, 'y', true}, nothing, EditingAction::Redo},
        {"Ctrl+Alt+Z", {Key::Letter, 'z', true, false, true}, nothing, std::nullopt},
        {"Z alone", {Key::Letter, 'z'}, nothing, std::nullopt},
        {"Ctrl+C with a device", {Key::Letter, 'c', true}, deviceSelected, EditingAction::Copy},
        {"Ctrl+C with only a cable", {Key::Letter, 'c', true}, cableSelected, std::nullopt},
        {"Ctrl+C over selected text", {Key::Letter, 'c', true}, textSelected, std::nullopt},
        {"Ctrl+X with a device", {Key::Letter, 'x', true}, deviceSelected, EditingAction::Cut},
        {"Ctrl+X over selected text", {Key::Letter, 'x', true}, textSelected, std::nullopt},
        {"Ctrl+V with nothing", {Key::Letter, 'v', true}, nothing, EditingAction::Paste},
        {"Ctrl+Shift+V", {Key::Letter, 'V', true, true}, nothing, EditingAction::Paste},
        {"Ctrl+Z in a text field", {Key::Letter, 'z', true}, inField, std::nullopt},
        {"Delete in a text field", {Key::Delete}, inField, std::nullopt},
        {"Ctrl+V in a text field", {Key::Letter, 'v', true}, inField, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editingAction(c.press, c.context), c.expected);
    }
}

} // namespace
} // namespace zyp::editor
