#include "editor/commands.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace zyp::editor {
namespace {

using Id = CommandId;

// Commands whose rule never looks at the workspace.
const std::set<Id> kAlwaysEnabled{
    Id::NewTab,        Id::OpenFile, Id::SaveTab, Id::SaveWorkspace, Id::ExportJson,
    Id::ExportPicture, Id::Exit,     Id::ZoomIn,  Id::ZoomOut,       Id::ResetView,
    Id::Settings,      Id::Help,     Id::About,   Id::MakeAssignment};

// Two PCs joined by a cable; nothing selected.
struct Fixture {
    // Declared before ws, which is given the clock when it is constructed.
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    DeviceId pc1;
    DeviceId pc2;
    CableId cable;

    void build() {
        pc1 = ws.createDevice(*model::itemByKey("pc"), 100, 100);
        pc2 = ws.createDevice(*model::itemByKey("pc"), 300, 100);
        cable = *ws.addCable({pc1, 0}, {pc2, 0});
        ws.select({}, {});
    }
};

TEST(CommandRules, EnabledCommandsFollowTheWorkspace) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> setUp;
        std::set<Id> enabledBeyondAlways;
    };
    const Case cases[] = {
        {"empty network", [](Fixture&) {}, {}},
        {"devices, nothing selected", [](Fixture& f) { f.build(); }, {Id::Undo, Id::FitAll}},
        {"one device selected",
         [](Fixture& f) {
             f.build();
             f.ws.select({f.pc1}, {});
         },
         {Id::Undo, Id::FitAll, Id::Cut, Id::Copy, Id::DeleteSelection, Id::Properties,
          Id::DeviceTraffic}},
        {"two devices selected",
         [](Fixture& f) {
             f.build();
             f.ws.select({f.pc1, f.pc2}, {});
         },
         {Id::Undo, Id::FitAll, Id::Cut, Id::Copy, Id::DeleteSelection}},
        {"only a cable selected",
         [](Fixture& f) {
             f.build();
             f.ws.select({}, {f.cable});
         },
         {Id::Undo, Id::FitAll, Id::DeleteSelection, Id::Properties}},
        {"a device and a cable selected",
         [](Fixture& f) {
             f.build();
             f.ws.select({f.pc1}, {f.cable});
         },
         {Id::Undo, Id::FitAll, Id::Cut, Id::Copy, Id::DeleteSelection}},
        {"clipboard filled, then another tab",
         [](Fixture& f) {
             f.build();
             f.ws.select({f.pc1}, {});
             f.ws.copy();
             f.ws.newTab();
         },
         {Id::Paste}},
        {"drag running",
         [](Fixture& f) {
             f.build();
             f.ws.undo();
             f.ws.beginDrag();
         },
         {Id::FitAll}},
        {"undone once",
         [](Fixture& f) {
             f.build();
             f.ws.undo();
         },
         {Id::Undo, Id::Redo, Id::FitAll}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.setUp(f);
        const auto states = commandStates(f.ws);
        for (const auto& row : commandTable()) {
            const bool expected =
                kAlwaysEnabled.count(row.id) != 0 || c.enabledBeyondAlways.count(row.id) != 0;
            EXPECT_EQ(states.enabled(row.id), expected) << row.label;
            EXPECT_EQ(commandEnabled(row.id, f.ws), expected) << row.label;
        }
    }
}

