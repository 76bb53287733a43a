#include "inspector/inspector_panel.h"

#include "icons/line_icons.h"
#include "inspector/slot_frame.h"
#include "inspector/window_placement.h"
#include "style/palette.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kToggleHeight = 28;
constexpr int kDotSize = 6;

// The collapse button, with the green dot that tells a collapsed panel still holds a device.
class CollapseButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Plain state that paintEvent reads; setting it does not repaint, so the caller must call
    // update().
    bool dot = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!dot)
            return;
        // The base class has finished its own painting by now, so the dot lands on top of the
        // icon.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kGreen600);
        // At the upper right of the icon, where a badge sits.
        const QPointF centre(width() / 2.0 + 8, height() / 2.0 - 7);
        painter.drawEllipse(centre, kDotSize / 2.0, kDotSize / 2.0);
    }
};

} // namespace

InspectorPanel::InspectorPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("inspectorPanel"));
    setFixedWidth(inspector::kPanelWidth);
    auto* column = new QVBoxLayout(this);
    // The left border is painted in the margin.
    column->setContentsMargins(1, 0, 0, 0);
    column->setSpacing(0);

    auto* toggle = new CollapseButton(this);
    m_toggle = toggle;
    m_toggle->setObjectName(QStringLiteral("inspectorPanelToggle"));
    m_toggle->setFixedHeight(kToggleHeight);
    m_toggle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_toggle->setCursor(Qt::PointingHandCursor);
    m_toggle->setFocusPolicy(Qt::TabFocus);
    m_toggle->setIconSize(QSize(16, 16));
    m_toggle->setStyleSheet(
        palette::sheet(QStringLiteral("QPushButton { background: transparent; border: none;"
                                      " border-bottom: 1px solid %1; }"
                                      "QPushButton:hover { background: %2; }"),
                       palette::kSlate200, palette::kSlate100));
    connect(m_toggle, &QPushButton::clicked, this, &InspectorPanel::toggleRequested);
    column->addWidget(m_toggle);

    m_frames = new QWidget(this);
    auto* frames = new QVBoxLayout(m_frames);
    m_frameColumn = frames;
    frames->setContentsMargins(6, 6, 6, 6);
    frames->setSpacing(4);
    m_frame1 = new SlotFrame(QStringLiteral("Inspector-slot 1"), m_frames);
    m_frame2 = new SlotFrame(QStringLiteral("Inspector-slot 2"), m_frames);
    auto* divider = new QWidget(m_frames);
    divider->setObjectName(QStringLiteral("slotDivider"));
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(palette::sheet(QStringLiteral("background: %1;"), palette::kSlate200));
    frames->addWidget(m_frame1, 1);
    frames->addWidget(divider);
    frames->addWidget(m_frame2, 1);
    column->addWidget(m_frames, 1);
    // Keeps the button at the top while the frames are hidden.
    column->addStretch(0);

    for (auto* frame : {m_frame1, m_frame2}) {
        const auto slot = frame == m_frame1 ? editor::SlotKey::Slot1 : editor::SlotKey::Slot2;
        connect(frame, &SlotFrame::pressed, this, [this, slot] { emit framePressed(slot); });
        frame->installEventFilter(this);
        frame->body()->installEventFilter(this);
    }
    restyleToggle();
}

void InspectorPanel::setDockedSlots(bool slot1, bool slot2) {
    const bool equal = slot1 == slot2;
    for (auto* frame : {m_frame1, m_frame2}) {
        const bool docked = frame == m_frame1 ? slot1 : slot2;
        const bool grows = equal || docked;
        m_frameColumn->setStretchFactor(frame, grows ? 1 : 0);
        frame->setSizePolicy(QSizePolicy::Preferred,
                             grows ? QSizePolicy::Preferred : QSizePolicy::Maximum);
    }
}

// Every key other than Slot1 yields the second frame.
SlotFrame& InspectorPanel::frame(editor::SlotKey slot) const {
    return slot == editor::SlotKey::Slot1 ? *m_frame1 : *m_frame2;
}

void InspectorPanel::setExpanded(bool expanded, bool animate) {
    // A repeated call for the same state still goes on while an animation runs, so a call without
    // animation can cut a running one short and land on the final width.
    if (expanded == m_expanded && !m_animation)
        return;
    m_expanded = expanded;
    // The old animation must stop before a width is set below, or its next step would overwrite
    // that width. It was started with DeleteWhenStopped, so stopping it also disposes of it.
    if (m_animation)
        m_animation->stop();
    // The frames leave at once when collapsing, and come back at the start of an expansion so
    // docked windows grow with them.
    m_frames->setVisible(expanded);
    restyleToggle();
    const int target = expanded ? inspector::kPanelWidth : inspector::kCollapsedPanelWidth;
    // A hidden panel has nothing to animate. framesMoved is emitted by hand because a hidden
    // widget gets its resize event only once it is shown, and the width may not have changed at
    // all.
    if (!animate || !isVisible()) {
        setFixedWidth(target);
        emit framesMoved();
        return;
    }
    auto* animation = new QVariantAnimation(this);
    // Starting from the current width keeps a reversal smooth: a collapse turned back at 200 px
    // grows from 200 instead of jumping to the collapsed width first.
    animation->setStartValue(width());
    animation->setEndValue(target);
    animation->setDuration(inspector::kPanelAnimationMs);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    // Each step resizes the panel, and resizeEvent then emits framesMoved, so docked windows
    // follow throughout the animation.
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setFixedWidth(value.toInt()); });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void InspectorPanel::settle() {
    if (!m_animation)
        return;
    m_animation->setCurrentTime(m_animation->duration()); // ends and deletes it
}

void InspectorPanel::setDeviceDot(bool shown) {
    if (m_dot == shown)
        return;
    m_dot = shown;
    restyleToggle();
}

void InspectorPanel::restyleToggle() {
    // The cast holds because the constructor always stores a CollapseButton in m_toggle.
    auto* toggle = static_cast<CollapseButton*>(m_toggle);
    toggle->dot = m_dot && !m_expanded;
    const QString tip =
        m_expanded ? QStringLiteral("Zijpaneel inklappen") : QStringLiteral("Zijpaneel uitklappen");
    toggle->setToolTip(tip);
    toggle->setAccessibleName(tip);
    toggle->setIcon(
        lineIcon(m_expanded ? "panel-right-close" : "panel-right-open", palette::kSlate500));
    toggle->update();
}

bool InspectorPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only observes: the event is passed on to the base class, so the frame or body still handles
    // its own move or resize.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched != this)
        emit framesMoved();
    return QWidget::eventFilter(watched, event);
}

void InspectorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette::kWhite);
    painter.fillRect(QRect(0, 0, 1, height()), palette::kSlate200);
}

void InspectorPanel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit framesMoved();
}

void InspectorPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit framesMoved();
}

} // namespace zyp::app
