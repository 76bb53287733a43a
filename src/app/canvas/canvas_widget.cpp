#include "canvas/canvas_widget.h"

#include "canvas/scene_painter.h"
#include "editor/cable_info.h"
#include "editor/cable_routing.h"
#include "editor/device_geometry.h"
#include "editor/toolbox_drop.h"
#include "host/qt_text.h"
#include "host/workspace_controller.h"
#include "icons/line_icons.h"
#include "model/device_ports.h"
#include "scene/canvas_scene.h"
#include "scene/hit_test.h"
#include "scene/traffic_dots.h"
#include "shell/command_table.h"
#include "shell/menu_panel.h"
#include "style/palette.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace zyp::app {

namespace {

// The switch has no default label, so a compiler that checks enum switches can point out a cursor
// added later. A row's edge moves up and down, hence the vertical arrows for RowResize.
Qt::CursorShape qtCursor(scene::Cursor cursor) {
    switch (cursor) {
    case scene::Cursor::Pointer:
        return Qt::PointingHandCursor;
    case scene::Cursor::OpenHand:
        return Qt::OpenHandCursor;
    case scene::Cursor::ClosedHand:
        return Qt::ClosedHandCursor;
    case scene::Cursor::Crosshair:
        return Qt::CrossCursor;
    case scene::Cursor::RowResize:
        return Qt::SizeVerCursor;
    case scene::Cursor::ColResize:
        return Qt::SizeHorCursor;
    case scene::Cursor::Default:
        break;
    }
    return Qt::ArrowCursor;
}

// Straight-line distance, in whatever unit the points have. The mouse handlers pass widget pixels,
// so the result does not depend on the zoom.
double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// nullopt means the key does not pan; keyPressEvent then hands it to QWidget.
std::optional<editor::PanKey> panKeyOf(int key) {
    switch (key) {
    case Qt::Key_Up:
        return editor::PanKey::ArrowUp;
    case Qt::Key_Down:
        return editor::PanKey::ArrowDown;
    case Qt::Key_Left:
        return editor::PanKey::ArrowLeft;
    case Qt::Key_Right:
        return editor::PanKey::ArrowRight;
    case Qt::Key_W:
        return editor::PanKey::W;
    case Qt::Key_A:
        return editor::PanKey::A;
    case Qt::Key_S:
        return editor::PanKey::S;
    case Qt::Key_D:
        return editor::PanKey::D;
    default:
        return std::nullopt;
    }
}

// The same 190 pixels as min-width in kPopupStyle below; change the two together.
constexpr int kContextMenuMinimumWidth = 190;

// openContextMenu fills the places by position: %1 background, %2 border and separator, %3 text,
// %4 selected row, %5 text of a disabled row.
const char* const kPopupStyle =
    "QMenu { background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px; "
    "min-width: 190px; }"
    "QMenu::item { padding: 6px 16px 6px 8px; font-size: 13px; font-weight: 600; color: %3; "
    "border-radius: 6px; }"
    "QMenu::item:selected { background: %4; }"
    "QMenu::item:disabled { color: %5; }"
    "QMenu::separator { height: 1px; background: %2; margin: 4px 0px; }";

} // namespace

CanvasWidget::CanvasWidget(WorkspaceController& controller, QWidget* parent)
    : QWidget(parent), m_controller(controller) {
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_keyTimer.setInterval(16);
    connect(&m_keyTimer, &QTimer::timeout, this, &CanvasWidget::keyFrame);
    m_frameTimer.setInterval(kFrameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, &CanvasWidget::animationFrame);
    QElapsedTimer clock;
    clock.start();
    m_animationClock = [clock] { return clock.elapsed(); };
    connect(&controller, &WorkspaceController::changed, this, &CanvasWidget::changed);
    connect(&controller, &WorkspaceController::settingsChanged, this,
            [this] { changed(editor::ChangeSet::all()); });
}

editor::WorldRect CanvasWidget::visibleRect() const {
    return editor::visibleWorldRect(m_controller.workspace().view(), width(), height());
}

editor::Position CanvasWidget::toWorld(QPointF point) const {
    return editor::screenToWorld(m_controller.workspace().view(), {point.x(), point.y()});
}

scene::Scene CanvasWidget::buildScene() const {
    return buildSceneAt(m_animationClock());
}