TEST(CommandTexts, ShortcutsShowTheModifierOfTheSystem) {
    struct Case {
        Id id;
        const char* elsewhere;
        const char* apple;
    };
    // The flag picks the modifier sign and the matching keys: Alt F4 is left out for Apple. A
    // command that is not available yet shows a notice ("Binnenkort beschikbaar", available soon)
    // in place of keys, and one without keys shows nothing.
    const Case cases[] = {
        {Id::SaveWorkspace, "Ctrl Shift S", "⌘ Shift S"},
        {Id::Exit, "Ctrl Q / Alt F4", "⌘ Q"},
        {Id::DeleteSelection, "Delete", "Delete"},
        {Id::ConvertOlderVersions, "Binnenkort beschikbaar", "Binnenkort beschikbaar"},
        {Id::FitAll, "Ctrl 9", "⌘ 9"},
        {Id::NewTab, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(command(c.id).label);
        EXPECT_EQ(shortcutText(command(c.id), false), c.elsewhere);
        EXPECT_EQ(shortcutText(command(c.id), true), c.apple);
    }
}

// Keys are found through the table; no two commands may share a key combination.
TEST(CommandKeys, NoKeyCombinationBelongsToTwoCommands) {
    // Holds each combination already claimed; a failed insert means that an earlier chord has the
    // same key, character, command modifier and Shift state.
    std::set<std::tuple<KeyPress::Key, char, bool, bool>> seen;
    for (const auto& row : commandTable()) {
        for (const auto& chord : row.keys) {
            // Chords on Key::Other are left out, so this test says nothing about clashes among
            // them.
            if (chord.key == KeyPress::Key::Other)
                continue;
            for (const bool shift : {false, true}) {
                // A chord that accepts any Shift state claims both combinations, others just their
                // own. This way an Any chord also clashes with a With chord on the same key, while
                // Ctrl+S and Ctrl+Shift+S can live side by side.
                if (chord.shift != KeyChord::Shift::Any &&
                    (chord.shift == KeyChord::Shift::With) != shift)
                    continue;
                EXPECT_TRUE(seen.insert({chord.key, chord.character, chord.command, shift}).second)
                    << row.label << " shares " << chord.character;
            }
        }
    }
}

TEST(CommandKeys, DecideByKeyModifiersFieldAndWhatIsEnabled) {
    using Key = KeyPress::Key;
    // Fresh states have every command disabled; the sets below switch on just what the selection
    // would allow.
    CommandStates none;
    CommandStates device; // a device selected
    device.set(Id::Cut, true);
    device.set(Id::Copy, true);
    device.set(Id::DeleteSelection, true);
    CommandStates cable; // only a cable selected
    cable.set(Id::DeleteSelection, true);
    // The first flag says that the focus is in a text field, the second that text is selected.
    const KeyContext nothing{false, false, none};
    const KeyContext deviceSelected{false, false, device};
    const KeyContext cableSelected{false, false, cable};
    const KeyContext textSelected{false, true, device};
    const KeyContext inField{true, false, device};
    // The values are key, character, command modifier and Shift, followed by Alt where a case
    // needs it.
    auto ctrl = [](char c, bool shift = false) { return KeyPress{Key::Character, c, true, shift}; };
    struct Case {
        const char* name;
        KeyPress press;
        KeyContext context;
        std::optional<Id> expected;
    };
    // Undo and Paste are returned even when disabled, so their keys are still taken; Delete, Copy
    // and Cut are returned only when enabled. Letter case does not matter, so Caps Lock changes
    // nothing and the Shift flag alone separates Undo from Redo. Alt rules a match out. In a text
    // field the editing keys and Ctrl+9 are left to the field, while saving and opening still
    // work. Selected text keeps Ctrl+C and Ctrl+X for itself, even with a device selected.
    const Case cases[] = {
        {"Delete", {Key::Delete}, cableSelected, Id::DeleteSelection},
        {"Backspace", {Key::Backspace}, deviceSelected, Id::DeleteSelection},
        {"Delete with nothing selected", {Key::Delete}, nothing, std::nullopt},
        {"Ctrl+Backspace", {Key::Backspace, 0, true}, deviceSelected, std::nullopt},
        {"Alt+Delete", {Key::Delete, 0, false, false, true}, deviceSelected, std::nullopt},
        {"Ctrl+Z, nothing to undo, still taken", ctrl('z'), nothing, Id::Undo},
        {"Ctrl+Z with Caps Lock", ctrl('Z'), nothing, Id::Undo},
        {"Ctrl+Shift+Z", ctrl('Z', true), nothing, Id::Redo},
        {"Ctrl+Y", ctrl('y'), nothing, Id::Redo},
        {"Ctrl+Alt+Z", {Key::Character, 'z', true, false, true}, nothing, std::nullopt},
        {"Z alone", {Key::Character, 'z'}, nothing, std::nullopt},
        {"Ctrl+C with a device", ctrl('c'), deviceSelected, Id::Copy},
        {"Ctrl+C with only a cable", ctrl('c'), cableSelected, std::nullopt},
        {"Ctrl+C over selected text", ctrl('c'), textSelected, std::nullopt},
        {"Ctrl+X with a device", ctrl('x'), deviceSelected, Id::Cut},
        {"Ctrl+X over selected text", ctrl('x'), textSelected, std::nullopt},
        {"Ctrl+V with an empty clipboard", ctrl('v'), nothing, Id::Paste},
        {"Ctrl+Shift+V", ctrl('V', true), nothing, Id::Paste},
        {"Ctrl+Z in a text field", ctrl('z'), inField, std::nullopt},
        {"Delete in a text field", {Key::Delete}, inField, std::nullopt},
        {"Ctrl+V in a text field", ctrl('v'), inField, std::nullopt},
        {"Ctrl+S in a text field", ctrl('s'), inField, Id::SaveTab},
        {"Ctrl+Shift+S", ctrl('s', true), nothing, Id::SaveWorkspace},
        {"Ctrl+O in a text field", ctrl('o'), inField, Id::OpenFile},
        {"Ctrl+Shift+O", ctrl('o', true), nothing, std::nullopt},
        {"Ctrl+Q", ctrl('q'), nothing, Id::Exit},
        {"Ctrl++", ctrl('+', true), nothing, Id::ZoomIn},
        {"Ctrl+-", ctrl('-'), nothing, Id::ZoomOut},
        {"Ctrl+0", ctrl('0'), nothing, Id::ResetView},
        {"Ctrl+9", ctrl('9'), nothing, Id::FitAll},
        {"Ctrl+9 in a text field", ctrl('9'), inField, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyCommand(c.press, c.context), c.expected);
    }
}

TEST(CommandKeys, HeldFileAndViewKeysRunOnceEditingKeysRepeat) {
    // With every command enabled, the auto-repeat flag is the only thing that can stop a command
    // from running.
    CommandStates all;
    for (const auto& row : commandTable())
        all.set(row.id, true);
    auto held = [](char c) {
        KeyPress press{KeyPress::Key::Character, c, true};
        press.autoRepeat = true;
        return press;
    };
    // Holding Ctrl+S or Ctrl++ must not run the command again with each repeat, whereas undo and
    // paste may go on step by step.
    EXPECT_FALSE(runsOnPress(command(Id::SaveTab), held('s'), all));
    EXPECT_FALSE(runsOnPress(command(Id::ZoomIn), held('+'), all));
    EXPECT_TRUE(runsOnPress(command(Id::Undo), held('z'), all));
    EXPECT_TRUE(runsOnPress(command(Id::Paste), held('v'), all));
    // A taken key of a disabled command does nothing.
    EXPECT_FALSE(runsOnPress(command(Id::Undo), {KeyPress::Key::Character, 'z', true}, {}));
}

} // namespace
} // namespace zyp::editor
