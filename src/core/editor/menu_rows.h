#pragma once

// The menus and their rows as the student reads them: the menu bar shows these texts and the
// help articles quote them as menu paths ("OPTIES > Instellingen > Stroom"), so both take them
// from here. Command rows take their labels from the command table.

#include "editor/commands.h"

#include <optional>
#include <span>
#include <string_view>

namespace zyp::editor {

enum class Menu : std::uint8_t { File, Edit, View, Options, Help };

// "BESTAND", "BEWERKEN", "BEELD", "OPTIES", "HELP".
std::string_view menuTitle(Menu menu);

// Rows that are not commands: a heading, toggles and the background list.
inline constexpr std::string_view kExportHeading = "Exporteren / Importeren";
inline constexpr std::string_view kRecentFilesMenu = "Recente bestanden";
inline constexpr std::string_view kGridToggle = "Raster tonen (Grid)";
inline constexpr std::string_view kSnappingToggle = "Uitlijnen op raster (Snapping)";
inline constexpr std::string_view kBackgroundList = "Achtergrondkleur canvas";
inline constexpr std::string_view kInspectorPanelToggle = "Rechter Inspectorpaneel tonen";
inline constexpr std::string_view kDeviceInfoToggle = "Apparaat-info tonen";
inline constexpr std::string_view kAdvancedRolesToggle = "Geavanceerde serverrollen toestaan";
inline constexpr std::string_view kRouterWebGuiToggle =
    "Web-interface beheer toestaan op Enterprise Routers";

// Recent: the submenu of the projects opened or saved last.
enum class RowKind : std::uint8_t { Command, Toggle, List, Heading, Recent };

struct MenuRow {
    Menu menu{};
    RowKind kind{};
    std::optional<CommandId> command; // for a command row
    std::string_view label{};
    bool separatorBefore = false; // a rule between this row and the one above
};

// Every row with a label of every menu, menu by menu in the order shown; the menu bar is built
// from these.
std::span<const MenuRow> menuRows();

// The sections of the settings dialog (OPTIES > Instellingen), in the order listed.
inline constexpr std::string_view kSettingsSections[] = {
    "IP & Netwerk",         "Stroom", "Switches", "Router-Consument", "Apparaten & Servers",
    "Simulatie & Weergave",
};

} // namespace zyp::editor
