#include "inspector/window_shadow.h"

#include "style/palette.h"
#include "widgets/panel_shadow.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace zyp::app {

namespace {

// A blur of 50 px spreads the edge as a normal distribution of half that deviation.
constexpr double kSigma = WindowShadow::kBlur / 2.0;

double normalBelow(double z) {
    return 0.5 * (1 + std::erf(z / std::sqrt(2.0)));
}

// How much of the blurred span [begin, end) covers the centre of each pixel of a line.
std::vector<double> coverAlong(int pixels, qreal ratio, double begin, double end) {
    std::vector<double> cover(static_cast<std::size_t>(pixels));
    for (int i = 0; i < pixels; ++i) {
        const double at = (i + 0.5) / ratio;
        cover[static_cast<std::size_t>(i)] =
            normalBelow((at - begin) / kSigma) - normalBelow((at - end) / kSigma);
    }
    return cover;
}

// The rectangle with its corners rounded, as a region for masks.
QRegion roundedRegion(const QRect& rect, int radius) {
    QRegion region(rect);
    const int d = 2 * radius;
    const QRect corners[] = {QRect(rect.left(), rect.top(), d, d),
                             QRect(rect.right() - d + 1, rect.top(), d, d),
                             QRect(rect.left(), rect.bottom() - d + 1, d, d),
                             QRect(rect.right() - d + 1, rect.bottom() - d + 1, d, d)};
    for (const QRect& corner : corners) {
        const QRect square(corner.x() + (corner.x() == rect.left() ? 0 : radius),
                           corner.y() + (corner.y() == rect.top() ? 0 : radius), radius, radius);
        region -= QRegion(square) - QRegion(corner, QRegion::Ellipse);
    }
    return region;
}

} // namespace

WindowShadow::WindowShadow(QWidget& window, qreal radius)
    : QWidget(window.parentWidget()), m_window(&window), m_radius(radius) {
    setObjectName(QStringLiteral("inspectorShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    window.installEventFilter(this);
    follow();
    placeUnder();
}

void WindowShadow::setClip(std::optional<QRect> clip) {
    if (m_clip == clip)
        return;
    m_clip = clip;
    follow();
}

void WindowShadow::setRing(bool ring) {
    if (m_ring == ring)
        return;
    m_ring = ring;
    update();
}

void WindowShadow::placeUnder() {
    if (m_window)
        stackUnder(m_window);
}

bool WindowShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && changesPlace(*event))
        follow();
    return QWidget::eventFilter(watched, event);
}

void WindowShadow::follow() {
    if (!m_window)
        return;
    const QRect window = m_window->geometry();
    const QRect area = window.adjusted(-kBlur, -kBlur + kOffsetY, kBlur, kBlur + kOffsetY);
    setGeometry(area);
    QRegion visible(rect());
    if (m_clip)
        visible &= QRegion(m_clip->translated(-area.topLeft()));
    // The window paints itself: its own repaints never reach the shadow.
    visible -= roundedRegion(window.translated(-area.topLeft()), static_cast<int>(m_radius));
    setMask(visible);
    setVisible(m_window->isVisibleTo(parentWidget()) && !visible.isEmpty());
}

void WindowShadow::paintEvent(QPaintEvent*) {
    if (!m_window)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        // The blur of a rectangle is the product of the blurs of its two spans; at this blur the
        // rounded corners make no visible difference.
        const QSize window = m_window->size();
        const auto across = coverAlong(pixels.width(), ratio, kBlur, kBlur + window.width());
        const auto down = coverAlong(pixels.height(), ratio, kBlur, kBlur + window.height());
        m_picture =
            blurredRectPicture(across, down, palette::withAlpha(palette::kBlack, 64), ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (m_ring) {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal half = kRingWidth / 2.0;
        const QRectF card(kBlur, kBlur - kOffsetY, m_window->width(), m_window->height());
        painter.setPen(QPen(palette::kGreen600, kRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(-half, -half, half, half), m_radius + half,
                                m_radius + half);
    }
}

} // namespace zyp::app
