#include "shell/message_card.h"

#include "style/palette.h"
#include "widgets/dialog_card.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

bool isClosingKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

MessageCard::MessageCard(QWidget* window, const QString& heading) : CardOverlay(window, heading) {
    setObjectName(QStringLiteral("messageCard"));
    card()->setObjectName(QStringLiteral("messageCardBox"));
    title()->setObjectName(QStringLiteral("messageTitle"));

    m_message = new QLabel(card());
    m_message->setObjectName(QStringLiteral("messageText"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    QFont messageFont = m_message->font();
    messageFont.setPixelSize(13);
    m_message->setFont(messageFont);
    m_message->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kSlate700));
    cardLayout()->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("OK"), card());
    m_ok->setObjectName(QStringLiteral("messageOk"));
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setStyleSheet(closeButtonStyle());
    buttons->addWidget(m_ok);
    cardLayout()->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &MessageCard::dismiss);
}

void MessageCard::open(const QString& text) {
    m_message->setText(text);
    card()->setAccessibleDescription(text);
    // Asked before showOverlay(), while the hidden state still tells a first opening from a change
    // of text.
    if (isHidden())
        qApp->installEventFilter(this);
    showOverlay();
    m_ok->setFocus(Qt::OtherFocusReason);
}

void MessageCard::exec(const QString& text) {
    open(text);
    QEventLoop loop;
    connect(this, &MessageCard::closed, &loop, &QEventLoop::quit);
    // The window, and this card with it, may go while the message is open.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Nothing of the card may be used after this line, as its destruction also ends the loop.
    loop.exec();
}

void MessageCard::dismiss() {
    if (isHidden())
        return;
    qApp->removeEventFilter(this);
    hide();
    emit closed();
}

// Objects that are not widgets and widgets of other windows keep their keys. For the card's own
// window every key is swallowed, so Tab cannot move the focus behind the message. The cast to
// QKeyEvent relies on eventFilter() passing key events only.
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
    const auto type = event->type();
    if (isOpen() && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                     type == QEvent::ShortcutOverride))
        return blocksKey(watched, event);
    return CardOverlay::eventFilter(watched, event);
}

} // namespace zyp::app