scene::Scene CanvasWidget::buildSceneAt(qint64 now) const {
    const auto& ws = m_controller.workspace();
    std::optional<scene::DrawingCable> drawing;
    std::optional<scene::MarqueeRect> marquee;
    std::optional<std::string> draggedDevice;
    std::optional<scene::DraggedSegment> draggedSegment;
    if (const auto* g = std::get_if<DrawingGesture>(&m_gesture))
        drawing = g->cable;
    if (const auto* g = std::get_if<MarqueeGesture>(&m_gesture))
        marquee = scene::MarqueeRect{g->marquee.start(), g->marquee.current()};
    if (const auto* g = std::get_if<DeviceGesture>(&m_gesture); g && g->drag.live())
        draggedDevice = g->deviceId.str();
    if (const auto* g = std::get_if<SegmentGesture>(&m_gesture))
        draggedSegment = g->segment;
    const scene::SceneInput input{ws.live(),
                                  ws.derived(),
                                  m_controller.settings(),
                                  ws.selection(),
                                  ws.view(),
                                  static_cast<double>(width()),
                                  static_cast<double>(height()),
                                  ws.showDeviceInfo(),
                                  drawing,
                                  marquee,
                                  draggedDevice,
                                  draggedSegment,
                                  ws.pingSession() ? &*ws.pingSession() : nullptr,
                                  static_cast<double>(now),
                                  m_measure,
                                  ws.diagnosedDeviceId(),
                                  stepDot(now)};
    return scene::buildCanvasScene(input);
}

void CanvasWidget::changed(editor::ChangeSet changes) {
    using editor::Change;
    const auto& ws = m_controller.workspace();
    // A failure to draw clears itself once the network changed under it.
    if (m_guard && m_guard->isVisible() && ws.networkGeneration() != m_guardedGeneration)
        m_guard->hide();
    // A gesture the workspace ended under us (a tab switch, a load) stops here too.
    if (!ws.dragRunning() && (std::holds_alternative<DeviceGesture>(m_gesture) ||
                              std::holds_alternative<SegmentGesture>(m_gesture)))
        m_gesture = std::monostate{};
    // A new step starts its dot at the sender.
    const bool stepped = ws.packets().moves() != m_stepMoves;
    if (stepped) {
        m_stepMoves = ws.packets().moves();
        m_stepStartedMs = m_animationClock();
    }
    // A renamed tab, an opened dialog or a device window shows nothing on the canvas.
    if (!changes.hasAny(Change::Network | Change::Geometry | Change::Routes | Change::Selection |
                        Change::View | Change::Ping | Change::Settings))
        return;
    // A step of "Pakketten" alone moves only its dot: the rest of the scene stays.
    const auto look = pingLook();
    const bool samePing = look == m_pingLook;
    m_pingLook = look;
    if (changes == editor::ChangeSet(Change::Ping) && samePing && !m_sceneStale) {
        if (stepped)
            moveDots(m_animationClock());
        return;
    }
    refreshCableInfo();
    // A ping that changed brings its dots as its session plays out: its scene is built when
    // painted.
    redrawScene(samePing);
}

CanvasWidget::PingLook CanvasWidget::pingLook() const {
    const auto& ws = m_controller.workspace();
    PingLook look;
    if (const auto& session = ws.pingSession())
        look = {session->id, session->log.size(), session->status == editor::PingSession::Done,
                std::nullopt};
    look.ringed = ws.diagnosedDeviceId();
    return look;
}

// Text widths go into the scene, so another measure needs a rebuild, not just a repaint.
void CanvasWidget::setTextMeasure(scene::TextMeasure measure) {
    m_measure = std::move(measure);
    redrawScene();
}

void CanvasWidget::redrawScene(bool now) {
    // With the pictures in place, the scene is built now and they are brought up to date where it
    // changed, so that only that part of the canvas is painted again: a pointer move of a drag
    // changes one device and a few cables.
    const auto& view = m_controller.workspace().view();
    const qreal ratio = devicePixelRatioF();
    if (now && !m_sceneStale && isVisible() && m_staticLayer.fits(size(), ratio, view)) {
        try {
            // The dots are placed for now: a ping that just began shows its dots at once.
            const qint64 at = m_animationClock();
            auto next = buildSceneAt(at);
            const QRegion dirty = m_staticLayer.update(m_scene, next, view, size(), ratio);
            m_scene = std::move(next);
            m_dotsTimeMs = at;
            update(dirty);
            return;
        } catch (const std::exception&) {
            // The paint event builds the scene again and shows the failure.
            m_staticLayer.clear();
        }
    }
    m_sceneStale = true;
    update();
}

