#pragma once

#include "inspector/fields.h"

#include <QVBoxLayout>

namespace zyp::app {

// The column of a tab body, packed at the top by a stretch below the sections (call
// `finishColumn` after the last one). Packing by the layout's own top alignment would hold the
// sections to their preferred height, which squeezes them where a narrow window wraps text onto
// more lines than at the preferred width.
inline QVBoxLayout* tabColumn(QWidget* body) {
    auto* column = bodyColumn(body);
    column->setAlignment(Qt::Alignment());
    return column;
}

inline void finishColumn(QVBoxLayout* column) {
    column->addStretch(1);
}

} // namespace zyp::app
