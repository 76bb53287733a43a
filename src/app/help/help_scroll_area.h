#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace zyp::app {

// Makes `area` one of the help dialog's scrolling columns: no frame, on the card's white, thin
// scroll bars, no sideways scrolling, its content a column that follows the area's width. Returns
// the column's layout.
QVBoxLayout* makeHelpScrollColumn(QScrollArea* area);

} // namespace zyp::app
