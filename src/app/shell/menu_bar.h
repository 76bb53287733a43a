#pragma once

#include <QMenuBar>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;

namespace zyp::app {

class WorkspaceController;

// What the menus do beyond the workspace's own operations: things the window owns.
struct WindowCommands {
    std::function<void()> openFile;
    std::function<void()> saveTab;
    std::function<void()> saveWorkspace;
    std::function<void()> exportJson;
    std::function<void()> requestExit;
    std::function<void()> zoomIn;
    std::function<void()> zoomOut;
    std::function<void()> resetView;
    std::function<void()> openSettings;
    std::function<void()> openHelp;
    std::function<void()> openAbout;
};

// "⌘" on Apple systems, "Ctrl" elsewhere.
QString modifierLabel();

// BESTAND, BEWERKEN, BEELD, OPTIES and HELP. The menus show the workspace's state and reach its
// operations; they keep nothing but which menu is open.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    MenuBar(WorkspaceController& controller, WindowCommands commands, QWidget* parent = nullptr);

    // Reads the enabled states, toggles and the zoom line again.
    void refresh();

    QMenu* fileMenu() const { return m_file; }
    QMenu* editMenu() const { return m_edit; }
    QMenu* viewMenu() const { return m_view; }
    QMenu* optionsMenu() const { return m_options; }
    QMenu* helpMenu() const { return m_help; }
    QAction* action(const QString& label) const;

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildOptionsMenu();
    void buildHelpMenu();

    WorkspaceController& m_controller;
    WindowCommands m_commands;
    QMenu* m_file = nullptr;
    QMenu* m_edit = nullptr;
    QMenu* m_view = nullptr;
    QMenu* m_options = nullptr;
    QMenu* m_help = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_grid = nullptr;
    QAction* m_snapping = nullptr;
    QAction* m_inspectorPanel = nullptr;
    QAction* m_deviceInfo = nullptr;
    QAction* m_advancedRoles = nullptr;
    QAction* m_routerWebGui = nullptr;
    QComboBox* m_background = nullptr;
    QLabel* m_zoomLine = nullptr;
};

} // namespace zyp::app
