#pragma once

#include "editor/menu_rows.h"

#include <QMenuBar>
#include <string_view>

class QAction;
class QComboBox;
class QLabel;
class QMenu;

namespace zyp::app {

class CommandTable;
class WorkspaceController;

// BESTAND, BEWERKEN, BEELD, OPTIES and HELP, built from the menu rows. The command rows come from
// the command table; the
// toggles, the background list and the zoom line show the workspace's state. The menus keep
// nothing but which menu is open.
class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    MenuBar(WorkspaceController& controller, const CommandTable& commands,
            QWidget* parent = nullptr);

    // Reads the enabled states, toggles and the zoom line again.
    void refresh();

    QMenu* fileMenu() const { return m_file; }
    QMenu* editMenu() const { return m_edit; }
    QMenu* viewMenu() const { return m_view; }
    QMenu* optionsMenu() const { return m_options; }
    QMenu* helpMenu() const { return m_help; }
    QAction* action(const QString& label) const;

private:
    QMenu* addPanel(const QString& title);
    QMenu* panel(editor::Menu menu) const;
    void addRow(const editor::MenuRow& row);
    void addToggle(QMenu* menu, std::string_view label);
    void addRecentFiles(QMenu* menu, std::string_view label);
    void addBackgroundList(QMenu* menu, std::string_view label);

    WorkspaceController& m_controller;
    const CommandTable& m_commands;
    QMenu* m_file = nullptr;
    QMenu* m_edit = nullptr;
    QMenu* m_view = nullptr;
    QMenu* m_options = nullptr;
    QMenu* m_help = nullptr;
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
