#pragma once

#include <QPixmap>
#include <QWidget>
#include <vector>

namespace zyp::app {

// A blurred rectangle in `colour` as a picture: the cover of each pixel is the product of the
// covers of its column (`across`) and its row (`down`), as the blur of a rectangle is the product
// of the blurs of its two spans. One entry per device pixel.
// Whether the event moves, resizes, shows or hides a widget: what a shadow under it follows.
bool changesPlace(const QEvent& event);

QPixmap blurredRectPicture(const std::vector<double>& across, const std::vector<double>& down,
                           const QColor& colour, qreal ratio);

// The soft shadow a panel casts on its right and along its ends onto what lies beside it (the
// canvas, the tab bar). A see-through sibling laid over the panel's surroundings that only copies
// a picture made once per size: a canvas frame repainting under it costs a copy of that picture
// there, while the panel itself is never drawn again (a graphics effect on the panel would draw
// and blur the whole panel for every such frame). It follows the panel's place and visibility,
// and lets every press, hover and drop through to what lies below.
class PanelShadow : public QWidget {
    Q_OBJECT
public:
    // How far the shadow reaches beyond the panel's edges, and how far it falls to the right.
    static constexpr int kReach = 12;
    static constexpr int kOffsetX = 2;

    // Becomes a sibling of `panel`, above it and the widgets beside it.
    explicit PanelShadow(QWidget& panel);

    // How dark the shadow is `distance` pixels outside a long straight edge of the shape that
    // casts it (negative: inside), from 0 to 1.
    static double edgeFalloff(double distance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget& m_panel;
    QPixmap m_picture;
};

} // namespace zyp::app
