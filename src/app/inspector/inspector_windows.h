#pragma once

#include "editor/change_set.h"
#include "editor/workspace.h"

#include <QObject>
#include <QPointer>
#include <array>

class QMainWindow;

namespace zyp::app {

class InspectorPanel;
class InspectorWindow;
class WorkspaceController;

// Keeps the device windows in step with the workspace's two slots: a new window for every new
// device in a slot, none for an empty slot or a device that is gone. It places each window over
// its slot frame while docked (hidden while the panel is collapsed) or at its floating place,
// keeps slot 2 above slot 1 and both below the dialogs, menus and toasts, and makes a slot active
// when its window is pressed.
class InspectorWindows : public QObject {
    Q_OBJECT
public:
    // The windows are children of `host`; `panel` lies inside it.
    InspectorWindows(WorkspaceController& controller, editor::Scheduler& scheduler,
                     InspectorPanel& panel, QMainWindow& host);
    ~InspectorWindows() override;

    InspectorWindow* window(editor::SlotKey slot) const;
    // Escape: closes the active slot's window, drawn or not. False when that slot is empty.
    bool closeActiveWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed(editor::ChangeSet changes);
    void settingsChanged();
    void sync();
    void showStates();
    void placeAll();
    void place(editor::SlotKey slot);
    void restack();
    QRect panelRect() const;

    WorkspaceController& m_controller;
    editor::Scheduler& m_scheduler;
    InspectorPanel& m_panel;
    QMainWindow& m_host;
    std::array<QPointer<InspectorWindow>, 2> m_windows;
};

} // namespace zyp::app
