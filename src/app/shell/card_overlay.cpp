#include "shell/card_overlay.h"

#include "icons/line_icons.h"
#include "shell/floating_dialog.h"
#include "shell/toast_area.h"
#include "style/palette.h"
#include "widgets/dialog_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

const QColor kBackdrop = palette::kBackdrop;
const QColor kWarning = palette::kAmber500;
constexpr int kCardWidth = 460;
constexpr double kMaxWidthShare = 0.92;
constexpr int kPadding = 20;
constexpr int kSpacing = 14;
constexpr qreal kRadius = 14;
constexpr int kShadow = 18;
constexpr int kIconSize = 20;

} // namespace

CardOverlay::CardOverlay(QWidget* window, const QString& heading) : QWidget(window) {
    hide();
    // Without a window the overlay keeps its own size, follows nothing and draws its icon at a
    // pixel ratio of 1.
    if (window) {
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

    m_card = new DialogCard(this, kRadius);
    // Before anything asks for the card's accessible interface, which is then kept.
    markAsAlertDialog(m_card);
    m_card->setAccessibleName(heading);
    m_layout = new QVBoxLayout(m_card);
    m_layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_layout->setSpacing(kSpacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel(m_card);
    icon->setPixmap(linePixmap("triangle-exclamation-point", kIconSize, kWarning,
                               window ? window->devicePixelRatioF() : 1));
    icon->setFixedSize(kIconSize, kIconSize);
    m_title = new QLabel(heading, m_card);
    // The heading is shown literally, even when it contains something that looks like markup.
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate900));
    header->addWidget(icon);
    header->addWidget(m_title, 1);
    m_layout->addLayout(header);
}

// The card is placed explicitly because show() brings no resize event when the size is unchanged,
// while the card's content may have changed. Toasts are lifted last, since raise() has just put
// the overlay above them.
void CardOverlay::showOverlay() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    placeCard();
    keepToastsOnTop(parentWidget());
}

bool CardOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CardOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSoftShadow(painter, QRectF(m_card->geometry()), kRadius, kShadow, ShadowInside::Covered);
}

void CardOverlay::mousePressEvent(QMouseEvent* event) {
    // The editor beneath stays out of reach until the card is answered.
    event->accept();
}

void CardOverlay::resizeEvent(QResizeEvent*) {
    placeCard();
}

void CardOverlay::placeCard() {
    // The card is 460 px wide until 92% of the overlay is less: at 1000 px it stays 460, at 400 px
    // it becomes 368.
    const int width = std::min(kCardWidth, static_cast<int>(this->width() * kMaxWidthShare));
    // Wrapped text needs more height on a narrow card, so the height is asked for at the chosen
    // width. A layout that does not depend on width gives -1 here and falls back to its size hint.
    int height = m_layout->hasHeightForWidth() ? m_layout->heightForWidth(width) : -1;
    if (height < 0)
        height = m_layout->sizeHint().height();
    m_card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    // The shadow belongs to the overlay's painting, so the overlay must be redrawn whenever the
    // card moves or changes size.
    update();
}

} // namespace zyp::app
