#include "shell/floating_dialog.h"

#include "icons/line_icons.h"
#include "shell/toast_area.h"
#include "style/palette.h"
#include "widgets/dialog_card.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <qdrawutil.h>
#include <tuple>

namespace zyp::app {

namespace {

const QColor kBackdrop = palette::kBackdrop;
const QColor kTitleColour = palette::kSlate900;
const QColor kCloseIconColour = palette::kSlate600;
constexpr int kPadding = 20;
constexpr int kSpacing = 14;
constexpr qreal kCardRadius = 14;
constexpr int kCardShadow = 18;
constexpr int kHeaderIconSize = 18;
constexpr int kCloseButtonSize = 28;

// Wrapped text gets taller as it gets narrower, so the height is asked for the width the body will
// really have. A body without such a relation answers with its size hint instead.
int bodyHeightFor(QWidget* body, int width) {
    const int height = body->hasHeightForWidth() ? body->heightForWidth(width) : -1;
    return height >= 0 ? height : body->sizeHint().height();
}

} // namespace

FloatingDialog::FloatingDialog(const QString& iconName, const QString& title, QWidget* window)
    : QWidget(window) {
    // Starts hidden even when the window is shown after it was made.
    hide();
    // Lets open() put the focus on the dialog itself, so that key presses reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    if (window) {
        setGeometry(window->rect());
        // A child widget does not grow with its parent by itself; eventFilter() copies the
        // window's new size.
        window->installEventFilter(this);
    }

    m_card = new DialogCard(this, kCardRadius);
    m_card->setObjectName(QStringLiteral("dialogCard"));
    m_card->installEventFilter(this);
    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_cardLayout->setSpacing(kSpacing);

    m_header = new QWidget(m_card);
    m_header->setObjectName(QStringLiteral("dialogHeader"));
    m_header->setCursor(Qt::OpenHandCursor);
    m_header->installEventFilter(this);
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(8);
    auto* icon = new QLabel(m_header);
    icon->setPixmap(linePixmap(iconName.toStdString(), kHeaderIconSize, kTitleColour,
                               window ? window->devicePixelRatioF() : 1));
    icon->setFixedSize(kHeaderIconSize, kHeaderIconSize);
    m_title = new QLabel(title, m_header);
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, kTitleColour);
    m_title->setPalette(titlePalette);
    // The header takes the presses on its labels, so a drag can start anywhere on it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_closeButton = new QPushButton(m_header);
    m_closeButton->setObjectName(QStringLiteral("dialogClose"));
    m_closeButton->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    m_closeButton->setIcon(lineIcon("x", kCloseIconColour));
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setToolTip(QStringLiteral("Sluiten"));
    m_closeButton->setAccessibleName(QStringLiteral("Sluiten"));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    // Reachable with Tab, but a click on it does not take the focus.
    m_closeButton->setFocusPolicy(Qt::TabFocus);
    m_closeButton->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; border: none; border-radius: 8px; }"
                       "QPushButton:hover { background: %2; }"),
        palette::kSlate100, palette::kSlate200));
    connect(m_closeButton, &QPushButton::clicked, this, &FloatingDialog::dismiss);

    headerLayout->addWidget(icon);
    headerLayout->addWidget(m_title);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_closeButton);
    m_cardLayout->addWidget(m_header);
    setAccessibleName(title);
}

