#pragma once

#include "assignment/make_assignment_dialog.h"
#include "editor/change_set.h"
#include "files/project_key.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::editor {
enum class Dialog;
class HostServices;
class Scheduler;
class ToastStack;
} // namespace zyp::editor
namespace zyp::model {
class SettingsStore;
}

namespace zyp::app {

class AssignmentPanel;
class CanvasWidget;
class CommandTable;
class DeviceTrafficView;
class KeyRouter;
class AppErrorPanel;
class FloatingDialog;
class HelpDialog;
class InspectorPanel;
class InspectorWindows;
class IpTableDialog;
class MenuBar;
class QtHostServices;
class RecoveryOffer;
class ToastArea;
class UnsavedChangesPrompt;
class TabBar;
class ToolboxPanel;
class WorkspaceController;

// What the window uses from the system; tests put fakes in, the program leaves them empty and
// gets the real ones.
struct WindowServices {
    model::SettingsStore* settingsStore = nullptr;
    editor::Scheduler* scheduler = nullptr;
    editor::HostServices* host = nullptr;
    std::optional<files::KeySources> keySources;
    // Where messages go instead of a message box, for runs without anyone to click OK.
    std::function<void(std::string_view)> messageSink;
    // Where copies of unsaved work are kept; empty keeps none (pictures, tests that do not ask).
    QString recoveryFolder{};
    // Opening files and routing a large loaded network on worker threads, with the busy pointer;
    // off for pictures and tests, which want the work done when the call returns.
    bool workInBackground = false;
};

// The one window of the program: menu bar, tab bar, toolbox and canvas around the workspace.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The size of a first start.
    static constexpr int kStartWidth = 800;
    static constexpr int kStartHeight = 600;

    WorkspaceController& controller() { return *m_controller; }
    CanvasWidget& canvas() { return *m_canvas; }
    MenuBar& menus() { return *m_menus; }
    CommandTable& commands() { return *m_commands; }
    InspectorPanel& inspectorPanel() { return *m_inspectorPanel; }
    InspectorWindows& inspectors() { return *m_inspectors; }
    AssignmentPanel& assignmentPanel() { return *m_assignment; }
    const MakeAssignmentWindow& makeAssignmentWindow() const { return m_makeAssignment; }
    // The help dialog's body, built on first use; opening an article shows it once the help
    // dialog is open.
    HelpDialog& help();
    // The settings, help or About dialog when it has been built, else none: they are built the
    // first time they open.
    FloatingDialog* builtDialog(editor::Dialog dialog) const {
        const auto it = m_builtFrames.find(dialog);
        return it == m_builtFrames.end() ? nullptr : it->second;
    }
    // Opens the help dialog on the article with this slug (the first article when empty).
    void openHelpArticle(const QString& slug);

    // Offers the unsaved work that programs which stopped left behind; nothing without a
    // recovery folder.
    void offerRecovery();
    RecoveryOffer* recoveryOffer() const { return m_recoveryOffer.get(); }

    // Opens a project file given on the command line.
    void openPath(const QString& path);
    // Closes without asking again, after the exit prompt was answered.
    void closeWithoutAsking();
    // The application guard's panel over the whole window.
    void showFailure(const QString& message);

signals:
    // "App herladen": the program replaces this window by a fresh one.
    void reloadRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changed(editor::ChangeSet changes);
    void placeClickedItem(const QString& itemKey);
    void buildCommands();
    void buildOverlays();
    FloatingDialog* builtFrame(editor::Dialog dialog);
    void showDialogs();
    void showDeviceTraffic();
    void answerPrompt(int answer);

    std::unique_ptr<model::SettingsStore> m_ownSettingsStore;
    std::unique_ptr<editor::Scheduler> m_ownScheduler;
    std::unique_ptr<QtHostServices> m_ownHost;
    editor::HostServices* m_host = nullptr;
    std::unique_ptr<WorkspaceController> m_controller;
    std::unique_ptr<RecoveryOffer> m_recoveryOffer; // uses the controller's recovery folder
    std::unique_ptr<CommandTable> m_commands;
    MenuBar* m_menus = nullptr;
    TabBar* m_tabBar = nullptr;
    ToolboxPanel* m_toolbox = nullptr;
    AssignmentPanel* m_assignment = nullptr;
    MakeAssignmentWindow m_makeAssignment;
    CanvasWidget* m_canvas = nullptr;
    InspectorPanel* m_inspectorPanel = nullptr;
    InspectorWindows* m_inspectors = nullptr;
    KeyRouter* m_keys = nullptr;
    std::unique_ptr<editor::ToastStack> m_toasts;
    ToastArea* m_toastArea = nullptr;
    UnsavedChangesPrompt* m_prompt = nullptr;
    FloatingDialog* m_ipTableFrame = nullptr;
    IpTableDialog* m_ipTable = nullptr;
    editor::Scheduler* m_scheduler = nullptr;
    std::map<editor::Dialog, FloatingDialog*> m_builtFrames; // settings, help, About
    FloatingDialog* m_trafficFrame = nullptr;
    DeviceTrafficView* m_traffic = nullptr;
    std::optional<std::string> m_trafficDeviceId; // whose traffic the open list shows
    HelpDialog* m_help = nullptr;
    AppErrorPanel* m_errorPanel = nullptr;
    bool m_closing = false;
};

} // namespace zyp::app
