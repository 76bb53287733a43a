#include "host/main_window.h"

#include "app_info.h"
#include "assignment/assignment_panel.h"
#include "assignment/make_assignment_dialog.h"
#include "canvas/canvas_widget.h"
#include "canvas/picture_export.h"
#include "dialogs/about_dialog.h"
#include "dialogs/device_traffic_dialog.h"
#include "dialogs/ip_table_dialog.h"
#include "editor/canvas_view.h"
#include "editor/toast_stack.h"
#include "editor/toolbox_drop.h"
#include "help/help_dialog.h"
#include "host/key_router.h"
#include "host/qt_host_services.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "host/recovery_keeper.h"
#include "host/recovery_offer.h"
#include "host/workspace_controller.h"
#include "inspector/inspector_panel.h"
#include "inspector/inspector_windows.h"
#include "model/device_ports.h"
#include "model/placement.h"
#include "settings/settings_dialog.h"
#include "shell/app_error_panel.h"
#include "shell/command_table.h"
#include "shell/floating_dialog.h"
#include "shell/menu_bar.h"
#include "shell/tab_bar.h"
#include "shell/toast_area.h"
#include "shell/unsaved_changes_prompt.h"
#include "style/palette.h"
#include "toolbox/toolbox_panel.h"
#include "widgets/panel_shadow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

MainWindow::MainWindow(WindowServices services, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(programTitle()));
    resize(kStartWidth, kStartHeight);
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
        m_ownHost = std::make_unique<QtHostServices>(
            *this, [this] { closeWithoutAsking(); }, services.messageSink);
        m_ownHost->setWorkInBackground(services.workInBackground);
        services.host = m_ownHost.get();
    }
    m_host = services.host;
    m_controller = std::make_unique<WorkspaceController>(
        *services.settingsStore, *services.scheduler, *services.host,
        services.keySources ? *services.keySources : files::defaultKeySources());
    if (!services.recoveryFolder.isEmpty())
        m_controller->keepRecoveryCopies(services.recoveryFolder);
    if (services.workInBackground)
        m_controller->routeLargeLoadsInBackground();
    m_toasts = std::make_unique<editor::ToastStack>(*services.scheduler);
    auto& ws = m_controller->workspace();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("editorArea"));
    central->setStyleSheet(
        palette::sheet(QStringLiteral("#editorArea { background: %1; }"), palette::kSlate100));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tabBar = new TabBar(central);
    column->addWidget(m_tabBar);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The assignment sits under the toolbox: at 800 px a third column would leave the canvas
    // less than half the window, while the toolbox scrolls and gives up height easily.
    auto* left = new QWidget(central);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    left->setFixedWidth(ToolboxPanel::kWidth);
    m_toolbox = new ToolboxPanel(left);
    m_assignment = new AssignmentPanel(ws, left);
    // The assignment is what a student reads most while it is open.
    leftColumn->addWidget(m_toolbox, 2);
    leftColumn->addWidget(m_assignment, 3);
    m_canvas = new CanvasWidget(*m_controller, central);
    row->addWidget(left);
    m_inspectorPanel = new InspectorPanel(central);
    row->addWidget(m_canvas, 1);
    row->addWidget(m_inspectorPanel);
    column->addLayout(row, 1);
    setCentralWidget(central);
    // The left column's shadow falls on the canvas and the tab bar; cast by the column, since a
    // shadow is a sibling of what casts it and the column would clip one of the toolbox's.
    new PanelShadow(*left);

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
    connect(m_canvas, &CanvasWidget::ipTableRequested, this,
            [&ws] { ws.setOpen(editor::Dialog::IpTable, true); });

    buildCommands();
    m_menus = new MenuBar(*m_controller, *m_commands, this);
    setMenuBar(m_menus);
    m_canvas->setCommandTable(*m_commands);

    KeyRouter::Handlers keys;
    keys.run = [this](editor::CommandId id) { m_commands->run(id); };
    keys.states = [this] { return m_commands->states(); };
    keys.space = [this](bool held) { m_canvas->setSpaceHeld(held); };
    m_keys = new KeyRouter(*this, keys, this);
    qApp->installEventFilter(m_keys);

    connect(m_controller.get(), &WorkspaceController::changed, this, &MainWindow::changed);
    connect(m_controller.get(), &WorkspaceController::settingsChanged, this,
            [this] { changed(editor::ChangeSet::all()); });
    m_scheduler = services.scheduler;
    buildOverlays();
    // After the overlays: the device windows lie beneath them.
    m_inspectors =
        new InspectorWindows(*m_controller, *services.scheduler, *m_inspectorPanel, *this);
    changed(editor::ChangeSet::all());
    m_canvas->setFocus();
}