// The body may not be null and has to be another widget than the current one: the old holder is
// deleted, and a scrolled body goes with it.
void FloatingDialog::setBody(QWidget* body, BodyScroll scroll) {
    if (m_bodyHolder) {
        m_cardLayout->removeWidget(m_bodyHolder);
        // Deletion waits for the event loop, so a handler still running inside the old body can
        // finish first.
        m_bodyHolder->deleteLater();
    }
    m_body = body;
    m_bodyHolder = body;
    if (scroll == BodyScroll::Scroll) {
        auto* area = new QScrollArea(m_card);
        area->setFrameShape(QFrame::NoFrame);
        // The body takes the width of the viewport and wraps its text there; with the horizontal
        // bar switched off, wider content could not be reached.
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->viewport()->setAutoFillBackground(false);
        area->setWidget(body);
        // Has to follow setWidget(), which turns the background filling of its widget on.
        body->setAutoFillBackground(false);
        applyThinScrollBars(area);
        m_bodyHolder = area;
    } else {
        body->setParent(m_card);
    }
    body->installEventFilter(this);
    // Index 1 is right below the header, so a footer that was set earlier moves down and stays
    // last. The stretch gives the body the height that header and footer leave.
    m_cardLayout->insertWidget(1, m_bodyHolder, 1);
    placeCard();
}

void FloatingDialog::setFooter(QWidget* footer) {
    if (m_footer) {
        m_cardLayout->removeWidget(m_footer);
        m_footer->deleteLater();
    }
    m_footer = footer;
    footer->setParent(m_card);
    m_cardLayout->addWidget(footer);
    placeCard();
}

// The footer is made without a parent; setFooter() puts it in the card, which then owns it.
QPushButton* FloatingDialog::addCloseFooter() {
    auto* footer = new QWidget;
    auto* layout = new QHBoxLayout(footer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    auto* button = new QPushButton(QStringLiteral("Sluiten"), footer);
    button->setObjectName(QStringLiteral("dialogFooterClose"));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(closeButtonStyle());
    connect(button, &QPushButton::clicked, this, &FloatingDialog::dismiss);
    layout->addWidget(button);
    setFooter(footer);
    return button;
}

void FloatingDialog::setCardSize(const CardSize& size) {
    m_size = size;
    placeCard();
}

void FloatingDialog::setTitle(const QString& title) {
    m_title->setText(title);
    setAccessibleName(title);
}

void FloatingDialog::open() {
    if (isOpen()) {
        raise(); // already open: it stays where the user dragged it
        keepToastsOnTop(parentWidget());
        return;
    }
    m_drag = {};
    setDragging(false);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    // A resize event places the card only when the size has changed. This call also centres a
    // dialog that reopens at its old size, after m_drag was cleared above.
    placeCard();
    setFocus(Qt::OtherFocusReason);
    // raise() has just put the dialog above its siblings, so the toasts are lifted again after it.
    keepToastsOnTop(parentWidget());
}

void FloatingDialog::dismiss() {
    // Keeps closed() to one signal per opening. isHidden() is about the dialog itself, so it can
    // still be dismissed while its window is not visible.
    if (isHidden())
        return;
    hide();
    m_drag = {};
    setDragging(false);
    // Sent last, with the drag state already cleared, so a slot may open the dialog again at once.
    emit closed();
}

bool FloatingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The card follows through resizeEvent().
        setGeometry(parentWidget()->rect());
    } else if (watched == m_header) {
        if (headerMouseEvent(event))
            return true;
    } else if ((watched == m_body || watched == m_card) && event->type() == QEvent::LayoutRequest) {
        // The body asked for another size: keep the card centred on its new size.
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

// Turns presses, moves and releases on the header into steps of m_drag. Returns true for an event
// it has used, which then goes no further.
bool FloatingDialog::headerMouseEvent(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Measured in the dialog and not in the header, because the header moves along with the card.
    // With the card at (100, 80) the header starts at (120, 100), so a press at (30, 10) inside it
    // becomes (150, 110).
    const QPoint at = m_header->mapTo(this, mouse->position().toPoint());
    const editor::PixelPoint pointer{at.x(), at.y()};
    if (type == QEvent::MouseButtonPress) {
        const QPoint corner = m_header->mapTo(this, QPoint(0, 0));
        m_drag = editor::pressDialogHeader(
            m_drag, mouse->button() == Qt::LeftButton, pointer,
            {corner.x(), corner.y(), m_header->width(), m_header->height()});
        setDragging(m_drag.dragging);
    } else if (type == QEvent::MouseMove) {
        // The header holds the pointer from the press on, so moves anywhere arrive here.
        if (!m_drag.dragging)
            return false;
        m_drag = editor::moveDialogDrag(m_drag, pointer, {width(), height()});
        placeCard();
    } else {
        m_drag = editor::releaseDialogDrag(m_drag);
        setDragging(false);
    }
    return true;
}

void FloatingDialog::setDragging(bool dragging) {
    m_header->setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void FloatingDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSoftShadow(painter, QRectF(m_card->geometry()), kCardRadius, kCardShadow,
                    ShadowInside::Covered);
}

void FloatingDialog::mousePressEvent(QMouseEvent* event) {
    // Only presses outside the card arrive here.
    event->accept();
    dismiss();
}

void FloatingDialog::keyPressEvent(QKeyEvent* event) {
    // Accepting the key also stops it from travelling on to the parent window.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // these dialogs stay open on Escape
        return;
    }
    QWidget::keyPressEvent(event);
}

