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

int bodyHeightFor(QWidget* body, int width) {
    const int height = body->hasHeightForWidth() ? body->heightForWidth(width) : -1;
    return height >= 0 ? height : body->sizeHint().height();
}

} // namespace

FloatingDialog::FloatingDialog(const QString& iconName, const QString& title, QWidget* window)
    : QWidget(window) {
    // Starts hidden even when the window is shown after it was made.
    hide();
    setFocusPolicy(Qt::StrongFocus);
    if (window) {
        setGeometry(window->rect());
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

void FloatingDialog::setBody(QWidget* body, BodyScroll scroll) {
    if (m_bodyHolder) {
        m_cardLayout->removeWidget(m_bodyHolder);
        m_bodyHolder->deleteLater();
    }
    m_body = body;
    m_bodyHolder = body;
    if (scroll == BodyScroll::Scroll) {
        auto* area = new QScrollArea(m_card);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->viewport()->setAutoFillBackground(false);
        area->setWidget(body);
        body->setAutoFillBackground(false);
        applyThinScrollBars(area);
        m_bodyHolder = area;
    } else {
        body->setParent(m_card);
    }
    body->installEventFilter(this);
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
    placeCard();
    setFocus(Qt::OtherFocusReason);
    keepToastsOnTop(parentWidget());
}

void FloatingDialog::dismiss() {
    if (isHidden())
        return;
    hide();
    m_drag = {};
    setDragging(false);
    emit closed();
}

bool FloatingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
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

bool FloatingDialog::headerMouseEvent(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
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
    paintSoftShadow(painter, QRectF(m_card->geometry()), kCardRadius, kCardShadow);
}

void FloatingDialog::mousePressEvent(QMouseEvent* event) {
    // Only presses outside the card arrive here.
    event->accept();
    dismiss();
}

void FloatingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // these dialogs stay open on Escape
        return;
    }
    QWidget::keyPressEvent(event);
}

void FloatingDialog::closeEvent(QCloseEvent* event) {
    // close() hides the dialog the same way as its close button.
    event->ignore();
    dismiss();
}

void FloatingDialog::resizeEvent(QResizeEvent*) {
    placeCard();
}

QSize FloatingDialog::cardSizeFor(QSize window) const {
    const int width = std::max(
        0, std::min(m_size.width, static_cast<int>(window.width() * m_size.maxWidthShare)));
    if (m_size.heightShare > 0) {
        int height = static_cast<int>(window.height() * m_size.heightShare);
        if (m_size.maxHeight > 0)
            height = std::min(height, m_size.maxHeight);
        return {width, height};
    }
    const int inner = std::max(0, width - 2 * kPadding);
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
    m_card->setGeometry(QRect(centred + QPoint(m_drag.offset.x, m_drag.offset.y), card));
    update();
}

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

void applyThinScrollBars(QAbstractScrollArea* area) {
    area->setStyleSheet(area->styleSheet() + thinScrollBarStyleSheet());
}

void paintSoftShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread) {
    // Layers that grow outwards add up to a shade fading with the distance from the edge,
    // a little lower than the shape as if lit from above.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::withAlpha(palette::kSlate900, 3));
    const QRectF lowered = rect.translated(0, spread / 3.0);
    for (int grow = spread; grow >= 1; --grow) {
        painter.drawRoundedRect(lowered.adjusted(-grow, -grow, grow, grow), radius + grow,
                                radius + grow);
    }
    painter.restore();
}

} // namespace zyp::app