void CanvasWidget::setAnimationClock(std::function<qint64()> elapsedMs) {
    m_animationClock = std::move(elapsedMs);
}

std::optional<scene::StepDot> CanvasWidget::stepDot(qint64 now) const {
    const auto& replay = m_controller.workspace().packets();
    const auto* event = replay.pickedEvent();
    if (!event)
        return std::nullopt;
    const double travel = editor::dotTravelMs(replay.speed());
    return scene::StepDot{event, static_cast<double>(now - m_stepStartedMs) / travel};
}

void CanvasWidget::animationFrame() {
    // A scene built anew on the next paint brings its own dots; a clock that stood still leaves
    // them where they are.
    const qint64 now = m_animationClock();
    if (m_sceneStale || now == m_dotsTimeMs)
        return;
    moveDots(now);
}

scene::DotSources CanvasWidget::dotSources(qint64 now) const {
    const auto& ws = m_controller.workspace();
    const auto* ping = ws.pingSession() ? &*ws.pingSession() : nullptr;
    return {ws.live(), ws.derived(), m_controller.settings(), ping, stepDot(now)};
}

void CanvasWidget::moveDots(qint64 now) {
    m_dotsTimeMs = now;
    const auto& view = m_controller.workspace().view();
    // The paths were measured with the scene; a frame only places the dots on them.
    auto dots = scene::dotsAt(m_dotPlan, static_cast<double>(now));
    if (const auto step = scene::stepDotOf(dotSources(now)))
        dots.push_back(*step);
    const auto before = dotRects(m_scene, view);
    scene::setDots(m_scene, dots);
    update(movedDotsRegion(before, dotRects(m_scene, view), rect()));
    if (m_scene.animating && !m_frameTimer.isActive())
        m_frameTimer.start();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const auto& view = m_controller.workspace().view();
    try {
        const qreal ratio = devicePixelRatioF();
        if (m_sceneStale || !m_staticLayer.fits(size(), ratio, view)) {
            m_dotsTimeMs = m_animationClock();
            m_scene = buildScene();
            m_dotPlan = scene::planDots(dotSources(m_dotsTimeMs));
            m_staticLayer.rebuild(m_scene, view, size(), ratio);
            m_sceneStale = false;
        }
        m_staticLayer.paint(painter, m_scene, event->region());
    } catch (const std::exception& e) {
        m_staticLayer.clear();
        m_frameTimer.stop();
        painter.fillRect(rect(), palette::kSlate50);
        showGuard(QString::fromUtf8(e.what()));
        return;
    }
    if (m_scene.animating && !m_frameTimer.isActive())
        m_frameTimer.start();
    else if (!m_scene.animating && m_frameTimer.isActive())
        m_frameTimer.stop();
}

