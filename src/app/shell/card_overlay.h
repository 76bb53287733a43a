#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace zyp::app {

// A card that asks for an answer before the work goes on: the dialog card in the middle of a
// dimmed backdrop that covers the whole window and follows its size. The card starts with a
// warning sign and a title; a subclass adds the rest to cardLayout(). While it shows, the window
// beneath takes no pointer input. Used by the unsaved-changes prompt and the message card.
class CardOverlay : public QWidget {
public:
    QWidget* card() const { return m_card; }
    QLabel* title() const { return m_title; }

protected:
    // Hidden until showOverlay().
    CardOverlay(QWidget* window, const QString& heading);

    QVBoxLayout* cardLayout() const { return m_layout; }
    // Over everything in the window but the toasts, the card centred.
    void showOverlay();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();

    QWidget* m_card = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_title = nullptr;
};

} // namespace zyp::app
