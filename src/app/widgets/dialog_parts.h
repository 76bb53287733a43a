#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace zyp::app {

// A wrapping label in one size, weight and colour, for the texts of a dialog's body.
QLabel* styledLabel(const QString& text, int pixelSize, bool bold, const QColor& colour,
                    QWidget* parent = nullptr);

// A 1 px slate-200 line; `vertical` for one between columns.
QFrame* dividerLine(QWidget* parent = nullptr, bool vertical = false);

} // namespace zyp::app