// Ignoring the event leaves the hiding to dismiss(), so closed() is emitted here too.
// QWidget::close() therefore returns false although the dialog is gone.
void FloatingDialog::closeEvent(QCloseEvent* event) {
    // close() hides the dialog the same way as its close button.
    event->ignore();
    dismiss();
}

void FloatingDialog::resizeEvent(QResizeEvent*) {
    placeCard();
}

QSize FloatingDialog::cardSizeFor(QSize window) const {
    // With the default 480 and 0.92, a window 1000 wide gives 480 and a window 500 wide gives 460.
    const int width = std::max(
        0, std::min(m_size.width, static_cast<int>(window.width() * m_size.maxWidthShare)));
    // A fixed share ignores the content and maxHeightShare. With share 0.8 and maxHeight 640, a
    // window 900 high asks for 720 and gets 640.
    if (m_size.heightShare > 0) {
        int height = static_cast<int>(window.height() * m_size.heightShare);
        if (m_size.maxHeight > 0)
            height = std::min(height, m_size.maxHeight);
        return {width, height};
    }
    const int inner = std::max(0, width - 2 * kPadding);
    // Has to add up the same paddings and gaps as the card's layout. With a header of 28, a body
    // of 300 and a footer of 32 this is 40 + 28 + 14 + 300 + 14 + 32 = 428. A window 400 high caps
    // it at 340, and the body gets what is left.
    int natural = 2 * kPadding + m_header->sizeHint().height();
    if (m_body)
        natural += kSpacing + bodyHeightFor(m_body, inner);
    if (m_footer)
        natural += kSpacing + m_footer->sizeHint().height();
    const int cap = static_cast<int>(window.height() * m_size.maxHeightShare);
    return {width, std::max(0, std::min(natural, cap))};
}

void FloatingDialog::placeCard() {
    // Style sheets change sizes; measure the body as it will be drawn.
    m_card->ensurePolished();
    const QSize card = cardSizeFor(size());
    const QPoint centred((width() - card.width()) / 2, (height() - card.height()) / 2);
    const QRect placed(centred + QPoint(m_drag.offset.x, m_drag.offset.y), card);
    // A body that only rearranged itself inside the card leaves the backdrop and the shadow as
    // they were.
    if (placed == m_card->geometry())
        return;
    m_card->setGeometry(placed);
    update();
}

// The handle has a 2 px border in the colour of the track, so in a bar of 10 px it looks 6 px
// wide.
QString thinScrollBarStyleSheet() {
    return palette::sheet(
        QStringLiteral(
            "QScrollBar:vertical { width: 10px; background: %1; border: none; margin: 0; }"
            "QScrollBar:horizontal { height: 10px; background: %1; border: none; margin: 0; }"
            "QScrollBar::handle { background: %2; border: 2px solid %1;"
            " border-radius: 5px; }"
            "QScrollBar::handle:vertical { min-height: 24px; }"
            "QScrollBar::handle:horizontal { min-width: 24px; }"
            "QScrollBar::handle:hover { background: %3; }"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none;"
            " background: none; }"
            "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"),
        palette::kSlate100, palette::kSlate400, palette::kSlate500);
}

