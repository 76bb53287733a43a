#include "shell/menu_bar.h"

#include "editor/menu_rows.h"
#include "editor/recent_files.h"
#include "host/workspace_controller.h"
#include "shell/command_table.h"
#include "shell/menu_panel.h"
#include "style/palette.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidgetAction>
#include <cmath>
#include <functional>

namespace zyp::app {

namespace {

const QColor kIconColor = palette::kSlate600;

// The markers %1 to %9 take the nine colours that the constructor passes, in that order; a marker
// used twice repeats its colour.
const char* const kMenuStyle = R"(
QMenuBar { background: %1; border-bottom: 1px solid %2; min-height: 35px; }
QMenuBar::item { padding: 0px 14px; font-size: 12px; font-weight: bold; color: %3;
                 letter-spacing: 0.3px; background: transparent; }
QMenuBar::item:selected, QMenuBar::item:pressed { background: %4; color: %5; }
QMenu { background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px; }
QMenu::item { padding: 6px 16px 6px 8px; margin: 1px 0px; font-size: 13px; font-weight: 600;
              color: %6; border-radius: 6px; }
QMenu::item:selected { background: %4; }
QMenu::item:disabled { color: %7; }
QMenu::separator { height: 1px; background: %2; margin: 4px 0px; }
QMenu::indicator { width: 16px; height: 16px; border-radius: 4px; border: 1px solid %8;
                   background: %1; }
QMenu::indicator:checked { background: %9; border-color: %9;
                           image: url(:/shell/menu-check.svg); }
)";

constexpr int kPanelMinimumWidth = 220;

// A string_view need not end in a zero byte, so the length is passed along.
QString text(std::string_view label) {
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QString title(editor::Menu menu) {
    return text(editor::menuTitle(menu));
}

// The label comes in without a parent; setDefaultWidget() hands it to the action, which the menu
// owns. The action is returned so that the caller can disable it.
QWidgetAction* labelRow(QMenu* menu, QLabel* label) {
    auto* row = new QWidgetAction(menu);
    label->setContentsMargins(8, 4, 8, 4);
    row->setDefaultWidget(label);
    menu->addAction(row);
    return row;
}

} // namespace

// Both references are kept and used by later clicks and refreshes, so the controller and the
// command table have to outlive the bar.
MenuBar::MenuBar(WorkspaceController& controller, const CommandTable& commands, QWidget* parent)
    : QMenuBar(parent), m_controller(controller), m_commands(commands) {
    // A menu bar of the platform itself would not follow the style sheet below.
    setNativeMenuBar(false);
    setStyleSheet(palette::sheet(
        QString::fromLatin1(kMenuStyle), palette::kWhite, palette::kSlate200, palette::kSlate700,
        palette::kSlate100, palette::kSlate900, palette::kSlate800,
        palette::withAlpha(palette::kSlate800, 102), palette::kSlate300, palette::kGreen600));
    QFont titleFont = font();
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    setFont(titleFont);
    // The 35 px minimum height from the style sheet plus its 1 px bottom border.
    setFixedHeight(36);
    using editor::Menu;
    // The order of these calls is the order on the bar. The panels have to exist before the first
    // addRow(), which finds them through panel().
    m_file = addPanel(title(Menu::File));
    m_edit = addPanel(title(Menu::Edit));
    m_view = addPanel(title(Menu::View));
    m_options = addPanel(title(Menu::Options));
    m_help = addPanel(title(Menu::Help));
    for (const auto& row : editor::menuRows())
        addRow(row);
    // The view menu ends with the zoom, a state to read rather than a row to choose.
    m_zoomLine = new QLabel;
    m_zoomLine->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 12px; font-weight: bold; color: %1;"), palette::kSlate500));
    labelRow(m_view, m_zoomLine)->setEnabled(false);
    // Comes after the last row, because the width is taken from the rows present at that moment.
    // The cast holds as addPanel() makes nothing but MenuPanels.
    for (auto* menu : {m_file, m_edit, m_view, m_options, m_help})
        static_cast<MenuPanel*>(menu)->fitWidthToRows();
    refresh();
}

// Compares only the part before a tab, so a row "Kopie\tCtrl+C" is found as "Kopie". The first
// match in menu order wins, and without a match the result is null.
QAction* MenuBar::action(const QString& label) const {
    for (auto* menu : {m_file, m_edit, m_view, m_options, m_help}) {
        for (auto* row : menu->actions()) {
            if (row->text().section(QLatin1Char('\t'), 0, 0) == label)
                return row;
        }
    }
    return nullptr;
}

// addMenu() does not take ownership; the panel belongs to the bar through its parent.
QMenu* MenuBar::addPanel(const QString& title) {
    auto* panel = new MenuPanel(title, kPanelMinimumWidth, this);
    addMenu(panel);
    return panel;
}

QMenu* MenuBar::panel(editor::Menu menu) const {
    switch (menu) {
    case editor::Menu::File:
        return m_file;
    case editor::Menu::Edit:
        return m_edit;
    case editor::Menu::View:
        return m_view;
    case editor::Menu::Options:
        return m_options;
    case editor::Menu::Help:
        return m_help;
    }
    // Reached only by a value that is not one of the enumerators.
    return m_help;
}

void MenuBar::addRow(const editor::MenuRow& row) {
    QMenu* menu = panel(row.menu);
    if (row.separatorBefore)
        menu->addSeparator();
    switch (row.kind) {
    case editor::RowKind::Command:
        m_commands.addRow(menu, *row.command, kIconColor);
        break;
    case editor::RowKind::Heading: {
        auto* heading = new QLabel(text(row.label).toUpper());
        heading->setStyleSheet(palette::sheet(
            QStringLiteral("font-size: 11px; font-weight: bold; color: %1;"), palette::kSlate400));
        labelRow(menu, heading)->setEnabled(false);
        break;
    }
    case editor::RowKind::Toggle:
        addToggle(menu, row.label);
        break;
    case editor::RowKind::List:
        addBackgroundList(menu, row.label);
        break;
    case editor::RowKind::Recent:
        addRecentFiles(menu, row.label);
        break;
    }
}

// Finds the label in a fixed table and makes the checkable row for it. A label that is not in the
// table adds no row. refresh() uses all six row pointers unchecked, so the menu rows have to
// contain each of these toggles.
void MenuBar::addToggle(QMenu* menu, std::string_view label) {
    auto& ws = m_controller.workspace();
    const auto setting = [this](const char* key) -> std::function<void(bool)> {
        // The lambda keeps only the pointer to the key, which works because the keys are string
        // literals.
        return [this, key](bool on) { m_controller.updateSettings({{key, on}}); };
    };
    struct Binding {
        std::string_view label;
        QAction* MenuBar::*row;
        std::function<void(bool)> set;
    };
    // Four toggles go through updateSettings(), the other two straight to the workspace. A new
    // toggle needs an entry here, a member for its row and a line in refresh().
    const Binding bindings[] = {
        {editor::kGridToggle, &MenuBar::m_grid, setting("gridVisible")},
        {editor::kSnappingToggle, &MenuBar::m_snapping, setting("snappingEnabled")},
        {editor::kInspectorPanelToggle, &MenuBar::m_inspectorPanel,
         setting("inspectorPanelVisible")},
        {editor::kRouterWebGuiToggle, &MenuBar::m_routerWebGui,
         setting("allowEnterpriseRouterWebGui")},
        {editor::kDeviceInfoToggle, &MenuBar::m_deviceInfo,
         [&ws](bool on) { ws.setShowDeviceInfo(on); }},
        {editor::kAdvancedRolesToggle, &MenuBar::m_advancedRoles,
         [&ws](bool on) { ws.setAllowAdvancedServerRoles(on); }},
    };
    for (const auto& binding : bindings) {
        if (binding.label != label)
            continue;
        auto* row = menu->addAction(text(label));
        row->setCheckable(true);
        // MenuPanel::mouseReleaseEvent() looks for this property and triggers the row itself, so
        // several toggles can be switched in one visit to the menu.
        row->setProperty(kKeepsMenuOpen, true);
        // triggered() comes from a user's choice and not from setChecked(), so refresh() does not
        // set off an update. The setter is copied because the table ends with this function.
        connect(row, &QAction::triggered, menu, [set = binding.set](bool on) { set(on); });
        this->*binding.row = row;
    }
}

void MenuBar::addRecentFiles(QMenu* menu, std::string_view label) {
    auto* recent = new MenuPanel(text(label), kPanelMinimumWidth, menu);
    recent->setObjectName(QStringLiteral("recentFilesMenu"));
    recent->setToolTipsVisible(true);
    menu->addMenu(recent);
    // Read when it opens: another window of the program may have opened a file meanwhile.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        const auto paths = m_controller.recentFiles();
        if (paths.empty())
            recent->addAction(text(editor::kNoRecentFiles))->setEnabled(false);
        for (const auto& path : paths) {
            const QString full = QString::fromStdString(path);
            auto* row = recent->addAction(QFileInfo(full).fileName());
            row->setToolTip(full);
            connect(row, &QAction::triggered, this,
                    [this, path] { m_controller.openRecentFile(path); });
        }
        recent->fitWidthToRows();
    });
}

