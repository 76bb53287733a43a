#include "inspector/inspector_windows.h"

#include "host/qt_text.h"
#include "host/workspace_controller.h"
#include "inspector/inspector_panel.h"
#include "inspector/inspector_window.h"
#include "inspector/slot_frame.h"
#include "inspector/window_placement.h"
#include "inspector/window_shadow.h"
#include "model/device_ports.h"
#include "model/shown_text.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>

namespace zyp::app {

namespace {

using editor::SlotKey;

constexpr SlotKey kSlots[] = {SlotKey::Slot1, SlotKey::Slot2};

std::size_t indexOf(SlotKey slot) {
    return slot == SlotKey::Slot1 ? 0 : 1;
}

// The widget's rectangle in the ancestor's coordinates. QWidget::mapTo() requires that the
// ancestor really is a parent, direct or not, of the widget.
QRect within(const QWidget& widget, const QWidget& ancestor) {
    return QRect(widget.mapTo(&ancestor, QPoint(0, 0)), widget.size());
}

} // namespace

InspectorWindows::InspectorWindows(WorkspaceController& controller, editor::Scheduler& scheduler,
                                   InspectorPanel& panel, QMainWindow& host)
    : QObject(&host), m_controller(controller), m_scheduler(scheduler), m_panel(panel),
      m_host(host) {
    // Must come before sync() below, because place() asks the panel whether it is expanded to
    // decide if a docked window is shown.
    m_panel.setExpanded(controller.settings().inspectorPanelVisible(), false);
    connect(&controller, &WorkspaceController::changed, this, &InspectorWindows::changed);
    connect(&controller, &WorkspaceController::settingsChanged, this,
            &InspectorWindows::settingsChanged);
    connect(&m_panel, &InspectorPanel::framesMoved, this, &InspectorWindows::placeAll);
    // Only the setting is flipped here. settingsChanged() compares it with the panel and does the
    // actual expanding or collapsing.
    connect(&m_panel, &InspectorPanel::toggleRequested, this, [this] {
        m_controller.updateSettings(
            {{"inspectorPanelVisible", !m_controller.settings().inspectorPanelVisible()}});
    });
    connect(&m_panel, &InspectorPanel::framePressed, this,
            [this](SlotKey slot) { m_controller.workspace().activateSlot(slot); });
    host.installEventFilter(this);
    // Any press inside a window makes its slot active, also on a field or a button.
    qApp->installEventFilter(this);
    sync();
}

InspectorWindows::~InspectorWindows() {
    qApp->removeEventFilter(this);
}

InspectorWindow* InspectorWindows::window(SlotKey slot) const {
    return m_windows[indexOf(slot)];
}

// Only the slot is closed here. The window goes when sync() finds that slot without a device.
bool InspectorWindows::closeActiveWindow() {
    auto& ws = m_controller.workspace();
    const auto slot = ws.activeSlot();
    if (!window(slot))
        return false;
    ws.closeSlot(slot);
    return true;
}

void InspectorWindows::changed(editor::ChangeSet changes) {
    using editor::Change;
    // sync() runs before the refresh below, so windows whose device has gone are already dropped
    // from m_windows and networkChanged() reaches only those with a live device.
    if (changes.hasAny(Change::Dialogs | Change::Network | Change::Tabs))
        sync();
    const bool network = changes.hasAny(Change::Network | Change::Settings);
    // A ping line alone touches only the console that shows it: at 650 ms a line, refreshing
    // every field and shortcut of a large network would be wasted work.
    if (network || changes.has(Change::Ping)) {
        // When network and ping changed together, each window gets networkChanged() only.
        for (const auto& window : m_windows) {
            if (window && network)
                window->networkChanged();
            else if (window)
                window->pingChanged();
        }
    }
}

void InspectorWindows::settingsChanged() {
    const bool expanded = m_controller.settings().inspectorPanelVisible();
    // Windows are placed again only when the panel really switched, since that hides or shows the
    // docked ones. The refresh below runs for every settings change.
    if (expanded != m_panel.isExpanded()) {
        m_panel.setExpanded(expanded, true);
        placeAll();
    }
    for (const auto& window : m_windows) {
        if (window)
            window->networkChanged();
    }
}

void InspectorWindows::sync() {
    const auto& ws = m_controller.workspace();
    bool created = false;
    for (const auto slot : kSlots) {
        const auto& record = ws.slot(slot);
        // Null both for an empty slot and for an id that is no longer in the live network, so the
        // two cases are handled alike below.
        const auto* device =
            record.deviceId ? model::deviceById(ws.live(), *record.deviceId) : nullptr;
        auto& window = m_windows[indexOf(slot)];
        // A window belongs to one device for life. If slot 1 goes from device A to device B, the
        // old window is retired here and the next block makes a new one in the same pass; with the
        // same id the window stays, and its draft with it.
        if (window && (!device || window->deviceId() != device->id)) {
            // A button of this window may be emitting the click that closed it.
            window->retire();
            window->deleteLater();
            // Cleared by hand because deleteLater() leaves the object alive for now: the QPointer
            // would still be set and the block below would make no new window.
            window = nullptr;
        }
        if (device && !window) {
            window = new InspectorWindow(m_controller, m_scheduler, slot,
                                         model::DeviceId(device->id), &m_host);
            window->setPanelRect([this] { return panelRect(); });
            // The wanted height counts only for a floating window; for a docked one place() just
            // sets the frame's rectangle again.
            connect(window, &InspectorWindow::contentChanged, this, [this, slot] { place(slot); });
            created = true;
        }
    }
    // A new child widget starts on top of its siblings, so it would cover an open dialog until it
    // is restacked. Retiring a window leaves the order of the others intact.
    if (created)
        restack();
    showStates();
    placeAll();
}

void InspectorWindows::showStates() {
    const auto& ws = m_controller.workspace();
    bool holdsDevice = false;
    bool docked[2] = {false, false};
    for (const auto slot : kSlots) {
        auto& frame = m_panel.frame(slot);
        const bool active = ws.activeSlot() == slot;
        frame.setActive(active);
        auto* window = m_windows[indexOf(slot)].data();
        if (!window) {
            frame.showEmpty();
            continue;
        }
        holdsDevice = true;
        const bool inPanel = ws.slot(slot).docked;
        docked[indexOf(slot)] = inPanel;
        window->setActive(active);
        window->setFloating(!inPanel);
        if (inPanel) {
            frame.showDocked();
        } else if (const auto* device = model::deviceById(ws.live(), window->deviceId())) {
            frame.showFloating(qtText(model::shownText(device->label)));
        }
    }
    m_panel.setDeviceDot(holdsDevice);
    m_panel.setDockedSlots(docked[0], docked[1]);
}

void InspectorWindows::placeAll() {
    for (const auto slot : kSlots)
        place(slot);
}

void InspectorWindows::place(SlotKey slot) {
    auto* window = m_windows[indexOf(slot)].data();
    if (!window)
        return;
    const auto& ws = m_controller.workspace();
    const auto& record = ws.slot(slot);
    if (record.docked) {
        // Collapsed, the slot has no place: its window is not drawn but stays.
        if (!m_panel.isExpanded()) {
            window->hide();
            return;
        }
        const auto& frame = m_panel.frame(slot);
        window->setGeometry(within(*frame.body(), m_host));
        window->shadow().setClip(within(frame, m_host));
        window->show();
        return;
    }
    const auto* device = model::deviceById(ws.live(), window->deviceId());
    if (!device)
        return;
    const inspector::PixelPoint at{static_cast<int>(std::lround(record.floatX)),
                                   static_cast<int>(std::lround(record.floatY))};
    const inspector::PixelSize host{m_host.width(), m_host.height()};
    // Below the menu bar: a header under it could not be grabbed.
    const int top = m_host.centralWidget() ? m_host.centralWidget()->y() : 0;
    const int width = inspector::floatingRect(device->type, at, 0, host, top).width;
    const auto rect =
        inspector::floatingRect(device->type, at, window->contentHeight(width), host, top);
    window->setGeometry(rect.x, rect.y, rect.width, rect.height);
    window->shadow().setClip(std::nullopt);
    window->show();
}

void InspectorWindows::restack() {
    // The lowest of the host's overlays (dialogs, prompts, the toasts): the windows go beneath it.
    QWidget* lowest = nullptr;
    // QWidget keeps its children in stacking order, lowest first, so the first one that passes the
    // filter is the lowest overlay. Our own windows and shadows must be skipped, or a window could
    // be chosen as its own reference.
    for (QObject* child : m_host.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || widget == m_host.centralWidget() ||
            widget == m_host.menuWidget() || qobject_cast<InspectorWindow*>(widget) ||
            qobject_cast<WindowShadow*>(widget))
            continue;
        lowest = widget;
        break;
    }
    for (const auto& window : m_windows) {
        if (!window)
            continue;
        // Each call puts the widget directly under the overlay, above what was put there before.
        // From the bottom up this gives shadow 1, window 1, shadow 2, window 2, overlay; raise()
        // builds the same order at the top.
        if (lowest) {
            window->shadow().stackUnder(lowest);
            window->stackUnder(lowest);
        } else {
            window->shadow().raise();
            window->raise();
        }
    }
}

QRect InspectorWindows::panelRect() const {
    return within(m_panel, m_host);
}

bool InspectorWindows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_host && event->type() == QEvent::Resize) {
        // Docked windows follow their frames and floating ones are computed from the host's size,
        // so both kinds need placing again.
        placeAll();
    } else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        for (const auto slot : kSlots) {
            auto* window = m_windows[indexOf(slot)].data();
            // isAncestorOf() is false for the widget itself, hence the separate comparison. The
            // press is not consumed, so the field or button under it still gets it.
            if (window && (window == widget || window->isAncestorOf(widget)) &&
                m_controller.workspace().activeSlot() != slot) {
                m_controller.workspace().activateSlot(slot);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zyp::app
