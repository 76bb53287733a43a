#pragma once

#include "canvas/scene_painter.h"
#include "canvas/static_layer.h"
#include "editor/canvas_gestures.h"
#include "editor/canvas_view.h"
#include "scene/canvas_scene.h"
#include "scene/traffic_dots.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <variant>

class QLabel;
class QPushButton;

namespace zyp::app {

class CommandTable;
class MenuPanel;
class WorkspaceController;

// The canvas: paints the scene the core builds for the active network and turns pointer, wheel
// and key input into gestures and workspace operations. It hit-tests; the core decides.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(WorkspaceController& controller, QWidget* parent = nullptr);

    // Traffic dots move a few pixels a frame at 30 frames a second too, for half the work of an
    // idle window at 60.
    static constexpr int kFrameIntervalMs = 33;

    // The scene as last built; tests hit-test against it.
    const scene::Scene& scene() const { return m_scene; }
    scene::Scene buildScene() const;

    void zoomIn();
    void zoomOut();
    void resetView();
    // Space held anywhere outside an editable field: the window tells the canvas.
    void setSpaceHeld(bool held);
    bool spaceHeld() const { return m_spaceHeld; }
    // The context menu's rows and Eigenschappen come from the window's command table.
    void setCommandTable(CommandTable& commands);
    // Closes the context menu or the cable info; false when neither was open.
    bool closePopups();

    // World point under a widget position.
    editor::Position toWorld(QPointF point) const;
    // The region a press at this widget position would reach, pans and Space first.
    std::optional<scene::HitRegion> regionAt(QPointF point) const;

    // One frame of the animation: moves the dots and repaints only where they were and are. The
    // frame timer calls it while dots are shown.
    void animationFrame();
    // Milliseconds since the animation began; tests replace the clock with a manual one.
    void setAnimationClock(std::function<qint64()> elapsedMs);
    // The dot of the event the "Pakketten" view shows, at `now` on the animation clock.
    std::optional<scene::StepDot> stepDot(qint64 now) const;
    // Whether the frame timer runs: only while dots are shown.
    bool animating() const { return m_frameTimer.isActive(); }
    // How the scene measures text: the window's fonts; tests put in their own.
    void setTextMeasure(scene::TextMeasure measure);

signals:
    void ipTableRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Pan {
        editor::MousePan pan;
        Qt::MouseButton button = Qt::NoButton;
    };
    struct DeviceGesture {
        editor::DeviceDrag drag;
        model::DeviceId deviceId;
    };
    struct SegmentGesture {
        editor::SegmentDrag drag;
        scene::DraggedSegment segment;
    };
    struct DrawingGesture {
        editor::CableDrawing drawing;
        scene::DrawingCable cable;
    };
    struct MarqueeGesture {
        editor::Marquee marquee;
    };
    using Gesture = std::variant<std::monostate, DeviceGesture, SegmentGesture, DrawingGesture,
                                 MarqueeGesture, Pan>;

    void changed(editor::ChangeSet changes);
    // The scene with its dots where they are `now` on the animation clock.
    scene::Scene buildSceneAt(qint64 now) const;
    // Something the pictures of the canvas show changed: build the scene again on the next paint.
    // `now`: build it at once and repaint only where it changed.
    void redrawScene(bool now = true);
    void setView(const editor::CanvasView& view);
    void updateHover(QPointF point);
    void openContextMenu(QPointF point);
    void showCableInfo(const model::CableId& cableId, QPoint at);
    void refreshCableInfo();
    void keyFrame();
    void showGuard(const QString& error);
    editor::WorldRect visibleRect() const;

    WorkspaceController& m_controller;
    scene::Scene m_scene;
    Gesture m_gesture;
    QPointF m_pressPoint;
    bool m_spaceHeld = false;
    editor::KeyboardPan m_keys;
    QTimer m_keyTimer;
    QElapsedTimer m_keyClock;
    QTimer m_frameTimer;
    std::function<qint64()> m_animationClock;
    qint64 m_dotsTimeMs = -1; // the moment the scene's dots show
    // What the ping shows on the canvas: the scene is built anew only when this changes.
    struct PingLook {
        std::optional<int> id;
        std::size_t lines = 0;
        bool done = false;
        std::optional<std::string> ringed; // the device a shown diagnosis rings
        bool operator==(const PingLook&) const = default;
    };
    PingLook pingLook() const;
    // The dots moved to `now`, repainting only where they were and are.
    void moveDots(qint64 now);
    scene::DotSources dotSources(qint64 now) const;
    scene::DotPlan m_dotPlan; // the paths of the scene's dots
    PingLook m_pingLook;
    // The step of the "Pakketten" view whose dot runs, and when it began on the animation clock.
    std::uint64_t m_stepMoves = 0;
    qint64 m_stepStartedMs = 0;
    StaticLayer m_staticLayer;
    bool m_sceneStale = true;
    std::optional<std::string> m_dropItemKey;
    CommandTable* m_commands = nullptr;
    MenuPanel* m_contextMenu = nullptr;
    QWidget* m_cableInfo = nullptr;
    QPoint m_cableInfoAt;
    std::uint64_t m_guardedGeneration = 0; // the network the failure was seen on
    scene::TextMeasure m_measure = measuredTextWidth;
    QWidget* m_guard = nullptr;
    QLabel* m_guardMessage = nullptr;
};

} // namespace zyp::app
