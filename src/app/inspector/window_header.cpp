/*
 * Lays out and paints the top row of a window: grip, name, power, pin and close. The setters pass
 * state to the child widgets or, for the active flag, to the background that paintEvent fills. The
 * header connects no signals itself, so reacting to the buttons is left to whoever reaches them
 * through the getters.
 */
#include "inspector/window_header.h"

#include "icons/line_icons.h"
#include "inspector/power_button.h"
#include "style/palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace zyp::app {

namespace {

constexpr int kIconButtonSize = 28;

// The tooltip doubles as the accessible name, since the button has no text. TabFocus keeps it
// reachable by keyboard while a click leaves the focus where it was.
QPushButton* iconButton(std::string_view icon, const QString& tooltip, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setFixedSize(kIconButtonSize, kIconButtonSize);
    button->setIcon(lineIcon(icon, palette::kSlate600));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 8px; }"
                       "QPushButton:hover { background: %1; }"),
        palette::kSlate200));
    return button;
}

} // namespace

WindowHeader::WindowHeader(qreal radius, QWidget* parent) : QWidget(parent), m_radius(radius) {
    setObjectName(QStringLiteral("inspectorHeader"));
    // Children without a cursor of their own inherit this one, which is why the icon buttons set a
    // pointing hand.
    setCursor(Qt::OpenHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);

    auto* grip = new QLabel(this);
    grip->setPixmap(linePixmap("grip-vertical", 16, palette::kSlate400, devicePixelRatioF()));
    grip->setFixedSize(16, 16);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("inspectorName"));
    QFont nameFont = m_name->font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    QPalette namePalette = m_name->palette();
    namePalette.setColor(QPalette::WindowText, palette::kSlate900);
    m_name->setPalette(namePalette);
    m_name->setMinimumWidth(0);
    // Ignored drops the text's width from the layout, so a long name is clipped instead of
    // widening the window; the stretch of 1 below gives it the space the other widgets leave.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The header takes the presses on its marks and name, so a drag starts anywhere on it.
    grip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_power = new PowerButton(this);
    m_pin = iconButton("pin", QStringLiteral("Vastzetten in Zijbalk / Inspector Slot"), this);
    m_pin->setObjectName(QStringLiteral("inspectorPin"));
    m_close = iconButton("x", QStringLiteral("Sluiten"), this);
    m_close->setObjectName(QStringLiteral("inspectorClose"));

    row->addWidget(grip);
    row->addWidget(m_name, 1);
    row->addWidget(m_power);
    row->addWidget(m_pin);
    row->addWidget(m_close);
}

void WindowHeader::setName(const QString& name) {
    if (m_name->text() != name)
        m_name->setText(name);
}

void WindowHeader::setPowerState(std::string_view state) {
    m_power->setState(state);
}

void WindowHeader::setFloating(bool floating) {
    m_pin->setVisible(floating);
}

void WindowHeader::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    update();
}

void WindowHeader::setDragging(bool dragging) {
    setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void WindowHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Rounded at the top only, like the window it heads.
    const QRectF area(rect());
    QPainterPath path;
    path.moveTo(area.bottomLeft());
    path.lineTo(area.left(), area.top() + m_radius);
    // Qt measures arc angles counter-clockwise from three o'clock, so 180 with a sweep of -90 runs
    // clockwise from the left edge to the top. With a radius of 12 this arc goes from (0, 12) to
    // (12, 0), and the second one starts 12 short of the right edge and ends 12 below the top.
    path.arcTo(QRectF(area.left(), area.top(), 2 * m_radius, 2 * m_radius), 180, -90);
    path.lineTo(area.right() - m_radius, area.top());
    path.arcTo(QRectF(area.right() - 2 * m_radius, area.top(), 2 * m_radius, 2 * m_radius), 90,
               -90);
    path.lineTo(area.bottomRight());
    path.closeSubpath();
    painter.fillPath(path, m_active ? palette::kBlue50 : palette::kWhite);
    // Smoothing helps the corners but could blur the straight one-pixel line along the bottom row.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette::kSlate200);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace zyp::app
