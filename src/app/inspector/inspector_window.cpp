#include "inspector/inspector_window.h"

#include "host/qt_text.h"
#include "host/workspace_controller.h"
#include "inspector/draft.h"
#include "inspector/draft_holder.h"
#include "inspector/inspector_tab_strip.h"
#include "inspector/power_button.h"
#include "inspector/save_button.h"
#include "inspector/tab_factory.h"
#include "inspector/window_header.h"
#include "inspector/window_shadow.h"
#include "model/device_ports.h"
#include "model/shown_text.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"
#include "widgets/dialog_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Below this much room for the body, the tabs scroll with it.
constexpr int kLeastBodyHeight = 120;

// Text that wraps gets taller as it gets narrower, so the height for this width is preferred.
// Without one, or when the widget answers with a negative number, the size hint decides.
int heightAtWidth(const QWidget* widget, int width) {
    const int height = widget->hasHeightForWidth() ? widget->heightForWidth(width) : -1;
    return height >= 0 ? height : widget->sizeHint().height();
}

} // namespace

InspectorWindow::InspectorWindow(WorkspaceController& controller, editor::Scheduler& scheduler,
                                 editor::SlotKey slot, model::DeviceId deviceId, QWidget* host)
    : QWidget(host), m_controller(controller), m_scheduler(scheduler), m_slot(slot),
      m_deviceId(std::move(deviceId)),
      m_placeholders(inspector::ipPlaceholders(controller.settings())) {
    setObjectName(slot == editor::SlotKey::Slot1 ? QStringLiteral("inspectorWindow1")
                                                 : QStringLiteral("inspectorWindow2"));
    const auto* saved = device();
    // The device may already be gone; the window is then built with an empty draft and the tab for
    // a PC, so that construction still completes.
    const auto type = saved ? saved->type : model::DeviceType::Pc;
    m_draft = new DraftHolder(saved ? inspector::draftFrom(*saved) : inspector::Draft{}, this);
    m_remembered = inspector::initialTab(type);
    m_shown = m_remembered;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new WindowHeader(kRadius, this);
    // The filter lets this window handle drags that start on the header.
    m_header->installEventFilter(this);
    column->addWidget(m_header);

    m_tabsHolder = new QWidget(this);
    auto* tabsRow = new QVBoxLayout(m_tabsHolder);
    tabsRow->setContentsMargins(16, 12, 16, 2);
    m_tabs = new InspectorTabStrip(m_tabsHolder);
    tabsRow->addWidget(m_tabs);
    column->addWidget(m_tabsHolder);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("inspectorBody"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    applyThinScrollBars(m_scroll);
    m_column = new QWidget;
    m_columnLayout = new QVBoxLayout(m_column);
    // Each tab body keeps the body's inset itself (bodyColumn), so the column adds none.
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    m_scroll->setWidget(m_column);
    // The area paints nothing of its own (it would set the body's background): white shows.
    m_column->setAutoFillBackground(false);
    // The body follows the area's width, also in a narrow docked window where a long title
    // would otherwise push every field out of sight on the right.
    m_column->setMinimumSize(1, 1);
    // A floating window is as high as its content; the area must not ask for more.
    m_scroll->setMinimumHeight(1);
    m_column->installEventFilter(this);
    column->addWidget(m_scroll, 1);

    m_footer = new QWidget(this);
    auto* footerRow = new QHBoxLayout(m_footer);
    footerRow->setContentsMargins(16, 12, 16, 12);
    footerRow->setSpacing(8);
    footerRow->addStretch(1);
    m_footerClose = new QPushButton(QStringLiteral("Sluiten"), m_footer);
    m_footerClose->setObjectName(QStringLiteral("inspectorFooterClose"));
    m_footerClose->setCursor(Qt::PointingHandCursor);
    m_footerClose->setStyleSheet(closeButtonStyle());
    m_save = new SaveButton(scheduler, m_footer);
    footerRow->addWidget(m_footerClose);
    footerRow->addWidget(m_save);
    column->addWidget(m_footer);

    m_shadow = new WindowShadow(*this, kRadius);

    auto& ws = controller.workspace();
    // The handlers hold the workspace by reference, so it must outlive this window.
    const auto closeSlot = [this, &ws] { ws.closeSlot(m_slot); };
    connect(m_header->closeButton(), &QPushButton::clicked, this, closeSlot);
    connect(m_footerClose, &QPushButton::clicked, this, closeSlot);
    connect(m_header->pinButton(), &QPushButton::clicked, this,
            [this, &ws] { ws.dockSlot(m_slot); });
    // The power switch acts on the saved device at once; the draft stays as it is.
    connect(m_header->powerButton(), &QPushButton::clicked, this,
            [this, &ws] { ws.togglePower(m_deviceId); });
    connect(m_save, &QPushButton::clicked, this, &InspectorWindow::save);
    connect(m_tabs, &InspectorTabStrip::tabChosen, this, &InspectorWindow::chooseTab);
    // The list of tabs is worked out from the draft as well as the saved device, so an unsaved
    // edit can change which tabs are listed.
    connect(m_draft, &DraftHolder::changed, this, &InspectorWindow::showTab);

    // Fills in the header and shows the first tab body through the same path that later updates
    // take, so it must come after all widgets exist.
    networkChanged();
}

InspectorWindow::~InspectorWindow() {
    // Later: the main window may be deleting its children from a list that holds the shadow too.
    if (m_shadow) {
        // Hiding takes effect at once, while the deletion waits for the event loop.
        m_shadow->hide();
        m_shadow->deleteLater();
    }
}

WindowShadow& InspectorWindow::shadow() const {
    return *m_shadow;
}

// Looked up afresh on each use instead of being kept, because a save replaces the record and the
// device can disappear. Callers must handle null and should not hold the pointer across a change
// of the workspace.
const model::Device* InspectorWindow::device() const {
    return model::deviceById(m_controller.workspace().live(), m_deviceId);
}

InspectorContext InspectorWindow::context(const model::Device& device) const {
    auto context = liveContext(m_controller.workspace(), m_controller.settings(), &m_scheduler,
                               model::DeviceId(device.id));
    context.device = &device;
    return context;
}

void InspectorWindow::networkChanged() {
    const auto* saved = device();
    if (!saved)
        return; // the owner drops this window
    m_header->setName(qtText(model::shownText(saved->label)));
    m_header->setPowerState(saved->powerState.value_or("on"));
    showTab();
}

// Only the visible body hears of this; a hidden one catches up through refresh when it is shown.
void InspectorWindow::pingChanged() {
    if (auto* body = shownBody())
        body->pingChanged(m_controller.workspace());
}

void InspectorWindow::chooseTab(inspector::TabKey key) {
    // m_remembered is what the user chose and m_shown is what is displayed. Only a click changes
    // the choice, so when showTab has to fall back on another tab the chosen one is not forgotten.
    m_remembered = key;
    showTab();
    // The scroll area is shared by all tabs, so without this a new tab would open at the scroll
    // position of the last one. Refreshes call showTab directly and keep the position.
    m_scroll->verticalScrollBar()->setValue(0);
}

void InspectorWindow::showTab() {
    const auto* saved = device();
    if (!saved)
        return;
    const auto tabs = inspector::tabsFor(saved->type, m_draft->draft());
    const auto shown = inspector::shownTab(tabs, m_remembered);
    m_tabs->setTabs(saved->type, tabs, shown);
    const auto ctx = context(*saved);
    auto found = m_bodies.find(shown);
    if (found == m_bodies.end()) {
        auto* body = createTabBody(shown, ctx, m_placeholders, *m_draft, m_column);
        connect(body, &TabBody::helpArticleRequested, &m_controller,
                &WorkspaceController::openHelpArticle);
        body->hide();
        m_columnLayout->addWidget(body);
        found = m_bodies.emplace(shown, body).first;
    }
    if (shown != m_shown || found->second->isHidden()) {
        for (const auto& [key, body] : m_bodies)
            body->setVisible(key == shown);
        m_shown = shown;
        emit contentChanged();
    }
    found->second->refresh(ctx);
}

TabBody* InspectorWindow::shownBody() const {
    const auto found = m_bodies.find(m_shown);
    return found == m_bodies.end() ? nullptr : found->second;
}

void InspectorWindow::save() {
    const auto* saved = device();
    if (!saved)
        return;
    // Taken before the device record is replaced.
    auto device = inspector::savedDevice(*saved, m_draft->draft());
    const std::string name = device.label;
    m_controller.workspace().replaceDevice(std::move(device));
    m_controller.postToast(inspector::savedToast(name));
    m_save->showSaved();
}

void InspectorWindow::setActive(bool active) {
    m_header->setActive(active);
}

void InspectorWindow::setFloating(bool floating) {
    m_header->setFloating(floating);
}

int InspectorWindow::contentHeight(int width) const {
    // Style sheets change sizes; measure the parts as they will be drawn.
    const_cast<InspectorWindow*>(this)->ensurePolished();
    // Tabs that scroll with the body are part of its height.
    int height = m_header->sizeHint().height() +
                 (m_tabsScroll ? 0 : heightAtWidth(m_tabsHolder, width)) +
                 m_footer->sizeHint().height();
    height += heightAtWidth(m_column, std::max(0, width - m_scroll->verticalScrollBar()->width()));
    return height;
}

// Puts the window out of use without deleting it. Cutting the draft's connection keeps a late
// change from calling showTab, and clearing m_drag ends a drag that was under way.
void InspectorWindow::retire() {
    m_save->cancelConfirmation();
    m_drag = {};
    m_draft->disconnect(this);
    hide();
}

void InspectorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeTabs();
}

