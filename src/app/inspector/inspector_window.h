#pragma once

#include "editor/workspace.h"
#include "inspector/field_checks.h"
#include "inspector/tab_set.h"
#include "inspector/window_placement.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace zyp::app {

class DraftHolder;
class InspectorTabStrip;
class SaveButton;
class TabBody;
class WindowHeader;
class WindowShadow;
class WorkspaceController;
struct InspectorContext;

// The settings window of one device in one slot, with a draft of its own: header, tab strip,
// the shown tab's body (made when the tab is first shown and kept while the window lives) and
// the footer with "Sluiten" and " Opslaan". Only Save, the power button, the pin, the close
// buttons and a drag reach the workspace. Where the window lies is decided by its owner.
class InspectorWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 14;

    // `host` is the main window; the device must exist in the live network.
    InspectorWindow(WorkspaceController& controller, editor::Scheduler& scheduler,
                    editor::SlotKey slot, model::DeviceId deviceId, QWidget* host);
    ~InspectorWindow() override;

    editor::SlotKey slot() const { return m_slot; }
    const model::DeviceId& deviceId() const { return m_deviceId; }

    // The saved network changed: the header, the tab list and the shown body follow it.
    void networkChanged();
    // Only the ping session changed: the shown tab updates what shows it.
    void pingChanged();
    // Shows that tab and remembers it as chosen, as a click on it does.
    void chooseTab(inspector::TabKey key);
    void setActive(bool active);
    void setFloating(bool floating);
    // The Inspector panel's rectangle in the host's coordinates, read during a drag.
    void setPanelRect(std::function<QRect()> panelRect) { m_panelRect = std::move(panelRect); }
    // The height the window wants at `width`: header, tabs, the whole body and the footer.
    int contentHeight(int width) const;
    // Ends the window's timers and hides it; its owner deletes it later.
    void retire();

    WindowShadow& shadow() const;
    WindowHeader& header() const { return *m_header; }
    InspectorTabStrip& tabStrip() const { return *m_tabs; }
    SaveButton& saveButton() const { return *m_save; }
    QPushButton& footerCloseButton() const { return *m_footerClose; }
    QScrollArea& scrollArea() const { return *m_scroll; }
    DraftHolder& draft() const { return *m_draft; }
    inspector::TabKey shownTab() const { return m_shown; }
    TabBody* shownBody() const;
    const inspector::WindowDrag& drag() const { return m_drag; }
    // Whether the tabs scroll with the body: a window too low for both keeps its body readable
    // and every tab in reach, instead of cutting off the lower rows of tabs.
    bool tabsScrollWithBody() const { return m_tabsScroll; }

signals:
    // The wanted height may have changed (another tab, rows added).
    void contentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tabs above the body, or at the top of the scrolling body when the window is too low.
    void placeTabs();
    const model::Device* device() const;
    InspectorContext context(const model::Device& device) const;
    // Shows the tab the remembered one leads to and refreshes its body.
    void showTab();
    void save();
    bool headerMouseEvent(QEvent* event);
    QPoint hostPoint(const QPointF& globalPosition) const;

    WorkspaceController& m_controller;
    editor::Scheduler& m_scheduler;
    editor::SlotKey m_slot;
    model::DeviceId m_deviceId;
    inspector::IpPlaceholders m_placeholders;
    DraftHolder* m_draft;
    WindowHeader* m_header;
    QWidget* m_tabsHolder;
    bool m_tabsScroll = false;
    InspectorTabStrip* m_tabs;
    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    QWidget* m_footer;
    QPushButton* m_footerClose;
    SaveButton* m_save;
    QPointer<WindowShadow> m_shadow;
    std::map<inspector::TabKey, TabBody*> m_bodies;
    inspector::TabKey m_remembered;
    inspector::TabKey m_shown;
    inspector::WindowDrag m_drag;
    std::function<QRect()> m_panelRect;
};

} // namespace zyp::app
