#pragma once

#include "style/palette.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace zyp::app {

// A label in one pixel size, weight and palette colour: column heads, port names, error lines.
inline QLabel* textLabel(const QString& text, int pixelSize, QFont::Weight weight,
                         const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    label->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), colour));
    return label;
}

} // namespace zyp::app
