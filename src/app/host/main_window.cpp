#include "host/main_window.h"

#include "app_info.h"
#include "canvas/canvas_widget.h"
#include "editor/toolbox_drop.h"
#include "host/key_router.h"
#include "host/qt_host_services.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "host/workspace_controller.h"
#include "model/placement.h"
#include "shell/menu_bar.h"
#include "shell/tab_bar.h"
#include "toolbox/toolbox_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zyp::app {

namespace {
constexpr int kInitialWidth = 800;
constexpr int kInitialHeight = 600;
} // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(programTitle()));
    resize(kInitialWidth, kInitialHeight);
    setMinimumSize(480, 360);

    if (!services.settingsStore) {
        m_ownSettingsStore = std::make_unique<QtSettingsStore>();
        services.settingsStore = m_ownSettingsStore.get();
    }
    if (!services.scheduler) {
        m_ownScheduler = std::make_unique<QtScheduler>();
        services.scheduler = m_ownScheduler.get();
    }
    if (!services.host) {
        m_ownHost = std::make_unique<QtHostServices>(*this, [this] { closeWithoutAsking(); });
        services.host = m_ownHost.get();
    }
    m_controller = std::make_unique<WorkspaceController>(
        *services.settingsStore, *services.scheduler, *services.host,
        services.keySources ? *services.keySources : files::defaultKeySources());
    auto& ws = m_controller->workspace();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("editorArea"));
    central->setStyleSheet(QStringLiteral("#editorArea { background: #f1f5f9; }"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tabBar = new TabBar(central);
    column->addWidget(m_tabBar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_toolbox = new ToolboxPanel(central);
    m_canvas = new CanvasWidget(*m_controller, central);
    row->addWidget(m_toolbox);
    row->addWidget(m_canvas, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);
    // The panel's shadow falls on the canvas.
    m_toolbox->raise();

    connect(m_tabBar, &TabBar::tabActivated, this,
            [&ws](const QString& id) { ws.switchToTab(id.toStdString()); });
    connect(m_tabBar, &TabBar::closeRequested, this,
            [&ws](const QString& id) { ws.requestCloseTab(id.toStdString()); });
    connect(m_tabBar, &TabBar::newTabRequested, this, [&ws] { ws.newTab(); });
    connect(m_tabBar, &TabBar::renameStarted, this,
            [&ws](const QString& id) { ws.beginRename(id.toStdString()); });
    connect(m_tabBar, &TabBar::renameCommitted, this,
            [&ws](const QString& id, const QString& text) {
                ws.renameTab(id.toStdString(), text.toStdString());
                ws.endRename();
            });
    connect(m_tabBar, &TabBar::renameCancelled, this, [&ws] { ws.endRename(); });
    connect(m_toolbox, &ToolboxPanel::itemClicked, this, &MainWindow::placeClickedItem);

    WindowCommands commands;
    commands.openFile = [this] { m_controller->files().openProjectFile(); };
    commands.saveTab = [this] { m_controller->files().saveActiveTab(); };
    commands.saveWorkspace = [this] { m_controller->files().saveWorkspace(); };
    commands.exportJson = [this] { m_controller->files().exportNetworkJson(); };
    commands.requestExit = [this] { close(); };
    commands.zoomIn = [this] { m_canvas->zoomIn(); };
    commands.zoomOut = [this] { m_canvas->zoomOut(); };
    commands.resetView = [this] { m_canvas->resetView(); };
    commands.openSettings = [&ws] { ws.setOpen(editor::Dialog::Settings, true); };
    commands.openHelp = [&ws] { ws.setOpen(editor::Dialog::Help, true); };
    commands.openAbout = [&ws] { ws.setOpen(editor::Dialog::About, true); };
    m_menus = new MenuBar(*m_controller, commands, this);
    setMenuBar(m_menus);

    KeyRouter::Handlers keys;
    keys.command = [this, commands](KeyRouter::Command command) {
        switch (command) {
        case KeyRouter::Command::OpenFile:
            m_menus->setActiveAction(nullptr);
            commands.openFile();
            break;
        case KeyRouter::Command::SaveTab:
            commands.saveTab();
            break;
        case KeyRouter::Command::SaveWorkspace:
            commands.saveWorkspace();
            break;
        case KeyRouter::Command::RequestExit:
            commands.requestExit();
            break;
        case KeyRouter::Command::ZoomIn:
            commands.zoomIn();
            break;
        case KeyRouter::Command::ZoomOut:
            commands.zoomOut();
            break;
        case KeyRouter::Command::ResetView:
            commands.resetView();
            break;
        }
    };
    keys.edit = [&ws](editor::EditingAction action) {
        switch (action) {
        case editor::EditingAction::DeleteSelection:
            ws.deleteSelection();
            break;
        case editor::EditingAction::Undo:
            ws.undo();
            break;
        case editor::EditingAction::Redo:
            ws.redo();
            break;
        case editor::EditingAction::Copy:
            ws.copy();
            break;
        case editor::EditingAction::Cut:
            ws.cut();
            break;
        case editor::EditingAction::Paste:
            ws.paste();
            break;
        }
    };
    keys.context = [&ws] {
        editor::KeyContext context;
        context.somethingSelected =
            !ws.selection().devices.empty() || !ws.selection().cables.empty();
        context.deviceSelected = !ws.selection().devices.empty();
        return context;
    };
    m_keys = new KeyRouter(*this, keys, this);
    qApp->installEventFilter(m_keys);

    connect(m_controller.get(), &WorkspaceController::changed, this, &MainWindow::changed);
    connect(m_controller.get(), &WorkspaceController::settingsChanged, this, &MainWindow::changed);
    changed();
    m_canvas->setFocus();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(m_keys);
}

void MainWindow::changed() {
    const auto& ws = m_controller->workspace();
    m_menus->refresh();
    m_tabBar->setTabs(tabBarEntries(ws), renamingTabId(ws));
    m_toolbox->setNetworkSummary(toolboxSummary(ws.derived()));
}

void MainWindow::placeClickedItem(const QString& itemKey) {
    const auto* item = model::itemByKey(itemKey.toStdString());
    if (!item)
        return;
    auto& ws = m_controller->workspace();
    const auto at =
        editor::clickPlacementPoint(ws.view(), m_canvas->width(), m_canvas->height(), ws.live());
    ws.createDevice(*item, at.x, at.y);
}

void MainWindow::openPath(const QString& path) {
    m_controller->files().openProjectPath(path.toStdString());
}

void MainWindow::closeWithoutAsking() {
    m_closing = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closing || m_controller->workspace().allowWindowClose()) {
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace zyp::app