// Lays an error panel over the whole canvas. The panel is built on the first failure and reused
// after that; only its message, size and visibility change.
void CanvasWidget::showGuard(const QString& error) {
    qWarning("Renderfout opgevangen (canvas): %s (CanvasWidget::paintEvent)", qPrintable(error));
    // changed() compares this number with the current one and hides the panel once the network
    // differs from the one that failed.
    m_guardedGeneration = m_controller.workspace().networkGeneration();
    if (!m_guard) {
        m_guard = new QWidget(this);
        m_guard->setObjectName(QStringLiteral("canvasGuard"));
        m_guard->setAutoFillBackground(true);
        m_guard->setStyleSheet(palette::sheet(QStringLiteral("background: %1;"),
                                              palette::withAlpha(palette::kSlate50, 240)));
        auto* layout = new QVBoxLayout(m_guard);
        layout->setAlignment(Qt::AlignCenter);
        auto* icon = new QLabel;
        icon->setPixmap(
            linePixmap("triangle-exclamation-point", 22, palette::kAmber500, devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        auto* title = new QLabel(QStringLiteral("Het werkvlak kon niet worden weergegeven"));
        title->setAlignment(Qt::AlignCenter);
        m_guardMessage = new QLabel;
        m_guardMessage->setWordWrap(true);
        m_guardMessage->setMaximumWidth(520);
        m_guardMessage->setAlignment(Qt::AlignCenter);
        m_guardMessage->setStyleSheet(
            palette::sheet(QStringLiteral("font-family: monospace; font-size: 12px; color: %1;"),
                           palette::kRed700));
        auto* reassure = new QLabel(QStringLiteral(
            "Je netwerk is niet verloren — je kunt het via BESTAND gewoon opslaan."));
        reassure->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate600));
        reassure->setAlignment(Qt::AlignCenter);
        auto* retry = new QPushButton(lineIcon("rotate-ccw", palette::kSlate700),
                                      QStringLiteral(" Opnieuw proberen"));
        // Marks the scene stale, so the next paint builds it anew; if that throws too, paintEvent
        // brings the panel back.
        connect(retry, &QPushButton::clicked, this, [this] {
            m_guard->hide();
            redrawScene();
        });
        for (QWidget* w : {static_cast<QWidget*>(icon), static_cast<QWidget*>(title),
                           static_cast<QWidget*>(m_guardMessage), static_cast<QWidget*>(reassure)})
            layout->addWidget(w, 0, Qt::AlignHCenter);
        layout->addWidget(retry, 0, Qt::AlignHCenter);
    }
    m_guardMessage->setText(error);
    m_guard->setGeometry(rect());
    m_guard->show();
    m_guard->raise();
}

// The panel is not in a layout, so its size has to follow the canvas by hand.
void CanvasWidget::resizeEvent(QResizeEvent*) {
    if (m_guard)
        m_guard->setGeometry(rect());
}

// Every change of view made in this widget goes through here. It does not repaint; the redraw
// relies on the workspace reporting Change::View to changed().
void CanvasWidget::setView(const editor::CanvasView& view) {
    m_controller.workspace().setView(view);
}

void CanvasWidget::zoomIn() {
    setView(editor::zoomIn(m_controller.workspace().view(), width(), height()));
}

void CanvasWidget::zoomOut() {
    setView(editor::zoomOut(m_controller.workspace().view(), width(), height()));
}

void CanvasWidget::resetView() {
    setView(editor::resetView());
}

