#include "help/help_scroll_area.h"

#include "shell/floating_dialog.h"

#include <QVBoxLayout>

namespace zyp::app {

QVBoxLayout* makeHelpScrollColumn(QScrollArea* area) {
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    applyThinScrollBars(area);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    area->setWidget(content);
    return column;
}

} // namespace zyp::app