void InspectorWindow::placeTabs() {
    const int fixed = m_header->sizeHint().height() + m_footer->sizeHint().height() +
                      heightAtWidth(m_tabsHolder, width());
    const bool scrolls = height() - fixed < kLeastBodyHeight;
    if (scrolls == m_tabsScroll)
        return;
    m_tabsScroll = scrolls;
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (scrolls) {
        column->removeWidget(m_tabsHolder);
        m_tabsHolder->setParent(m_column);
        m_columnLayout->insertWidget(0, m_tabsHolder);
    } else {
        m_columnLayout->removeWidget(m_tabsHolder);
        m_tabsHolder->setParent(this);
        column->insertWidget(1, m_tabsHolder);
    }
    m_tabsHolder->show();
}

bool InspectorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Header events that the drag code does not take fall through to the base class, so they still
    // reach the header.
    if (watched == m_header && headerMouseEvent(event))
        return true;
    // Qt sends LayoutRequest when something in the column changes its size needs, for example a
    // row added to a tab, so the owner can measure the height again.
    if (watched == m_column && event->type() == QEvent::LayoutRequest)
        emit contentChanged();
    return QWidget::eventFilter(watched, event);
}

// Uses the parent's coordinates, the same ones as x() and y(). Positions relative to the header
// would shift while the window moves under the pointer.
QPoint InspectorWindow::hostPoint(const QPointF& globalPosition) const {
    return parentWidget()->mapFromGlobal(globalPosition.toPoint());
}