void MenuBar::addBackgroundList(QMenu* menu, std::string_view label) {
    auto* listRow = new QWidget;
    auto* layout = new QHBoxLayout(listRow);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* caption = new QLabel(text(label));
    caption->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 13px; font-weight: 600; color: %1;"), palette::kSlate800));
    m_background = new QComboBox;
    m_background->setStyleSheet(palette::sheet(
        QStringLiteral("QComboBox { font-size: 12px; font-weight: 600; border: 1px solid %1; "
                       "border-radius: 6px; padding: 2px 6px; }"),
        palette::kSlate300));
    // The first string is the value stored in the settings, the second the text shown. refresh()
    // looks the setting up by the first.
    const std::pair<const char*, const char*> choices[] = {{"grid-light", "Licht raster"},
                                                           {"white", "Effen wit"},
                                                           {"gray", "Grijs"},
                                                           {"dark", "Donker"}};
    for (const auto& [value, choice] : choices)
        m_background->addItem(QString::fromUtf8(choice), QString::fromLatin1(value));
    // activated() is sent only when the user picks an entry, so setCurrentIndex() in refresh()
    // does not write the setting back.
    connect(m_background, &QComboBox::activated, this, [this](int index) {
        m_controller.updateSettings(
            {{"canvasBgColor", m_background->itemData(index).toString().toStdString()}});
    });
    layout->addWidget(caption);
    layout->addStretch();
    layout->addWidget(m_background);
    auto* list = new QWidgetAction(menu);
    list->setDefaultWidget(listRow);
    menu->addAction(list);
}

