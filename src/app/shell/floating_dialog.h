#pragma once

#include "editor/dialog_drag.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractScrollArea;
class QLabel;
class QPainter;
class QPushButton;
class QVBoxLayout;

namespace zyp::app {

// How big a dialog's card is in a window of a given size.
struct CardSize {
    int width = 480;              // wanted width in px
    double maxWidthShare = 0.92;  // of the window's width
    double maxHeightShare = 0.85; // of the window's height; the body scrolls beyond it
    double heightShare = 0;       // > 0: always this share of the window's height
    int maxHeight = 0;            // > 0: with heightShare, no higher than this
};

// The frame of the program's dialogs (IP table, settings, help, About): a backdrop over the whole
// window with a white card in its middle that holds a header (icon, title, close button), the
// body and an optional footer. The card is dragged by its header; a press on the backdrop closes
// the dialog, Escape does not. Every opening starts centred.
class FloatingDialog : public QWidget {
    Q_OBJECT
public:
    // Covers `window` and follows its size. `iconName` is a line icon.
    FloatingDialog(const QString& iconName, const QString& title, QWidget* window);

    // Takes ownership. A scrolling body sits in a scroll area with thin scroll bars; a body that
    // scrolls by itself (a table, a sidebar layout) fills the space between header and footer.
    enum class BodyScroll { Scroll, Own };
    void setBody(QWidget* body, BodyScroll scroll = BodyScroll::Scroll);
    QWidget* body() const { return m_body; }
    // Takes ownership; shown below the body.
    void setFooter(QWidget* footer);
    // A footer with only a "Sluiten" button at the right, which closes the dialog.
    QPushButton* addCloseFooter();
    void setCardSize(const CardSize& size);
    void setTitle(const QString& title);

    // Shows the dialog centred above everything but the toasts; an open dialog keeps its place.
    void open();
    bool isOpen() const { return !isHidden(); }
    // Hides the dialog and emits closed(); close() does the same.
    void dismiss();

    QWidget* card() const { return m_card; }
    QWidget* header() const { return m_header; }
    QPushButton* closeButton() const { return m_closeButton; }
    const editor::DialogDrag& drag() const { return m_drag; }

signals:
    // After the dialog was hidden by its close button, its footer, the backdrop or close().
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool headerMouseEvent(QEvent* event);
    void placeCard();
    QSize cardSizeFor(QSize window) const;
    void setDragging(bool dragging);

    QWidget* m_card = nullptr;
    QVBoxLayout* m_cardLayout = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_closeButton = nullptr;
    QWidget* m_body = nullptr;
    QWidget* m_bodyHolder = nullptr; // the scroll area around the body, or the body itself
    QWidget* m_footer = nullptr;
    CardSize m_size;
    editor::DialogDrag m_drag;
};

// Style sheet for the thin scroll bars of scrolling areas inside dialogs; set it on the area.
QString thinScrollBarStyleSheet();
void applyThinScrollBars(QAbstractScrollArea* area);

// The soft shadow under a card or toast with rounded corners, painted outside `rect`. Under an
// opaque shape drawn over it (a dialog's card), the shade well inside the shape may be left out.
enum class ShadowInside { Shown, Covered };
void paintSoftShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread,
                     ShadowInside inside = ShadowInside::Shown);
// The picture that shadow is stretched from: drawn once for each radius, spread and pixel
// ratio, and the same picture on every later call.
QPixmap softShadowPicture(qreal radius, int spread, qreal ratio);

} // namespace zyp::app
