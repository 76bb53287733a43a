/*
 * Turns a given scroll area into a styled column: it sets the area's frame, bars and background,
 * then puts in a fresh content widget with a vertical layout.
 */
#include "help/help_scroll_area.h"

#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QVBoxLayout>

namespace zyp::app {

QVBoxLayout* makeHelpScrollColumn(QScrollArea* area) {
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    applyThinScrollBars(area);
    // White like the card: a scroll area and its viewport otherwise show the window's grey.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("helpScrollContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    // Appended to the sheet the area already has, since setStyleSheet replaces the whole text and
    // would drop it.
    area->setStyleSheet(area->styleSheet() +
                        palette::sheet(QStringLiteral("QWidget#helpScrollContent,"
                                                      " QAbstractScrollArea { background: %1; }"),
                                       palette::kWhite));
    auto* column = new QVBoxLayout(content);
    // The area takes ownership of the content, and with it of the returned layout.
    area->setWidget(content);
    return column;
}

} // namespace zyp::app
