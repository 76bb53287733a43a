#pragma once

#include "editor/workspace.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace zyp::app {

class SlotFrame;

// The column at the right edge of the main window that holds the two slot frames: 360 px wide,
// or 40 px when collapsed, its width changing over 0.15 s. At its top a full-width button asks to
// collapse or expand it; while collapsed that button carries a green dot when a slot holds a
// device. The frames show only while the panel is expanded.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    explicit InspectorPanel(QWidget* parent = nullptr);

    // Starts the width change; without animation the panel takes the width at once.
    void setExpanded(bool expanded, bool animate);
    bool isExpanded() const { return m_expanded; }
    // Ends a running width change as when it has played.
    void settle();
    void setDeviceDot(bool shown);
    // The dot shows only while collapsed.
    bool deviceDotShown() const { return m_dot && !m_expanded; }

    // Which slots hold a docked window. A frame without one keeps only the room its title and
    // message need and gives the rest to the other frame's window; with both docked, or neither,
    // the frames share the height equally.
    void setDockedSlots(bool slot1, bool slot2);

    SlotFrame& frame(editor::SlotKey slot) const;
    QPushButton& toggleButton() const { return *m_toggle; }

signals:
    // The collapse button was clicked.
    void toggleRequested();
    void framePressed(zyp::editor::SlotKey slot);
    // The panel or a frame moved or changed size: docked windows follow.
    void framesMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyleToggle();

    bool m_expanded = true;
    bool m_dot = false;
    QPushButton* m_toggle;
    QWidget* m_frames;
    QVBoxLayout* m_frameColumn;
    SlotFrame* m_frame1;
    SlotFrame* m_frame2;
    QPointer<QVariantAnimation> m_animation;
};

} // namespace zyp::app
