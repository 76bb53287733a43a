#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace zyp::app {

// The shadow of a device window (0 20px 50px at a quarter black) and, while the window is dragged
// over the Inspector panel, a 3 px green ring around it. A see-through sibling beneath the window
// that copies a picture made once per window size, so a canvas frame repainting under it costs a
// copy of that picture there; a graphics effect would draw and blur the whole window each time.
// It follows the window's place and visibility and lets all pointer input through.
class WindowShadow : public QWidget {
    Q_OBJECT
public:
    // How far the shadow reaches beyond the window's left, top, right and bottom edges.
    static constexpr int kBlur = 50;
    static constexpr int kOffsetY = 20;
    static constexpr int kRingWidth = 3;

    // Becomes a sibling of `window`; call placeUnder() after restacking the window.
    WindowShadow(QWidget& window, qreal radius);

    // Keeps the shadow inside `clip` (parent coordinates), or lets it fall anywhere.
    void setClip(std::optional<QRect> clip);
    void setRing(bool ring);
    bool ring() const { return m_ring; }
    void placeUnder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_window; // the shadow outlives its window briefly
    qreal m_radius;
    std::optional<QRect> m_clip;
    bool m_ring = false;
    QPixmap m_picture;
};

} // namespace zyp::app