bool InspectorWindow::headerMouseEvent(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = hostPoint(mouse->globalPosition());
    const inspector::PixelPoint pointer{at.x(), at.y()};
    // Without a panel callback the rectangle is empty.
    const QRect panel = m_panelRect ? m_panelRect() : QRect();
    const inspector::PixelRect panelRect{panel.x(), panel.y(), panel.width(), panel.height()};
    auto& ws = m_controller.workspace();
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Only records where the pointer and the window were; nothing moves until a later mouse
        // move.
        m_drag = inspector::pressWindowHeader(pointer, {x(), y()});
        return true;
    }
    // A move or release without a recorded press is not part of a drag, for instance after retire
    // has cleared it.
    if (!m_drag.pressed)
        return false;
    if (type == QEvent::MouseMove) {
        // The step function returns a new drag state instead of changing the old one, so it must
        // be stored for the next move to continue from it.
        const auto step = inspector::moveWindowDrag(m_drag, pointer, panelRect);
        m_drag = step.drag;
        m_header->setDragging(m_drag.moving);
        m_shadow->setRing(m_drag.hoveringPanel);
        // The window does not move itself: the new position goes to the workspace, and only when
        // the step yields one.
        if (step.floatTo)
            ws.floatSlot(m_slot, step.floatTo->x, step.floatTo->y);
        return true;
    }
    // Releasing another button during a drag is swallowed and the drag goes on.
    if (mouse->button() != Qt::LeftButton)
        return true;
    // Decided before m_drag is cleared, since the answer depends on it. Docking comes last, so
    // whatever it triggers finds the drag finished and the ring gone.
    const bool dock = inspector::docksOnRelease(m_drag, pointer, panelRect);
    m_drag = {};
    m_header->setDragging(false);
    m_shadow->setRing(false);
    if (dock)
        ws.dockSlot(m_slot);
    return true;
}

void InspectorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kWhite);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette::kSlate200);
    // Taken from the footer's position at paint time, so the line follows when the layout moves
    // the footer.
    const int line = m_footer->y();
    painter.drawLine(0, line, width(), line);
}

} // namespace zyp::app
