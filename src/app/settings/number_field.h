#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace zyp::app {

class TextField;

// A labelled number input with up and down arrows (and the arrow keys) that step within its
// range, and a hint line below. What is typed is not held to the range: the
// caller decides how the typed text is stored.
class NumberField : public QWidget {
    Q_OBJECT
public:
    NumberField(const QString& label, double lowest, double highest, QWidget* parent = nullptr);

    // Shows the stored value, unless the user is typing a text that stands for it (an empty
    // field that stored 0 stays empty while it has the focus).
    void setValue(double value);
    void setHint(const QString& hint); // hidden when empty
    QLineEdit* input() const;
    QLabel* hintLabel() const { return m_hint; }
    // One arrow step up (positive) or down, as the arrows do.
    void step(int steps);

signals:
    void edited(const QString& text); // typed, or stepped with the arrows

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextField* m_field;
    QWidget* m_arrows;
    QLabel* m_hint;
    double m_lowest;
    double m_highest;
};

} // namespace zyp::app