void MainWindow::buildCommands() {
    using editor::CommandId;
    auto& ws = m_controller->workspace();
    m_commands = std::make_unique<CommandTable>(ws);
    m_commands->setRun(CommandId::OpenFile, [this] {
        // Any open menu closes first: the file dialog comes next.
        m_menus->setActiveAction(nullptr);
        m_controller->files().openProjectFile();
    });
    m_commands->setRun(CommandId::SaveTab, [this] { m_controller->files().saveActiveTab(); });
    m_commands->setRun(CommandId::SaveWorkspace, [this] { m_controller->files().saveWorkspace(); });
    m_commands->setRun(CommandId::ExportJson,
                       [this] { m_controller->files().exportNetworkJson(); });
    m_commands->setRun(CommandId::ExportPicture, [this, &ws] {
        m_controller->files().exportPicture(activeTabPicture(ws, m_controller->settings()));
    });
    m_commands->setRun(CommandId::Exit, [this] { close(); });
    m_commands->setRun(CommandId::ZoomIn, [this] { m_canvas->zoomIn(); });
    m_commands->setRun(CommandId::ZoomOut, [this] { m_canvas->zoomOut(); });
    m_commands->setRun(CommandId::ResetView, [this] { m_canvas->resetView(); });
    m_commands->setRun(CommandId::FitAll, [this, &ws] {
        if (const auto view =
                editor::fitDevices(ws.live().devices, m_canvas->width(), m_canvas->height()))
            ws.setView(*view);
    });
    m_commands->setRun(CommandId::Settings, [&ws] { ws.setOpen(editor::Dialog::Settings, true); });
    m_commands->setRun(CommandId::Help, [&ws] { ws.setOpen(editor::Dialog::Help, true); });
    m_commands->setRun(CommandId::About, [&ws] { ws.setOpen(editor::Dialog::About, true); });
    m_commands->setRun(CommandId::MakeAssignment, [this] {
        m_makeAssignment.body->start(m_assignment->assignment());
        m_makeAssignment.frame->open();
    });
    m_commands->setRun(CommandId::DeviceTraffic, [this, &ws] {
        const auto& devices = ws.selection().devices;
        if (devices.size() != 1)
            return;
        m_trafficDeviceId = devices.front().str();
        showDeviceTraffic();
        m_trafficFrame->open();
    });
}

// The list follows the last test and the device's name; it closes when the device is gone.
void MainWindow::showDeviceTraffic() {
    if (!m_trafficDeviceId)
        return;
    const auto& ws = m_controller->workspace();
    if (!model::deviceById(ws.live(), *m_trafficDeviceId)) {
        m_trafficDeviceId.reset();
        m_trafficFrame->dismiss();
        return;
    }
    const auto& traffic = ws.packets().traffic();
    m_traffic->setTraffic(traffic ? traffic->events : std::vector<packets::PacketEvent>{},
                          ws.live().devices, *m_trafficDeviceId);
}

