#include "shell/menu_bar.h"

#include "editor/canvas_view.h"
#include "host/workspace_controller.h"
#include "icons/line_icons.h"
#include "style/palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWidgetAction>
#include <cmath>

namespace zyp::app {

namespace {

constexpr char kKeepsMenuOpen[] = "keepsMenuOpen";

const QColor kIconColor = palette::kSlate600;

// A menu whose rows may run their action and stay open (undo, redo and the toggles).
class MenuPanel : public QMenu {
public:
    MenuPanel(const QString& title, QWidget* parent) : QMenu(title, parent) {
        // The rows' font, so that the panel is measured as wide as its rows are drawn.
        QFont rows = font();
        rows.setPixelSize(13);
        rows.setWeight(QFont::DemiBold);
        rows.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        setFont(rows);
        setMinimumWidth(220);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QAction* row = actionAt(event->position().toPoint());
        if (row && row->isEnabled() && row->property(kKeepsMenuOpen).toBool()) {
            row->trigger();
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }
};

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

QString shortcutText(const QString& keys) {
    return modifierLabel() + QLatin1Char(' ') + keys;
}

QWidgetAction* labelRow(QMenu* menu, QLabel* label) {
    auto* row = new QWidgetAction(menu);
    label->setContentsMargins(8, 4, 8, 4);
    row->setDefaultWidget(label);
    menu->addAction(row);
    return row;
}

} // namespace

QString modifierLabel() {
#ifdef Q_OS_MACOS
    return QStringLiteral("⌘");
#else
    return QStringLiteral("Ctrl");
#endif
}

MenuBar::MenuBar(WorkspaceController& controller, WindowCommands commands, QWidget* parent)
    : QMenuBar(parent), m_controller(controller), m_commands(std::move(commands)) {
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

// A command row: icon, label and the shortcut text in the right-hand column.
QAction* command(QMenu* menu, const char* icon, const QString& label, const QString& shortcut,
                 std::function<void()> run, bool keepsOpen = false) {
    auto* row = menu->addAction(lineIcon(icon, kIconColor),
                                shortcut.isEmpty() ? label : label + QLatin1Char('\t') + shortcut);
    row->setProperty(kKeepsMenuOpen, keepsOpen);
    if (run)
        QObject::connect(row, &QAction::triggered, menu, [run = std::move(run)] { run(); });
    return row;
}

QAction* toggle(QMenu* menu, const QString& label, std::function<void(bool)> set) {
    auto* row = menu->addAction(label);
    row->setCheckable(true);
    row->setProperty(kKeepsMenuOpen, true);
    QObject::connect(row, &QAction::triggered, menu, [set = std::move(set)](bool on) { set(on); });
    return row;
}

} // namespace

void MenuBar::buildFileMenu() {
    m_file = new MenuPanel(QStringLiteral("BESTAND"), this);
    addMenu(m_file);
    auto& ws = m_controller.workspace();
    command(m_file, "file-plus", QStringLiteral("Nieuw"), {}, [&ws] { ws.newTab(); });
    command(m_file, "folder-open", QStringLiteral("Openen"), shortcutText(QStringLiteral("O")),
            m_commands.openFile);
    m_file->addSeparator();
    command(m_file, "save", QStringLiteral("Tabblad opslaan"), shortcutText(QStringLiteral("S")),
            m_commands.saveTab);
    command(m_file, "save-all", QStringLiteral("Werkmap opslaan"),
            shortcutText(QStringLiteral("Shift S")), m_commands.saveWorkspace);
    m_file->addSeparator();
    auto* section = new QLabel(QStringLiteral("Exporteren / Importeren").toUpper());
    section->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 11px; font-weight: bold; color: %1;"), palette::kSlate400));
    labelRow(m_file, section)->setEnabled(false);
    command(m_file, "file-braces", QStringLiteral("Netwerk als JSON (.json)..."), {},
            m_commands.exportJson);
    command(m_file, "file-clock", QStringLiteral("Oudere ZYP-versies converteren..."),
            QStringLiteral("Binnenkort beschikbaar"), {})
        ->setEnabled(false);
    m_file->addSeparator();
#ifdef Q_OS_MACOS
    const QString exitKeys = shortcutText(QStringLiteral("Q"));
#else
    const QString exitKeys = modifierLabel() + QStringLiteral(" Q / Alt F4");
#endif
    command(m_file, "door-open", QStringLiteral("Afsluiten"), exitKeys, m_commands.requestExit);
}

void MenuBar::buildEditMenu() {
    m_edit = new MenuPanel(QStringLiteral("BEWERKEN"), this);
    addMenu(m_edit);
    auto& ws = m_controller.workspace();
    m_undo = command(
        m_edit, "undo-2", QStringLiteral("Ongedaan maken"), shortcutText(QStringLiteral("Z")),
        [&ws] { ws.undo(); }, true);
    m_redo = command(
        m_edit, "redo-2", QStringLiteral("Opnieuw"), shortcutText(QStringLiteral("Y")),
        [&ws] { ws.redo(); }, true);
    m_edit->addSeparator();
    m_cut = command(m_edit, "scissors", QStringLiteral("Knippen"),
                    shortcutText(QStringLiteral("X")), [&ws] { ws.cut(); });
    m_copy = command(m_edit, "copy", QStringLiteral("Kopiëren"), shortcutText(QStringLiteral("C")),
                     [&ws] { ws.copy(); });
    m_paste = command(m_edit, "clipboard", QStringLiteral("Plakken"),
                      shortcutText(QStringLiteral("V")), [&ws] { ws.paste(); });
    m_delete = command(m_edit, "trash", QStringLiteral("Verwijderen"), QStringLiteral("Delete"),
                       [&ws] { ws.deleteSelection(); });
}

void MenuBar::buildViewMenu() {
    m_view = new MenuPanel(QStringLiteral("BEELD"), this);
    addMenu(m_view);
    auto set = [this](const char* key) {
        return [this, key](bool on) { m_controller.updateSettings({{key, on}}); };
    };
    m_grid = toggle(m_view, QStringLiteral("Raster tonen (Grid)"), set("gridVisible"));
    m_snapping =
        toggle(m_view, QStringLiteral("Uitlijnen op raster (Snapping)"), set("snappingEnabled"));

    auto* listRow = new QWidget;
    auto* layout = new QHBoxLayout(listRow);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* label = new QLabel(QStringLiteral("Achtergrondkleur canvas"));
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
    m_inspectorPanel = toggle(m_view, QStringLiteral("Rechter Inspectorpaneel tonen"),
                              set("inspectorPanelVisible"));
    m_view->addSeparator();
    command(m_view, "zoom-in", QStringLiteral("Inzoomen"), shortcutText(QStringLiteral("+")),
            m_commands.zoomIn, true);
    command(m_view, "zoom-out", QStringLiteral("Uitzoomen"), shortcutText(QStringLiteral("-")),
            m_commands.zoomOut, true);
    command(m_view, "scan", QStringLiteral("Reset naar 100%"), shortcutText(QStringLiteral("0")),
            m_commands.resetView, true);
    m_zoomLine = new QLabel;
    m_zoomLine->setStyleSheet(palette::sheet(
        QStringLiteral("font-size: 12px; font-weight: bold; color: %1;"), palette::kSlate500));
    labelRow(m_view, m_zoomLine)->setEnabled(false);
}

void MenuBar::buildOptionsMenu() {
    m_options = new MenuPanel(QStringLiteral("OPTIES"), this);
    addMenu(m_options);
    auto& ws = m_controller.workspace();
    m_deviceInfo = toggle(m_options, QStringLiteral("Apparaat-info tonen"),
                          [&ws](bool on) { ws.setShowDeviceInfo(on); });
    m_advancedRoles = toggle(m_options, QStringLiteral("Geavanceerde serverrollen toestaan"),
                             [&ws](bool on) { ws.setAllowAdvancedServerRoles(on); });
    m_routerWebGui =
        toggle(m_options, QStringLiteral("Web-interface beheer toestaan op Enterprise Routers"),
               [this](bool on) {
                   m_controller.updateSettings({{"allowEnterpriseRouterWebGui", on}});
               });
    m_options->addSeparator();
    command(m_options, "settings", QStringLiteral("Instellingen"), {}, m_commands.openSettings);
}

void MenuBar::buildHelpMenu() {
    m_help = new MenuPanel(QStringLiteral("HELP"), this);
    addMenu(m_help);
    command(m_help, "circle-question-mark", QStringLiteral("Help"), {}, m_commands.openHelp);
    command(m_help, "info", QStringLiteral("Over ZYP-tool"), {}, m_commands.openAbout);
}

void MenuBar::refresh() {
    const auto& ws = m_controller.workspace();
    const auto& settings = m_controller.settings();
    m_undo->setEnabled(ws.canUndo());
    m_redo->setEnabled(ws.canRedo());
    m_cut->setEnabled(ws.canCopy());
    m_copy->setEnabled(ws.canCopy());
    m_paste->setEnabled(ws.canPaste());
    m_delete->setEnabled(!ws.selection().devices.empty() || !ws.selection().cables.empty());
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