// While a pan is running the cursor is left alone, so it stays a closed hand; updateHover picks
// the right one on release.
void CanvasWidget::setSpaceHeld(bool held) {
    if (m_spaceHeld == held)
        return;
    m_spaceHeld = held;
    if (!std::holds_alternative<Pan>(m_gesture))
        setCursor(held ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// Returns whether anything was open, so that Escape is used up only when it closed something. The
// cable info is closed through the workspace, which owns that state; refreshCableInfo hides the
// panel.
bool CanvasWidget::closePopups() {
    bool closed = false;
    if (m_contextMenu && m_contextMenu->isVisible()) {
        m_contextMenu->close();
        closed = true;
    }
    if (m_controller.workspace().cableInfo()) {
        m_controller.workspace().showCableInfo(std::nullopt);
        closed = true;
    }
    return closed;
}

// While space is held nothing can be hit, so hovering and dropping a cable end find no target.
// openContextMenu calls hitTest itself and skips this rule.
std::optional<scene::HitRegion> CanvasWidget::regionAt(QPointF point) const {
    if (m_spaceHeld)
        return std::nullopt;
    return scene::hitTest(m_scene, toWorld(point), {point.x(), point.y()});
}

// Decides by button and by what lies under the pointer which gesture starts. Buttons drawn on the
// canvas act at once, on the press, and leave no gesture behind.
void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    closePopups();
    const QPointF point = event->position();
    // mouseMoveEvent measures the distance moved from this point, so it is set before any gesture
    // starts.
    m_pressPoint = point;
    auto& ws = m_controller.workspace();
    const bool panButton = event->button() == Qt::MiddleButton ||
                           event->button() == Qt::RightButton ||
                           (event->button() == Qt::LeftButton && m_spaceHeld);
    // Tested before the hit test, so a pan can start on top of a device. A right press begins as a
    // pan too; the release turns it into the context menu if the pointer did not move.
    if (panButton) {
        m_gesture = Pan{editor::beginMousePan(ws.view(), {point.x(), point.y()}), event->button()};
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const auto world = toWorld(point);
    const auto hit = regionAt(point);
    // Empty canvas starts a selection rectangle; the Shift state is fixed at the press.
    if (!hit) {
        m_gesture = MarqueeGesture{editor::Marquee::press(ws, world, shift)};
        redrawScene();
        return;
    }
    switch (hit->kind) {
    case scene::HitKind::IpTableButton:
        emit ipTableRequested();
        return;
    case scene::HitKind::ZoomIndicator:
        resetView();
        return;
    // Takes the click without acting, so no selection rectangle starts underneath the panel.
    case scene::HitKind::ConflictPanel:
        return;
    case scene::HitKind::DeleteButton:
        ws.deleteDevices({hit->deviceId});
        return;
    case scene::HitKind::DeleteCableButton:
        ws.deleteCables({hit->cableId});
        return;
    case scene::HitKind::ResetRouteButton:
        ws.setCableWaypoints(hit->cableId, std::nullopt);
        return;
    case scene::HitKind::Port: {
        const auto* device = model::deviceById(ws.live(), hit->deviceId);
        if (!device)
            return;
        const auto at = editor::portPosition(*device, hit->port);
        const bool top = editor::portSide(*device, hit->port) == editor::PortSide::Top;
        // Two halves of one gesture: the editor's CableDrawing decides what a release does, and
        // the DrawingCable is what the scene shows. Both start at the port, with the pointer as
        // the loose end.
        m_gesture = DrawingGesture{editor::CableDrawing({hit->deviceId, hit->port}, at, top),
                                   scene::DrawingCable{hit->deviceId.str(), hit->port, at, world}};
        std::get<DrawingGesture>(m_gesture).drawing.move(world);
        redrawScene();
        return;
    }
    case scene::HitKind::SegmentHandle:
    case scene::HitKind::SegmentStrip: {
        const auto& routes = ws.derived().routes;
        const auto route = routes.find(hit->cableId);
        // The scene may be older than the routes, so the cable that was hit may no longer have
        // one.
        if (route == routes.end())
            return;
        m_gesture = SegmentGesture{editor::SegmentDrag::press(ws, hit->cableId, hit->segment,
                                                              hit->horizontal,
                                                              route->second.anchors, shift),
                                   {hit->cableId.str(), hit->segment}};
        return;
    }
    default:
        break;
    }
    if (scene::actsAsDevice(hit->kind)) {
        // Shift toggles the device in the selection and starts no drag.
        if (shift) {
            ws.toggleDeviceSelected(hit->deviceId);
            return;
        }
        m_gesture =
            DeviceGesture{editor::DeviceDrag::press(ws, hit->deviceId, world), hit->deviceId};
    }
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    auto& ws = m_controller.workspace();
    const auto world = toWorld(point);
    // Distance from the press point in widget pixels, not the length of the path. Pressed at (100,
    // 100) and now at (103, 104), it is 5; back at the start it is 0 again.
    const double moved = distance(point, m_pressPoint);
    std::visit(
        [&](auto& gesture) {
            using T = std::decay_t<decltype(gesture)>;
            if constexpr (std::is_same_v<T, Pan>) {
                const auto step =
                    editor::moveMousePan(gesture.pan, ws.view(), {point.x(), point.y()});
                gesture.pan = step.pan;
                if (step.pan.moved)
                    setCursor(Qt::ClosedHandCursor);
                setView(step.view);
            } else if constexpr (std::is_same_v<T, DeviceGesture>) {
                // No redraw here, unlike the two gestures further down: a moved device changes the
                // workspace, which reports it through changed().
                gesture.drag.move(ws, world, moved, visibleRect());
                if (gesture.drag.live())
                    setCursor(Qt::ClosedHandCursor);
            } else if constexpr (std::is_same_v<T, SegmentGesture>) {
                gesture.drag.move(ws, world, moved);
            } else if constexpr (std::is_same_v<T, DrawingGesture>) {
                gesture.drawing.move(world);
                gesture.cable.pointer = world;
                // The loose end lives only in this widget, so no workspace signal would repaint
                // it.
                redrawScene();
            } else if constexpr (std::is_same_v<T, MarqueeGesture>) {
                gesture.marquee.move(ws, world, moved);
                redrawScene();
            } else {
                // No gesture is running, so the move only updates the cursor and tooltip.
                updateHover(point);
            }
        },
        m_gesture);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    auto& ws = m_controller.workspace();
    // Taken out before it is finished, so that changed(), if called during the release, sees no
    // gesture any more and a rebuilt scene does not show it.
    auto gesture = std::exchange(m_gesture, std::monostate{});
    std::visit(
        [&](auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, Pan>) {
                // A right press that never moved was a click, not a pan.
                if (g.button == Qt::RightButton && !g.pan.moved)
                    openContextMenu(point);
            } else if constexpr (std::is_same_v<T, DeviceGesture>) {
                g.drag.release(ws);
            } else if constexpr (std::is_same_v<T, SegmentGesture>) {
                g.drag.release(ws);
            } else if constexpr (std::is_same_v<T, DrawingGesture>) {
                // Stays empty when the cable is let go anywhere but on a port; CableDrawing then
                // decides what happens.
                std::optional<editor::PortRef> target;
                if (const auto hit = regionAt(point); hit && hit->kind == scene::HitKind::Port)
                    target = editor::PortRef{hit->deviceId, hit->port};
                g.drawing.release(ws, target);
            } else if constexpr (std::is_same_v<T, MarqueeGesture>) {
                g.marquee.release(ws);
            }
        },
        gesture);
    updateHover(point);
    // The gesture's own drawing, such as the rectangle or the loose cable, has to disappear even
    // when the workspace did not change.
    redrawScene();
}

// Does not call QWidget's version, which would pass the event on to mousePressEvent; so the second
// press starts no gesture and its release finds none. A device opens; a cable gets a new corner at
// the pointer.
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    const auto hit = regionAt(point);
    if (!hit)
        return;
    auto& ws = m_controller.workspace();
    if (scene::actsAsDevice(hit->kind)) {
        ws.openDevice(hit->deviceId);
        return;
    }
    if (hit->kind == scene::HitKind::SegmentStrip || hit->kind == scene::HitKind::SegmentHandle) {
        const auto route = ws.derived().routes.find(hit->cableId);
        if (route == ws.derived().routes.end())
            return;
        // Starts from the derived route's anchors, so the corner is added to the line as it is
        // drawn.
        const auto anchors =
            editor::insertCorner(route->second.anchors, hit->segment, toWorld(point));
        // withWaypoints needs the cable itself, while the hit only carries its id.
        for (const auto& cable : ws.live().cables) {
            if (hit->cableId == cable.id) {
                ws.setCableWaypoints(hit->cableId, editor::withWaypoints(cable, anchors).waypoints);
                break;
            }
        }
    }
}

