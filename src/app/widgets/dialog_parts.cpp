#include "widgets/dialog_parts.h"

#include "style/palette.h"

#include <QFrame>
#include <QLabel>

namespace zyp::app {

QLabel* styledLabel(const QString& text, int pixelSize, bool bold, const QColor& colour,
                    QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    label->setWordWrap(true);
    return label;
}

QFrame* dividerLine(QWidget* parent, bool vertical) {
    auto* line = new QFrame(parent);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setStyleSheet(
        palette::sheet(QStringLiteral("background: %1; border: none;"), palette::kSlate200));
    return line;
}

} // namespace zyp::app
