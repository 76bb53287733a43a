#pragma once

#include <QWidget>

namespace zyp::app {

// The white rounded card of the floating dialogs and the prompt. Presses inside it stay here
// instead of reaching the backdrop behind it.
class DialogCard : public QWidget {
public:
    explicit DialogCard(QWidget* parent = nullptr, qreal radius = 14);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    qreal m_radius;
};

// The white outlined button a card closes with ("Sluiten", "OK").
QString closeButtonStyle();

// Screen readers present `widget` as an alert dialog. Call before anything asks for the widget's
// accessible interface, which is then kept.
void markAsAlertDialog(QWidget* widget);

} // namespace zyp::app
