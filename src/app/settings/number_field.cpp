#include "settings/number_field.h"

#include "editor/settings_form.h"
#include "icons/line_icons.h"
#include "style/palette.h"
#include "widgets/fields.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Also the right text margin of the input, so a wider arrow strip moves the end of the text along
// with it.
constexpr int kArrowsWidth = 16;
constexpr int kArrowIconPx = 10;

// The two arrows at the right end of the input: the upper half steps up, the lower down.
class StepArrows : public QWidget {
public:
    StepArrows(QLineEdit* input, NumberField& field) : QWidget(input), m_field(field) {
        setCursor(Qt::ArrowCursor);
        setFixedWidth(kArrowsWidth);
        // The text stops before the arrows.
        input->setTextMargins(0, 0, kArrowsWidth, 0);
    }

    // Must run again whenever the input changes size, as no layout manages this child. For an
    // input of 200 by 32 the strip lies at x = 200 - 16 - 6 = 178, y = 4, and is 24 high.
    void place() {
        auto* input = parentWidget();
        setGeometry(input->width() - kArrowsWidth - 6, 4, kArrowsWidth, input->height() - 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The icons meet at the middle. With a height of 24, half is 12, so the upper icon covers
        // y 2 to 12 and the lower one 12 to 22, both at x = (16 - 10) / 2 = 3.
        const int half = height() / 2;
        const int x = (width() - kArrowIconPx) / 2;
        paintLineIcon(painter, "chevron-up",
                      QRectF(x, half - kArrowIconPx, kArrowIconPx, kArrowIconPx),
                      palette::kSlate500);
        paintLineIcon(painter, "chevron-down", QRectF(x, half, kArrowIconPx, kArrowIconPx),
                      palette::kSlate500);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        m_field.step(event->position().y() < height() / 2.0 ? 1 : -1);
        // The click landed on this child widget, so the input is given the focus explicitly;
        // typing and the arrow keys then work on it straight away.
        m_field.input()->setFocus(Qt::MouseFocusReason);
    }

private:
    NumberField& m_field;
};

} // namespace

NumberField::NumberField(const QString& label, double lowest, double highest, QWidget* parent)
    : QWidget(parent), m_lowest(lowest), m_highest(highest) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_field = new TextField(label, QString(), this);
    // Every part of the pattern is optional, so unfinished text such as "-" or an empty field
    // passes and is reported through edited too, while "1e3" is refused.
    auto* in = m_field->input();
    // Only what a number field takes: digits, a minus sign and a decimal point.
    in->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), in));
    in->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The filter uses m_arrows on a resize. That pointer is set on the next line, before the
    // column below can lay out the input.
    in->installEventFilter(this);
    m_arrows = new StepArrows(in, *this);
    m_hint = hint(QString(), this);
    m_hint->hide();
    column->addWidget(m_field);
    column->addWidget(m_hint);
    connect(m_field, &TextField::edited, this, &NumberField::edited);
}

QLineEdit* NumberField::input() const {
    return m_field->input();
}

// Rewrites the text unless the input has the focus and already reads as the same number. With the
// focus, a different value still replaces the text, for example after the defaults were restored.
void NumberField::setValue(double value) {
    if (input()->hasFocus() && editor::typedNumber(input()->text().toStdString()) == value)
        return;
    m_field->setText(QString::fromStdString(editor::numberText(value)));
}

void NumberField::setHint(const QString& text) {
    if (m_hint->text() != text)
        m_hint->setText(text);
    m_hint->setVisible(!text.isEmpty());
}

// Starts from the text on display, not from a stored value. The new text is set before edited goes
// out, so a setValue() call made in response already finds the matching number in the input.
void NumberField::step(int steps) {
    const double current = editor::typedNumber(input()->text().toStdString());
    const auto text = QString::fromStdString(
        editor::numberText(editor::steppedNumber(current, steps, m_lowest, m_highest)));
    m_field->setText(text);
    emit edited(text);
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        // The cast holds because the constructor puts a StepArrows in m_arrows; the header knows
        // it just as a QWidget, since the class is local to this source.
        static_cast<StepArrows*>(m_arrows)->place();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            // Returning true keeps the key from the line edit. Resizes and other keys return
            // false, so the input still handles those itself.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace zyp::app
