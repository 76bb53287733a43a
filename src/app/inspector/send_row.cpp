#include "inspector/send_row.h"

#include "icons/line_icons.h"
#include "style/palette.h"
#include "widgets/fields.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zyp::app {

SendRow::SendRow(const QString& placeholder, const QString& buttonText, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_field = new TextField(QString(), placeholder, this);
    row->addWidget(m_field, 1);
    m_button = new QPushButton(lineIcon("send", palette::kWhite), buttonText, this);
    m_button->setObjectName(QStringLiteral("sendButton"));
    m_button->setIconSize(QSize(14, 14));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton#sendButton { background: %1; color: %2; border: none;"
                       " border-radius: 7px; padding: 8px 14px; font-size: 13px;"
                       " font-weight: 600; }"
                       "QPushButton#sendButton:hover { background: %3; }"
                       "QPushButton#sendButton:disabled { background: %4; }"),
        palette::kBlue600, palette::kWhite, palette::kBlue700, palette::kBlue300));
    // Aligned to the bottom so the button lines up with the input when the field is the taller of
    // the two.
    row->addWidget(m_button, 0, Qt::AlignBottom);
    connect(m_button, &QPushButton::clicked, this, &SendRow::send);
    connect(input(), &QLineEdit::returnPressed, this, &SendRow::send);
    connect(input(), &QLineEdit::textChanged, this, &SendRow::updateButton);
    // No text change has been signalled yet, so the button's first state is set by hand.
    updateButton();
}

QLineEdit* SendRow::input() {
    return m_field->input();
}

void SendRow::setText(const QString& text) {
    m_field->setText(text);
    // Called directly, so the button is right whether or not setting the text makes the input emit
    // textChanged.
    updateButton();
}

void SendRow::setMonospace(bool on) {
    m_field->setMonospace(on);
}

void SendRow::setMaxLength(int length) {
    input()->setMaxLength(length);
}

void SendRow::send() {
    // Enter in the field arrives here even while the button is disabled, so blank text has to be
    // stopped here too. "  hi " is sent as "hi", and three spaces send nothing.
    const QString trimmed = input()->text().trimmed();
    if (!trimmed.isEmpty())
        emit sent(trimmed);
}

void SendRow::updateButton() {
    m_button->setEnabled(!input()->text().trimmed().isEmpty());
}

} // namespace zyp::app
