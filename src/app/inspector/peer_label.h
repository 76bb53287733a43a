#pragma once

#include <QWidget>

namespace zyp::app {

// Under a port's name: the device at the other end of its cable, in 10 px slate-500, shortened
// with "…" to the cell's width (the whole name in the tooltip); a dash for a free port.
class PeerLabel : public QWidget {
    Q_OBJECT
public:
    explicit PeerLabel(QWidget* parent = nullptr);
    // Empty: nothing plugged in.
    void setPeer(const QString& label);
    QString peer() const { return m_peer; }
    // What is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_peer;
};

} // namespace zyp::app