void MainWindow::buildOverlays() {
    auto& ws = m_controller->workspace();
    const auto ipTable = createIpTableWindow(this);
    m_ipTableFrame = ipTable.frame;
    m_ipTable = ipTable.body;
    connect(m_ipTableFrame, &FloatingDialog::closed, this,
            [&ws] { ws.setOpen(editor::Dialog::IpTable, false); });
    m_makeAssignment = createMakeAssignmentWindow(this, *m_host);
    connect(m_makeAssignment.saveButton, &QPushButton::clicked, this, [this, &ws] {
        const auto member = m_makeAssignment.body->member();
        if (!member) {
            m_host->showMessage("Geef de opdracht een titel en kies een regelbestand.");
            return;
        }
        // Rules for a tab the project lacks would grade another network than the teacher meant.
        const auto& rules = m_makeAssignment.body->rules();
        if (rules && rules->tab &&
            std::none_of(ws.tabs().begin(), ws.tabs().end(),
                         [&rules](const editor::Tab& tab) { return tab.name == *rules->tab; })) {
            m_host->showMessage("Het regelbestand noemt tabblad \"" + *rules->tab +
                                "\", maar dit project heeft geen tabblad met die naam.");
            return;
        }
        // The assignment is the file's: a cancelled save leaves the project as it was, so no
        // assignment is lost unsaved on closing.
        const auto before = ws.documentMembers();
        auto members = before;
        members[std::string(grading::kAssignmentMember)] = *member;
        ws.setDocumentMembers(std::move(members));
        if (m_controller->files().saveWorkspace(kAssignmentFileName))
            m_makeAssignment.frame->dismiss();
        else
            ws.setDocumentMembers(before);
    });
    connect(m_assignment, &AssignmentPanel::articleRequested, this, &MainWindow::openHelpArticle);
    const auto traffic = createDeviceTrafficWindow(this);
    m_trafficFrame = traffic.frame;
    m_traffic = traffic.body;
    connect(m_trafficFrame, &FloatingDialog::closed, this, [this] { m_trafficDeviceId.reset(); });

    m_prompt = new UnsavedChangesPrompt(this);
    connect(m_prompt, &UnsavedChangesPrompt::cancelRequested, this, [this] { answerPrompt(0); });
    connect(m_prompt, &UnsavedChangesPrompt::discardRequested, this, [this] { answerPrompt(1); });
    connect(m_prompt, &UnsavedChangesPrompt::saveRequested, this, [this] { answerPrompt(2); });

    m_errorPanel = new AppErrorPanel(this);
    connect(m_errorPanel, &AppErrorPanel::reloadRequested, this, &MainWindow::reloadRequested);

    m_toastArea = new ToastArea(*m_toasts, this);
    connect(m_controller.get(), &WorkspaceController::helpArticleRequested, this,
            &MainWindow::openHelpArticle);
    connect(m_controller.get(), &WorkspaceController::toastPosted, this,
            [this](const QString& message) { m_toasts->post(message.toStdString()); });
}

// 0 cancel, 1 discard, 2 save; what each means depends on the prompt shown.
void MainWindow::answerPrompt(int answer) {
    auto& ws = m_controller->workspace();
    // One prompt serves both questions. When both are pending the answer counts for the exit, the
    // same precedence showDialogs() uses. With neither pending, a late click does nothing.
    const bool exit = ws.exitPromptShown();
    // Copied by value, so the id stays usable while the calls below change the workspace.
    const auto tab = ws.closePromptTab();
    if (!exit && !tab)
        return;
    if (answer == 0) {
        exit ? ws.hideExitPrompt() : ws.hideClosePrompt();
        return;
    }
    if (answer == 1) {
        if (exit) {
            closeWithoutAsking();
            return;
        }
        ws.closeTab(*tab);
        ws.hideClosePrompt();
        return;
    }
    // The buttons stay disabled while the save runs, whatever its outcome.
    m_prompt->setBusy(true);
    // Nothing is closed here: what happens to the window or the tab after the save is left to the
    // file operations.
    if (exit)
        m_controller->files().saveAndExit();
    else
        m_controller->files().saveAndCloseTab(*tab);
    if (m_prompt)
        m_prompt->setBusy(false);
}

void MainWindow::showDialogs() {
    const auto& ws = m_controller->workspace();
    if (ws.isOpen(editor::Dialog::IpTable)) {
        m_ipTable->setNetwork(ws.live(), ws.derived().status.assignments,
                              m_controller->settings().showNetworkWarnings(), ws.nameOrder());
        m_ipTableFrame->open();
    } else if (m_ipTableFrame->isOpen()) {
        m_ipTableFrame->dismiss();
    }
    for (const auto dialog :
         {editor::Dialog::Settings, editor::Dialog::Help, editor::Dialog::About}) {
        if (ws.isOpen(dialog))
            builtFrame(dialog)->open();
        else if (auto* frame = builtDialog(dialog); frame && frame->isOpen())
            frame->dismiss();
    }
    if (ws.exitPromptShown()) {
        m_prompt->openForExit();
    } else if (const auto& tab = ws.closePromptTab()) {
        const auto* record = ws.tab(*tab);
        m_prompt->openForTab(record ? QString::fromStdString(record->name) : QString());
    } else {
        m_prompt->hide();
    }
}