// Called for moves without a gesture and after each release, where it also replaces the closed
// hand of a drag or pan. With space held it shows the open hand and drops the tooltip.
void CanvasWidget::updateHover(QPointF point) {
    if (m_spaceHeld) {
        setCursor(Qt::OpenHandCursor);
        setToolTip({});
        return;
    }
    const auto hit = regionAt(point);
    setCursor(hit ? qtCursor(hit->cursor) : Qt::ArrowCursor);
    const QString tip = hit ? QString::fromStdString(hit->tooltip) : QString();
    if (tip != toolTip())
        setToolTip(tip);
}

// Accepts each turn, so a parent does not scroll along, but zooms only with Ctrl or Meta held.
void CanvasWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    const auto m = event->modifiers();
    if (!m.testFlag(Qt::ControlModifier) && !m.testFlag(Qt::MetaModifier))
        return;
    const bool inLines = event->pixelDelta().isNull();
    // Qt reports wheel turns in eighths of a degree, 120 per line, with up as positive.
    const double deltaY = inLines ? -event->angleDelta().y() / 120.0 : -event->pixelDelta().y();
    const auto at = event->position();
    setView(editor::wheelZoom(m_controller.workspace().view(), deltaY, inLines, {at.x(), at.y()}));
}

// A pinch has no handler of its own in QWidget, so it is caught here. All other events must go on
// to QWidget::event, which calls the handlers in this file.
bool CanvasWidget::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            const auto at = mapFromGlobal(gesture->globalPosition());
            const auto& view = m_controller.workspace().view();
            // The gesture's value is the change since the last event: at zoom 1.5 a value of 0.1
            // gives 1.5 * 1.1 = 1.65.
            setView(editor::zoomAt(view, view.zoom * (1 + gesture->value()), {at.x(), at.y()}));
            return true;
        }
    }
    return QWidget::event(event);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    // With nothing to close, Escape falls through to QWidget at the end, so a parent can still use
    // it.
    if (event->key() == Qt::Key_Escape && closePopups())
        return;
    if (event->key() == Qt::Key_Space) {
        // A held key keeps sending presses; the repeats are swallowed here so they do not reach
        // the parent.
        if (!event->isAutoRepeat())
            setSpaceHeld(true);
        return;
    }
    // Keeps shortcuts such as Ctrl+A or Ctrl+S from panning through the letters A and S. Shift is
    // not in the list, so it does not stop panning.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const auto key = panKeyOf(event->key())) {
        const auto step =
            editor::pressKey(m_keys, *key, event->isAutoRepeat(), m_controller.workspace().view());
        m_keys = step.keys;
        setView(step.view);
        if (step.startLoop && !m_keyTimer.isActive()) {
            // Started together with the timer, so the first frame counts time from this press and
            // not from an earlier run.
            m_keyClock.start();
            m_keyTimer.start();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event) {
    // Qt also sends releases for a key that repeats while held down; taking them as real would
    // interrupt the movement.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Space) {
        setSpaceHeld(false);
        return;
    }
    if (const auto key = panKeyOf(event->key()))
        m_keys = editor::releaseKey(m_keys, *key);
}

