#include "inspector/peer_label.h"

#include "style/palette.h"

#include <QPainter>

namespace zyp::app {

namespace {

constexpr int kTextPx = 10;

} // namespace

PeerLabel::PeerLabel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("portPeer"));
    QFont small = font();
    small.setPixelSize(kTextPx);
    setFont(small);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setPeer(QString());
}

void PeerLabel::setPeer(const QString& label) {
    m_peer = label;
    setToolTip(label.isEmpty() ? QStringLiteral("Niets aangesloten")
                               : QStringLiteral("Aangesloten: %1").arg(label));
    setAccessibleName(toolTip());
    update();
}

QString PeerLabel::shownText() const {
    if (m_peer.isEmpty())
        return QStringLiteral("—");
    return fontMetrics().elidedText(m_peer, Qt::ElideRight, width());
}

QSize PeerLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_peer.isEmpty() ? QStringLiteral("—") : m_peer),
            fontMetrics().height()};
}

QSize PeerLabel::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

void PeerLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_peer.isEmpty() ? palette::kSlate300 : palette::kSlate500);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, shownText());
}

} // namespace zyp::app
