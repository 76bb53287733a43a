#include "editor/menu_rows.h"

#include <vector>

namespace zyp::editor {

namespace {

// The label stays empty here until labelledRows fills it in.
constexpr MenuRow commandRow(Menu menu, CommandId id, bool separatorBefore = false) {
    return {menu, RowKind::Command, id, {}, separatorBefore};
}

// Having no command is what makes labelledRows keep the label given here.
constexpr MenuRow otherRow(Menu menu, RowKind kind, std::string_view label,
                           bool separatorBefore = false) {
    return {menu, kind, std::nullopt, label, separatorBefore};
}

// Names the `true` argument in the table, where a bare literal would say little.
constexpr bool kRule = true;

constexpr MenuRow kRows[] = {
    commandRow(Menu::File, CommandId::NewTab),
    commandRow(Menu::File, CommandId::OpenFile),
    otherRow(Menu::File, RowKind::Recent, kRecentFilesMenu),
    commandRow(Menu::File, CommandId::SaveTab, kRule),
    commandRow(Menu::File, CommandId::SaveWorkspace),
    otherRow(Menu::File, RowKind::Heading, kExportHeading, kRule),
    commandRow(Menu::File, CommandId::ExportJson),
    commandRow(Menu::File, CommandId::ExportPicture),
    commandRow(Menu::File, CommandId::ConvertOlderVersions),
    commandRow(Menu::File, CommandId::Exit, kRule),
    commandRow(Menu::Edit, CommandId::Undo),
    commandRow(Menu::Edit, CommandId::Redo),
    commandRow(Menu::Edit, CommandId::Cut, kRule),
    commandRow(Menu::Edit, CommandId::Copy),
    commandRow(Menu::Edit, CommandId::Paste),
    commandRow(Menu::Edit, CommandId::DeleteSelection),
    otherRow(Menu::View, RowKind::Toggle, kGridToggle),
    otherRow(Menu::View, RowKind::Toggle, kSnappingToggle),
    otherRow(Menu::View, RowKind::List, kBackgroundList),
    otherRow(Menu::View, RowKind::Toggle, kInspectorPanelToggle, kRule),
    commandRow(Menu::View, CommandId::ZoomIn, kRule),
    commandRow(Menu::View, CommandId::ZoomOut),
    commandRow(Menu::View, CommandId::ResetView),
    commandRow(Menu::View, CommandId::FitAll),
    otherRow(Menu::Options, RowKind::Toggle, kDeviceInfoToggle),
    otherRow(Menu::Options, RowKind::Toggle, kAdvancedRolesToggle),
    otherRow(Menu::Options, RowKind::Toggle, kRouterWebGuiToggle),
    commandRow(Menu::Options, CommandId::Settings, kRule),
    commandRow(Menu::Help, CommandId::Help),
    commandRow(Menu::Help, CommandId::About),
};

// Command rows get their labels from the command table once.
const std::vector<MenuRow>& labelledRows() {
    // A local static is initialised once, on the first call, even with several threads calling. It
    // lives until the program ends, which keeps the span from menuRows valid.
    static const std::vector<MenuRow> kLabelled = [] {
        std::vector<MenuRow> rows(std::begin(kRows), std::end(kRows));
        for (auto& row : rows) {
            // The label is a view, so the text it refers to must outlive these rows.
            if (row.command)
                row.label = command(*row.command).label;
        }
        return rows;
    }();
    return kLabelled;
}

} // namespace

// Without a default case, compilers can warn when a new Menu value has no title here.
std::string_view menuTitle(Menu menu) {
    switch (menu) {
    case Menu::File:
        return "BESTAND";
    case Menu::Edit:
        return "BEWERKEN";
    case Menu::View:
        return "BEELD";
    case Menu::Options:
        return "OPTIES";
    case Menu::Help:
        return "HELP";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::span<const MenuRow> menuRows() {
    return labelledRows();
}

} // namespace zyp::editor
