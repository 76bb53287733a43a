#include "shell/menu_bar.h"

#include "editor/menu_rows.h"
#include "host/workspace_controller.h"
#include "shell/command_table.h"
#include "shell/menu_panel.h"
#include "style/palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidgetAction>
#include <cmath>

namespace zyp::app {

namespace {

const QColor kIconColor = palette::kSlate600;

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

QString text(std::string_view label) {
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QString title(editor::Menu menu) {
    return text(editor::menuTitle(menu));
}

QWidgetAction* labelRow(QMenu* menu, QLabel* label) {
    auto* row = new QWidgetAction(menu);
    label->setContentsMargins(8, 4, 8, 4);
    row->setDefaultWidget(label);
    menu->addAction(row);
    return row;
}

} // namespace

MenuBar::MenuBar(WorkspaceController& controller, const CommandTable& commands, QWidget* parent)
    : QMenuBar(parent), m_controller(controller), m_commands(commands) {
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
    setFixedHeight(36);
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildOptionsMenu();
    buildHelpMenu();
    for (auto* menu : {m_file, m_edit, m_view, m_options, m_help})
        static_cast<MenuPanel*>(menu)->fitWidthToRows();
    refresh();
}

QAction* MenuBar::action(const QString& label) const {
    for (auto* menu : {m_file, m_edit, m_view, m_options, m_help}) {
        for (auto* row : menu->actions()) {
            if (row->text().section(QLatin1Char('\t'), 0, 0) == label)
                return row;
        }
    }
    return nullptr;
}

namespace {

QAction* toggle(QMenu* menu, const QString& label, std::function<void(bool)> set) {
    auto* row = menu->addAction(label);
    row->setCheckable(true);
    row->setProperty(kKeepsMenuOpen, true);
    QObject::connect(row, &QAction::triggered, menu, [set = std::move(set)](bool on) { set(on); });
    return row;
}

} // namespace

QMenu* MenuBar::addPanel(const QString& title) {
    auto* panel = new MenuPanel(title, kPanelMinimumWidth, this);
    addMenu(panel);
    return panel;
}

QAction* MenuBar::addCommand(QMenu* menu, editor::CommandId id) {
    return m_commands.addRow(menu, id, kIconColor);
}

void MenuBar::buildFileMenu() {
    using editor::CommandId;
    m_file = addPanel(title(editor::Menu::File));
    addCommand(m_file, CommandId::NewTab);
    addCommand(m_file, CommandId::OpenFile);
    m_file->addSeparator();
    addCommand(m_file, CommandId::SaveTab);
    addCommand(m_file, CommandId::SaveWorkspace);
    m_file->addSeparator();
    auto* section = new QLabel(QStringLiteral("Exporteren / Importeren").toUpper());
    section->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 11px; font-weight: bold; color: %1;"), palette::kSlate400));
    labelRow(m_file, section)->setEnabled(false);
    addCommand(m_file, CommandId::ExportJson);
    addCommand(m_file, CommandId::ExportPicture);
    addCommand(m_file, CommandId::ConvertOlderVersions);
    m_file->addSeparator();
    addCommand(m_file, CommandId::Exit);
}

void MenuBar::buildEditMenu() {
    using editor::CommandId;
    m_edit = addPanel(title(editor::Menu::Edit));
    addCommand(m_edit, CommandId::Undo);
    addCommand(m_edit, CommandId::Redo);
    m_edit->addSeparator();
    addCommand(m_edit, CommandId::Cut);
    addCommand(m_edit, CommandId::Copy);
    addCommand(m_edit, CommandId::Paste);
    addCommand(m_edit, CommandId::DeleteSelection);
}

void MenuBar::buildViewMenu() {
    m_view = addPanel(title(editor::Menu::View));
    auto set = [this](const char* key) {
        return [this, key](bool on) { m_controller.updateSettings({{key, on}}); };
    };
    m_grid = toggle(m_view, text(editor::kGridToggle), set("gridVisible"));
    m_snapping = toggle(m_view, text(editor::kSnappingToggle), set("snappingEnabled"));

    auto* listRow = new QWidget;
    auto* layout = new QHBoxLayout(listRow);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* label = new QLabel(text(editor::kBackgroundList));
    label->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 13px; font-weight: 600; color: %1;"), palette::kSlate800));
    m_background = new QComboBox;
    m_background->setStyleSheet(palette::sheet(
        QStringLiteral("QComboBox { font-size: 12px; font-weight: 600; border: 1px solid %1; "
                       "border-radius: 6px; padding: 2px 6px; }"),
        palette::kSlate300));
    const std::pair<const char*, const char*> choices[] = {{"grid-light", "Licht raster"},
                                                           {"white", "Effen wit"},
                                                           {"gray", "Grijs"},
                                                           {"dark", "Donker"}};
    for (const auto& [value, text] : choices)
        m_background->addItem(QString::fromUtf8(text), QString::fromLatin1(value));
    connect(m_background, &QComboBox::activated, this, [this](int index) {
        m_controller.updateSettings(
            {{"canvasBgColor", m_background->itemData(index).toString().toStdString()}});
    });
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(m_background);
    auto* list = new QWidgetAction(m_view);
    list->setDefaultWidget(listRow);
    m_view->addAction(list);

    m_view->addSeparator();
    m_inspectorPanel =
        toggle(m_view, text(editor::kInspectorPanelToggle), set("inspectorPanelVisible"));
    m_view->addSeparator();
    addCommand(m_view, editor::CommandId::ZoomIn);
    addCommand(m_view, editor::CommandId::ZoomOut);
    addCommand(m_view, editor::CommandId::ResetView);
    addCommand(m_view, editor::CommandId::FitAll);
    m_zoomLine = new QLabel;
    m_zoomLine->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 12px; font-weight: bold; color: %1;"), palette::kSlate500));
    labelRow(m_view, m_zoomLine)->setEnabled(false);
}

void MenuBar::buildOptionsMenu() {
    m_options = addPanel(title(editor::Menu::Options));
    auto& ws = m_controller.workspace();
    m_deviceInfo = toggle(m_options, text(editor::kDeviceInfoToggle),
                          [&ws](bool on) { ws.setShowDeviceInfo(on); });
    m_advancedRoles = toggle(m_options, text(editor::kAdvancedRolesToggle),
                             [&ws](bool on) { ws.setAllowAdvancedServerRoles(on); });
    m_routerWebGui = toggle(m_options, text(editor::kRouterWebGuiToggle), [this](bool on) {
        m_controller.updateSettings({{"allowEnterpriseRouterWebGui", on}});
    });
    m_options->addSeparator();
    addCommand(m_options, editor::CommandId::Settings);
}

void MenuBar::buildHelpMenu() {
    m_help = addPanel(title(editor::Menu::Help));
    addCommand(m_help, editor::CommandId::Help);
    addCommand(m_help, editor::CommandId::About);
}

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
    m_background->setCurrentIndex(index < 0 ? 0 : index);
    m_zoomLine->setText(
        QStringLiteral("Zoom: %1%").arg(static_cast<int>(std::lround(ws.view().zoom * 100))));
}

} // namespace zyp::app