// Once the focus is gone, releases go to another widget. Without this reset a pan key or space
// would count as held for good.
void CanvasWidget::focusOutEvent(QFocusEvent* event) {
    m_keys = editor::loseFocus(m_keys);
    setSpaceHeld(false);
    QWidget::focusOutEvent(event);
}

void CanvasWidget::keyFrame() {
    // restart() returns the milliseconds since the last frame and begins the next span, so the
    // movement follows real time even when the timer fires late.
    const double dt = static_cast<double>(m_keyClock.restart());
    const auto step = editor::advanceFrame(m_keys, m_controller.workspace().view(), dt);
    m_keys = step.keys;
    setView(step.view);
    if (!step.keepRunning)
        m_keyTimer.stop();
}

// Accepts only text with the toolbox prefix and remembers the rest as the item key: the prefix
// followed by "pc" leaves "pc". The drop uses it alongside its own text.
void CanvasWidget::dragEnterEvent(QDragEnterEvent* event) {
    const auto text = event->mimeData()->text().toStdString();
    if (text.starts_with(editor::kToolboxDragPrefix)) {
        m_dropItemKey = text.substr(editor::kToolboxDragPrefix.size());
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

// Needs no test of its own, because a drag that dragEnterEvent ignored does not get this far.
void CanvasWidget::dragMoveEvent(QDragMoveEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CanvasWidget::dropEvent(QDropEvent* event) {
    const auto text = event->mimeData()->text().toStdString();
    std::optional<std::string_view> remembered;
    // Only a view into m_dropItemKey, so that may not be reset before droppedItem has run.
    if (m_dropItemKey)
        remembered = *m_dropItemKey;
    const auto* item = editor::droppedItem(text, remembered);
    m_dropItemKey.reset();
    if (!item)
        return;
    const auto world = toWorld(event->position());
    m_controller.workspace().createDevice(*item, world.x, world.y);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // After a drop the focus is still where the drag began; with it here, the pan keys work on the
    // canvas at once.
    setFocus(Qt::OtherFocusReason);
}

void CanvasWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Our own menu opens on release; the system's never shows over the canvas.
    event->accept();
}

void CanvasWidget::openContextMenu(QPointF point) {
    auto& ws = m_controller.workspace();
    // A right-click on an unselected device or cable selects it alone first.
    if (const auto hit = scene::hitTest(m_scene, toWorld(point), {point.x(), point.y()})) {
        const auto& selection = ws.selection();
        auto contains = [](const auto& ids, const auto& id) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        if (scene::actsAsDevice(hit->kind) && !contains(selection.devices, hit->deviceId))
            ws.select({hit->deviceId}, {});
        else if (hit->kind == scene::HitKind::SegmentStrip &&
                 !contains(selection.cables, hit->cableId))
            ws.select({}, {hit->cableId});
    }
    if (!m_contextMenu) {
        m_contextMenu = new MenuPanel(QString(), kContextMenuMinimumWidth, this);
        m_contextMenu->setStyleSheet(palette::sheet(
            QString::fromLatin1(kPopupStyle), palette::kWhite, palette::kSlate200,
            palette::kSlate800, palette::kSlate100, palette::withAlpha(palette::kSlate800, 102)));
    }
    m_contextMenu->clear();
    if (!m_commands)
        return;
    const QColor iconColor = palette::kSlate600;
    const QPoint at = point.toPoint();
    const CommandPlace place{toWorld(point), at};
    using editor::CommandId;
    auto add = [&](CommandId id) { m_commands->addRow(m_contextMenu, id, iconColor, place); };
    add(CommandId::Properties);
    add(CommandId::DeviceTraffic);
    m_contextMenu->addSeparator();
    add(CommandId::Cut);
    add(CommandId::Copy);
    add(CommandId::Paste);
    m_contextMenu->addSeparator();
    add(CommandId::DeleteSelection);
    m_contextMenu->fitWidthToRows();
    m_contextMenu->popup(mapToGlobal(at));
}

// Keeps a pointer without owning the table, so the table must outlive its use here. The command
// captures this widget, which must in turn exist whenever Properties runs.
void CanvasWidget::setCommandTable(CommandTable& commands) {
    m_commands = &commands;
    // Eigenschappen of the context menu: the device opens, a cable shows its info where the
    // menu was.
    commands.setRun(editor::CommandId::Properties, [this](const CommandPlace& place) {
        auto& ws = m_controller.workspace();
        const auto& s = ws.selection();
        // Needs exactly one device or, failing that, exactly one cable. One device with three
        // cables opens the device; two devices with one cable show the cable.
        if (s.devices.size() == 1)
            ws.openDevice(s.devices.front());
        else if (s.cables.size() == 1)
            showCableInfo(s.cables.front(), place.canvasPoint);
    });
}

void CanvasWidget::showCableInfo(const model::CableId& cableId, QPoint at) {
    // Stored before the workspace is told, so the position is in place if that call leads straight
    // to refreshCableInfo.
    m_cableInfoAt = at;
    m_controller.workspace().showCableInfo(cableId);
}

void CanvasWidget::refreshCableInfo() {
    const auto& ws = m_controller.workspace();
    const auto& id = ws.cableInfo();
    if (!id) {
        if (m_cableInfo)
            m_cableInfo->hide();
        return;
    }
    const auto info = editor::cableInfoRows(ws.live(), ws.derived(), id->str());
    if (!info) {
        if (m_cableInfo)
            m_cableInfo->hide();
        return;
    }
    if (!m_cableInfo) {
        m_cableInfo = new QWidget(this);
        m_cableInfo->setObjectName(QStringLiteral("cableInfo"));
        m_cableInfo->setAttribute(Qt::WA_StyledBackground);
        m_cableInfo->setStyleSheet(palette::sheet(
            QStringLiteral(
                "#cableInfo { background: %1; border: 1px solid %2; border-radius: 8px; }"
                "QLabel { font-size: 12px; color: %3; }"),
            palette::kWhite, palette::kSlate200, palette::kSlate800));
        auto* grid = new QGridLayout(m_cableInfo);
        grid->setContentsMargins(12, 10, 12, 10);
        m_cableInfo->setMinimumWidth(260);
    }
    auto* grid = static_cast<QGridLayout*>(m_cableInfo->layout());
    while (auto* child = grid->takeAt(0)) {
        delete child->widget();
        delete child;
    }
    auto* title = new QLabel(QStringLiteral("Kabel-eigenschappen"));
    title->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: bold;"));
    grid->addWidget(title, 0, 0, 1, 2);
    int row = 1;
    for (const auto& [key, value] : *info) {
        auto* k = new QLabel(qtText(key));
        k->setFixedWidth(56);
        k->setStyleSheet(
            palette::sheet(QStringLiteral("font-weight: 600; color: %1;"), palette::kSlate500));
        grid->addWidget(k, row, 0);
        grid->addWidget(new QLabel(QString::fromStdString(value)), row, 1);
        ++row;
    }
    m_cableInfo->adjustSize();
    QPoint at = m_cableInfoAt;
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - m_cableInfo->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - m_cableInfo->height())));
    m_cableInfo->move(at);
    m_cableInfo->show();
    m_cableInfo->raise();
}

} // namespace zyp::app