// Appended, so the rules the area already has stay in force. Each call adds the text once more, so
// one call per area is enough.
void applyThinScrollBars(QAbstractScrollArea* area) {
    area->setStyleSheet(area->styleSheet() + thinScrollBarStyleSheet());
}

namespace {

// The layers themselves: each grows outwards by one pixel, so together they add up to a shade
// fading with the distance from the edge, a little lower than the shape as if lit from above.
void paintShadowLayers(QPainter& painter, const QRectF& rect, qreal radius, int spread) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::withAlpha(palette::kSlate900, 3));
    const QRectF lowered = rect.translated(0, spread / 3.0);
    for (int grow = spread; grow >= 1; --grow) {
        painter.drawRoundedRect(lowered.adjusted(-grow, -grow, grow, grow), radius + grow,
                                radius + grow);
    }
    painter.restore();
}

// The picture is the shadow of a shape just large enough for its rounded corners, with one pixel
// of straight edge between them; stretching that pixel gives the shadow of any larger shape.
int shadowCore(qreal radius) {
    return 2 * (static_cast<int>(std::ceil(radius)) + 2) + 1;
}

int shadowMargin(qreal radius, int spread) {
    return spread + 1 + static_cast<int>(std::ceil(radius)) + 2;
}

} // namespace

QPixmap softShadowPicture(qreal radius, int spread, qreal ratio) {
    static std::map<std::tuple<qreal, int, qreal>, QPixmap> pictures;
    auto& picture = pictures[{radius, spread, ratio}];
    if (!picture.isNull())
        return picture;
    const int core = shadowCore(radius);
    const int side = core + 2 * (spread + 1);
    // Taller than wide by the shadow's drop, so that the shape's edges stay whole pixels.
    const int drop = static_cast<int>(std::ceil(spread / 3.0));
    picture = QPixmap(QSize(static_cast<int>(std::ceil(side * ratio)),
                            static_cast<int>(std::ceil((side + drop) * ratio))));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintShadowLayers(painter, QRectF(spread + 1, spread + 1, core, core), radius, spread);
    return picture;
}

void paintSoftShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread,
                     ShadowInside inside) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const int core = shadowCore(radius);
    const QSize size(static_cast<int>(std::lround(rect.width())),
                     static_cast<int>(std::lround(rect.height())));
    if (size.width() < core || size.height() < core) {
        paintShadowLayers(painter, rect, radius, spread);
        return;
    }
    // Drawn once as a picture and stretched between its corners, instead of layering the whole
    // shape again on every paint.
    const QPixmap picture = softShadowPicture(radius, spread, ratio);
    const int margin = shadowMargin(radius, spread);
    const int drop = static_cast<int>(std::ceil(spread / 3.0));
    // The drop moves the shape's straight edges down: the top corners reach that much lower.
    const QMargins corners(margin, margin + drop, margin, margin);
    painter.save();
    painter.translate(rect.topLeft());
    const QRect target(-(spread + 1), -(spread + 1), size.width() + 2 * (spread + 1),
                       size.height() + 2 * (spread + 1) + drop);
    if (inside == ShadowInside::Covered) {
        // The shape hides the stretched middle, the largest piece to blend: it is left out.
        const QRect middle = target.marginsRemoved(corners);
        painter.setClipRegion(QRegion(target).subtracted(middle), Qt::IntersectClip);
    }
    qDrawBorderPixmap(&painter, target, corners, picture);
    painter.restore();
}

} // namespace zyp::app
