#include "widgets/dialog_card.h"

#include "style/palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace zyp::app {

namespace {

constexpr const char* kAlertProperty = "zypAlertDialog";

QAccessibleInterface* alertDialogFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(kAlertProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

QString closeButtonStyle() {
    return palette::sheet(
        QStringLiteral(
            "QPushButton { background: %1; color: %2; border: 1px solid %3;"
            " border-radius: 8px; padding: 7px 16px; font-size: 13px; font-weight: 600; }"
            "QPushButton:hover { background: %4; }"),
        palette::kWhite, palette::kSlate700, palette::kSlate200, palette::kSlate50);
}

DialogCard::DialogCard(QWidget* parent, qreal radius) : QWidget(parent), m_radius(radius) {}

void DialogCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kWhite);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

void DialogCard::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void DialogCard::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void DialogCard::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void markAsAlertDialog(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(alertDialogFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kAlertProperty, true);
}

} // namespace zyp::app
