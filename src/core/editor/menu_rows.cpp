#include "editor/menu_rows.h"

#include <vector>

namespace zyp::editor {

namespace {

constexpr MenuRow commandRow(Menu menu, CommandId id) {
    return {menu, id, {}};
}

constexpr MenuRow kRows[] = {
    commandRow(Menu::File, CommandId::NewTab),
    commandRow(Menu::File, CommandId::OpenFile),
    commandRow(Menu::File, CommandId::SaveTab),
    commandRow(Menu::File, CommandId::SaveWorkspace),
    commandRow(Menu::File, CommandId::ExportJson),
    commandRow(Menu::File, CommandId::ConvertOlderVersions),
    commandRow(Menu::File, CommandId::Exit),
    commandRow(Menu::Edit, CommandId::Undo),
    commandRow(Menu::Edit, CommandId::Redo),
    commandRow(Menu::Edit, CommandId::Cut),
    commandRow(Menu::Edit, CommandId::Copy),
    commandRow(Menu::Edit, CommandId::Paste),
    commandRow(Menu::Edit, CommandId::DeleteSelection),
    {Menu::View, std::nullopt, kGridToggle},
    {Menu::View, std::nullopt, kSnappingToggle},
    {Menu::View, std::nullopt, kBackgroundList},
    {Menu::View, std::nullopt, kInspectorPanelToggle},
    commandRow(Menu::View, CommandId::ZoomIn),
    commandRow(Menu::View, CommandId::ZoomOut),
    commandRow(Menu::View, CommandId::ResetView),
    commandRow(Menu::View, CommandId::FitAll),
    {Menu::Options, std::nullopt, kDeviceInfoToggle},
    {Menu::Options, std::nullopt, kAdvancedRolesToggle},
    {Menu::Options, std::nullopt, kRouterWebGuiToggle},
    commandRow(Menu::Options, CommandId::Settings),
    commandRow(Menu::Help, CommandId::Help),
    commandRow(Menu::Help, CommandId::About),
};

// Command rows get their labels from the command table once.
const std::vector<MenuRow>& labelledRows() {
    static const std::vector<MenuRow> kLabelled = [] {
        std::vector<MenuRow> rows(std::begin(kRows), std::end(kRows));
        for (auto& row : rows) {
            if (row.command)
                row.label = command(*row.command).label;
        }
        return rows;
    }();
    return kLabelled;
}

} // namespace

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
    return {};
}

std::span<const MenuRow> menuRows() {
    return labelledRows();
}

} // namespace zyp::editor
