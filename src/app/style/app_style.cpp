#include "style/app_style.h"

#include "style/palette.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace zyp::app {

namespace {

// A tooltip is a dark card, so that it stands out over the white panels and menus it usually
// covers. The drop-down list of a combo box is a white card like the menus, instead of Qt's grey.
const char* const kAppStyle = R"(
QToolTip { background-color: %1; color: %2; border: 1px solid %3; padding: 4px 8px;
           font-size: 12px; font-weight: 600; }
QComboBox QAbstractItemView { background-color: %2; color: %1; border: 1px solid %4;
                              outline: 0; }
)";

} // namespace

void applyAppStyle() {
    QPalette colours = QApplication::palette();
    colours.setColor(QPalette::ToolTipBase, palette::kSlate800);
    colours.setColor(QPalette::ToolTipText, palette::kWhite);
    // Also when the window is not active, so a list does not turn grey under a menu.
    colours.setColor(QPalette::All, QPalette::Highlight, palette::kSelection);
    colours.setColor(QPalette::All, QPalette::HighlightedText, palette::kWhite);
    QApplication::setPalette(colours);
    QToolTip::setPalette(colours);

    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app != nullptr) {
        app->setStyleSheet(palette::sheet(QString::fromLatin1(kAppStyle), palette::kSlate800,
                                          palette::kWhite, palette::kSlate900, palette::kSlate200));
    }
}

} // namespace zyp::app
