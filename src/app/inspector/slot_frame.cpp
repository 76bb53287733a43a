/*
 * Draws one slot's rounded frame and lays out a title row above a stretching body that holds a
 * single message label. The show methods change only that label, while setActive drives the badge
 * and the colours that paintEvent picks from `m_active`. The body stays in the layout in each of
 * these states, so bodyRect keeps giving the area for a docked window. A mouse press changes
 * nothing here; it is passed on as a signal, and the active state changes through setActive.
 */
#include "inspector/slot_frame.h"

#include "style/palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

constexpr int kRing = 2;
constexpr int kInset = 8;
constexpr qreal kRadius = 10;

} // namespace

SlotFrame::SlotFrame(const QString& title, QWidget* parent) : QWidget(parent) {
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    // Room for the active ring outside the border, then the frame's own inset.
    column->setContentsMargins(kRing + kInset, kRing + kInset, kRing + kInset, kRing + kInset);
    column->setSpacing(6);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    // Upper case is for display; the accessible name set above keeps the title as it was given.
    auto* titleLabel = new QLabel(title.toUpper(), this);
    titleLabel->setObjectName(QStringLiteral("slotTitle"));
    titleLabel->setStyleSheet(
        palette::sheet(QStringLiteral("QLabel { color: %1; font-size: 10px; font-weight: 700;"
                                      " letter-spacing: 0.5px; }"),
                       palette::kSlate400));
    m_badge = new QLabel(QStringLiteral("actief"), this);
    m_badge->setObjectName(QStringLiteral("slotBadge"));
    m_badge->setStyleSheet(palette::sheet(
        QStringLiteral("QLabel { color: %1; background: %2; font-size: 9px; font-weight: 700;"
                       " border-radius: 6px; padding: 1px 6px; }"),
        palette::kBlue700, palette::kBlue100));
    m_badge->hide();
    titleRow->addWidget(titleLabel);
    titleRow->addStretch(1);
    titleRow->addWidget(m_badge);
    column->addLayout(titleRow);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("slotBody"));
    auto* bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(12, 12, 12, 12);
    m_message = new QLabel(m_body);
    m_message->setObjectName(QStringLiteral("slotMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    // Rich text is fixed rather than detected, so text put into this label is read as HTML and
    // outside text must be escaped first.
    m_message->setTextFormat(Qt::RichText);
    m_message->setStyleSheet(palette::sheet(
        QStringLiteral("QLabel { color: %1; font-size: 12px; }"), palette::kSlate400));
    bodyColumn->addWidget(m_message);
    column->addWidget(m_body, 1);
    showEmpty();
}

// The badge updates itself, but the ring, border and fill are painted by hand and need the
// update() call to change.
void SlotFrame::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    m_badge->setVisible(active);
    update();
}

void SlotFrame::showEmpty() {
    m_message->setText(QStringLiteral("Leeg: selecteer of dubbelklik een apparaat op het canvas."));
    m_message->show();
}

void SlotFrame::showFloating(const QString& label) {
    // The device name is free text, so it is escaped: a name such as "A<b" would otherwise be read
    // as markup.
    m_message->setText(QStringLiteral("<b>%1</b> is losgekoppeld en zweeft op het canvas. Sleep "
                                      "het venster hierheen om het weer vast te zetten.")
                           .arg(label.toHtmlEscaped()));
    m_message->show();
}

void SlotFrame::showDocked() {
    m_message->hide();
}

// `m_body` is a direct child of the frame, so its geometry is already in frame coordinates. The
// value follows the layout and is current once the layout has run.
QRect SlotFrame::bodyRect() const {
    return m_body->geometry();
}

void SlotFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The extra half pixel centres the 1 px border on whole pixels: the left line lies at 2.5 and
    // covers 2 to 3.
    const QRectF frame =
        QRectF(rect()).adjusted(kRing + 0.5, kRing + 0.5, -kRing - 0.5, -kRing - 0.5);
    if (m_active) {
        painter.setPen(QPen(palette::withAlpha(palette::kBlue300, 120), kRing));
        painter.setBrush(Qt::NoBrush);
        // The ring's line lies 1.5 outside the border's, at 1.0, and is 2 wide, so it covers 0 to
        // 2: from the widget's edge up to the border. The radius grows by the same 1.5 to keep the
        // corners parallel.
        painter.drawRoundedRect(frame.adjusted(-1.5, -1.5, 1.5, 1.5), kRadius + 1.5, kRadius + 1.5);
    }
    painter.setPen(QPen(m_active ? palette::kBlue300 : palette::kSlate200, 1));
    painter.setBrush(m_active ? palette::kBlue25 : palette::kSlate50);
    painter.drawRoundedRect(frame, kRadius, kRadius);
}

void SlotFrame::mousePressEvent(QMouseEvent* event) {
    // An accepted press is not passed on to the parent widget.
    event->accept();
    emit pressed();
}

} // namespace zyp::app
