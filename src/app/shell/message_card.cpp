#include "shell/message_card.h"

#include "icons/line_icons.h"
#include "shell/dialog_card.h"
#include "shell/floating_dialog.h"
#include "shell/toast_area.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

const QColor kBackdrop(15, 23, 42, 115); // rgba(15, 23, 42, 0.45)
const QColor kWarning(0xf5, 0x9e, 0x0b);
constexpr int kCardWidth = 460;
constexpr double kMaxWidthShare = 0.92;
constexpr int kPadding = 20;
constexpr int kSpacing = 14;
constexpr qreal kRadius = 14;
constexpr int kShadow = 18;
constexpr int kIconSize = 20;

bool isClosingKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

MessageCard::MessageCard(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("messageCard"));
    hide();
    if (window) {
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

    m_card = new DialogCard(this, kRadius);
    markAsAlertDialog(m_card);
    m_card->setObjectName(QStringLiteral("messageCardBox"));
    auto* layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kSpacing);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel(m_card);
    icon->setPixmap(linePixmap("triangle-exclamation-point", kIconSize, kWarning,
                               window ? window->devicePixelRatioF() : 1));
    icon->setFixedSize(kIconSize, kIconSize);
    m_title = new QLabel(m_card);
    m_title->setObjectName(QStringLiteral("messageTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: #0f172a;"));
    header->addWidget(icon);
    header->addWidget(m_title, 1);
    layout->addLayout(header);

    m_message = new QLabel(m_card);
    m_message->setObjectName(QStringLiteral("messageText"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    QFont messageFont = m_message->font();
    messageFont.setPixelSize(13);
    m_message->setFont(messageFont);
    m_message->setStyleSheet(QStringLiteral("color: #334155;"));
    layout->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), m_card);
    m_ok->setObjectName(QStringLiteral("messageOk"));
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: #334155; border: 1px solid #e2e8f0;"
        " border-radius: 8px; padding: 7px 16px; font-size: 13px; font-weight: 600; }"
        "QPushButton:hover { background: #f8fafc; }"));
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &MessageCard::dismiss);
}

void MessageCard::open(const QString& title, const QString& text) {
    m_title->setText(title);
    m_message->setText(text);
    m_card->setAccessibleName(title);
    m_card->setAccessibleDescription(text);
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    if (isHidden())
        qApp->installEventFilter(this);
    show();
    raise();
    placeCard();
    m_ok->setFocus(Qt::OtherFocusReason);
    keepToastsOnTop(parentWidget());
}

void MessageCard::exec(const QString& title, const QString& text) {
    open(title, text);
    QEventLoop loop;
    connect(this, &MessageCard::closed, &loop, &QEventLoop::quit);
    // The window, and this card with it, may go while the message is open.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void MessageCard::dismiss() {
    if (isHidden())
        return;
    qApp->removeEventFilter(this);
    hide();
    emit closed();
}

bool MessageCard::blocksKey(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !parentWidget() || widget->window() != parentWidget()->window())
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (event->type() == QEvent::KeyPress && isClosingKey(key.key())) {
        dismiss();
        return true;
    }
    // No shortcut and no key of the window acts behind the message.
    if (event->type() == QEvent::ShortcutOverride)
        key.accept();
    return true;
}

bool MessageCard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == parentWidget())
            setGeometry(parentWidget()->rect());
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (isOpen())
            return blocksKey(watched, event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MessageCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSoftShadow(painter, QRectF(m_card->geometry()), kRadius, kShadow);
}

void MessageCard::mousePressEvent(QMouseEvent* event) {
    // The editor beneath stays out of reach until the message is closed.
    event->accept();
}

void MessageCard::resizeEvent(QResizeEvent*) {
    placeCard();
}

void MessageCard::placeCard() {
    const int width = std::min(kCardWidth, static_cast<int>(this->width() * kMaxWidthShare));
    auto* layout = m_card->layout();
    int height = layout->hasHeightForWidth() ? layout->heightForWidth(width) : -1;
    if (height < 0)
        height = layout->sizeHint().height();
    m_card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    update();
}

} // namespace zyp::app
