#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace zyp::app {

class TextField;

// A text field filling the row and a blue button with a send icon beside it. The button is
// disabled while the field holds only white space; the button and Enter in the field emit `sent`
// with the trimmed text. The field keeps its text: the owner empties it when it should.
class SendRow : public QWidget {
    Q_OBJECT
public:
    SendRow(const QString& placeholder, const QString& buttonText, QWidget* parent = nullptr);
    QLineEdit* input();
    QPushButton* button() { return m_button; }
    void setText(const QString& text);
    void setMonospace(bool on);
    // Longer text, typed or pasted, is cut to `length` characters.
    void setMaxLength(int length);

signals:
    void sent(const QString& trimmed);

private:
    void send();
    void updateButton();

    TextField* m_field;
    QPushButton* m_button;
};

} // namespace zyp::app