// Needs the toggle rows and the background list to exist, so the constructor calls it after all
// rows are added.
void MenuBar::refresh() {
    const auto& ws = m_controller.workspace();
    const auto& settings = m_controller.settings();
    for (const auto* menu : {m_file, m_edit, m_view, m_options, m_help})
        m_commands.refreshRows(menu);
    m_grid->setChecked(settings.gridVisible());
    m_snapping->setChecked(settings.snappingEnabled());
    m_inspectorPanel->setChecked(settings.inspectorPanelVisible());
    m_routerWebGui->setChecked(settings.allowEnterpriseRouterWebGui());
    m_deviceInfo->setChecked(ws.showDeviceInfo());
    m_advancedRoles->setChecked(ws.allowAdvancedServerRoles());
    const int index = m_background->findData(QString::fromStdString(settings.canvasBgColor()));
    // A stored value outside the list shows as the first entry, while the setting itself stays as
    // it is.
    m_background->setCurrentIndex(index < 0 ? 0 : index);
    // Rounded, because a plain cast cuts off: 0.29 * 100 falls just below 29 in floating point and
    // would show as 28%.
    m_zoomLine->setText(
        QStringLiteral("Zoom: %1%").arg(static_cast<int>(std::lround(ws.view().zoom * 100))));
}

} // namespace zyp::app
