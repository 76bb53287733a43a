#include "widgets/panel_shadow.h"

#include "style/palette.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <vector>

namespace zyp::app {

namespace {

const QColor kShadow = palette::withAlpha(palette::kSlate900, 20);

// The blur falls off exponentially on both sides of an edge; over this many pixels it drops to
// about a third. It gives the soft 12-pixel shadow panels had in earlier versions.
constexpr double kFalloffLength = 2.47;

// How much of the blur around the pixel centred at `centre` falls within [begin, end).
double spanCover(double centre, double begin, double end) {
    return PanelShadow::edgeFalloff(centre - end) - PanelShadow::edgeFalloff(centre - begin);
}

// The cover of the span at the centre of each pixel of a line `pixels` long, at `ratio` pixels
// a logical pixel.
std::vector<double> coverAlong(int pixels, qreal ratio, double begin, double end) {
    std::vector<double> cover(static_cast<std::size_t>(pixels));
    for (int i = 0; i < pixels; ++i)
        cover[static_cast<std::size_t>(i)] = spanCover((i + 0.5) / ratio, begin, end);
    return cover;
}

} // namespace

QPixmap blurredRectPicture(const std::vector<double>& across, const std::vector<double>& down,
                           const QColor& colour, qreal ratio) {
    const QSize pixels(static_cast<int>(across.size()), static_cast<int>(down.size()));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double row = colour.alphaF() * down[static_cast<std::size_t>(y)];
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha =
                static_cast<int>(std::lround(255 * row * across[static_cast<std::size_t>(x)]));
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
        }
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

double PanelShadow::edgeFalloff(double distance) {
    if (distance >= 0)
        return 0.5 * std::exp(-distance / kFalloffLength);
    return 1 - 0.5 * std::exp(distance / kFalloffLength);
}

PanelShadow::PanelShadow(QWidget& panel) : QWidget(panel.parentWidget()), m_panel(panel) {
    setObjectName(QStringLiteral("panelShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    panel.installEventFilter(this);
    follow();
    raise();
}

bool changesPlace(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}

bool PanelShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_panel && changesPlace(*event))
        follow();
    return QWidget::eventFilter(watched, event);
}

void PanelShadow::follow() {
    const QRect panel = m_panel.geometry();
    setGeometry(panel.adjusted(-kReach, -kReach, kReach + kOffsetX, kReach));
    // The panel paints itself: its own repaints never reach the shadow.
    setMask(QRegion(rect()).subtracted(QRect(kReach, kReach, panel.width(), panel.height())));
    setVisible(m_panel.isVisibleTo(parentWidget()));
}

void PanelShadow::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        // The panel's rectangle, moved by the offset, blurred: the blur of a rectangle is the
        // product of the blurs of its two spans.
        const QSize panel = m_panel.size();
        const auto across =
            coverAlong(pixels.width(), ratio, kReach + kOffsetX, kReach + kOffsetX + panel.width());
        const auto down = coverAlong(pixels.height(), ratio, kReach, kReach + panel.height());
        m_picture = blurredRectPicture(across, down, kShadow, ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace zyp::app
