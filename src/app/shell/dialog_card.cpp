#include "shell/dialog_card.h"

#include "style/palette.h"

#include <QMouseEvent>
#include <QPainter>

namespace zyp::app {

DialogCard::DialogCard(QWidget* parent, qreal radius) : QWidget(parent), m_radius(radius) {}

void DialogCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kWhite);
    // Only the rounded shape is filled; outside the corners the parent's painting stays visible.
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

// QWidget would ignore the press and let it travel to the parent; accepting it here, as for
// release and double click below, ends it at the card.
void DialogCard::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void DialogCard::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void DialogCard::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace zyp::app