MainWindow::~MainWindow() {
    // Comes first because deleting widgets can still cause events, and the router would pass keys
    // to a window half taken down. The router is no widget, so the deletion below leaves it to the
    // QObject destructor.
    qApp->removeEventFilter(m_keys);
    // The widgets go first, while the controller and the toast stack they use still exist.
    m_controller->disconnect(this);
    // Direct children only: each deletes its own descendants, and listing those too would delete
    // them twice.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void MainWindow::changed(editor::ChangeSet changes) {
    using editor::Change;
    const auto& ws = m_controller->workspace();
    m_menus->refresh();
    // A pan or a drag changes the view or the places on every frame; the tab bar, the toolbox and
    // the dialogs show neither.
    if (changes.hasAny(Change::Tabs | Change::Network | Change::Geometry))
        m_tabBar->setTabs(tabBarEntries(ws, m_controller->files()), renamingTabId(ws));
    if (changes.has(Change::Network))
        m_toolbox->setNetworkSummary(toolboxSummary(ws.derived()));
    m_assignment->refresh(changes);
    if (m_prompt && changes.hasAny(Change::Dialogs | Change::Network | Change::Settings))
        showDialogs();
    if (m_trafficFrame && changes.hasAny(Change::Ping | Change::Network))
        showDeviceTraffic();
}

void MainWindow::openHelpArticle(const QString& slug) {
    m_controller->workspace().setOpen(editor::Dialog::Help, true);
    help().openArticle(slug);
}

HelpDialog& MainWindow::help() {
    builtFrame(editor::Dialog::Help);
    return *m_help;
}

FloatingDialog* MainWindow::builtFrame(editor::Dialog dialog) {
    auto*& frame = m_builtFrames[dialog];
    if (frame)
        return frame;
    // Built on first use: most sessions never open these, and the About window's logo alone is
    // a good part of what a start would cost.
    switch (dialog) {
    case editor::Dialog::Settings:
        frame = createSettingsWindow(this, *m_controller, *m_scheduler).frame;
        break;
    case editor::Dialog::Help: {
        const auto help = createHelpWindow(this, *m_scheduler);
        frame = help.frame;
        m_help = help.body;
        break;
    }
    case editor::Dialog::About:
        frame = createAboutWindow(this).frame;
        break;
    case editor::Dialog::IpTable:
        return nullptr; // built with the window: its table follows every change
    }
    auto& ws = m_controller->workspace();
    connect(frame, &FloatingDialog::closed, this, [&ws, dialog] { ws.setOpen(dialog, false); });
    return frame;
}

// A click names no spot, unlike a drop, so the point is worked out from the view, the canvas size
// and the present network. An unknown key places nothing.
void MainWindow::placeClickedItem(const QString& itemKey) {
    const auto* item = model::itemByKey(itemKey.toStdString());
    if (!item)
        return;
    auto& ws = m_controller->workspace();
    const auto at =
        editor::clickPlacementPoint(ws.view(), m_canvas->width(), m_canvas->height(), ws.live());
    ws.createDevice(*item, at.x, at.y);
}

void MainWindow::offerRecovery() {
    auto* recovery = m_controller->recovery();
    if (!recovery || m_recoveryOffer)
        return;
    m_recoveryOffer = std::make_unique<RecoveryOffer>(*this, *m_controller, *recovery, *m_host);
    m_recoveryOffer->start();
}

void MainWindow::openPath(const QString& path) {
    m_controller->files().openProjectPath(path.toStdString());
}

void MainWindow::showFailure(const QString& message) {
    m_errorPanel->showFailure(message);
}

void MainWindow::closeWithoutAsking() {
    // Set before close(), which calls closeEvent() before it returns. The flag is not reset
    // afterwards.
    m_closing = true;
    close();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Escape arrives here only when nothing on its way (a menu, the canvas's popups, a field)
    // took it; it closes the active device window, but never from under a dialog or prompt.
    const auto& ws = m_controller->workspace();
    const bool dialogOpen =
        ws.isOpen(editor::Dialog::IpTable) || ws.isOpen(editor::Dialog::Settings) ||
        ws.isOpen(editor::Dialog::Help) || ws.isOpen(editor::Dialog::About) ||
        ws.exitPromptShown() || ws.closePromptTab().has_value() || m_makeAssignment.frame->isOpen();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !dialogOpen &&
        !QApplication::activePopupWidget()) {
        m_inspectors->closeActiveWindow();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With unsaved work the workspace refuses and shows the exit prompt.
    if (m_closing || m_controller->workspace().allowWindowClose()) {
        // Nothing unsaved is left behind, so neither is a copy of it.
        m_controller->endCleanly();
        event->accept();
        return;
    }
    // The window stays open; discarding in the exit prompt comes back here with m_closing set,
    // which skips allowWindowClose().
    event->ignore();
}

} // namespace zyp::app
