/*
 * Chooses the interface and fixed-width fonts from what is installed, walking a list in order of
 * preference and falling back on the system's own font.
 */
#include "host/app_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace zyp::app {

QString interfaceFontFamily() {
    const QStringList preferred{QStringLiteral("Inter"), QStringLiteral("Avenir"),
                                QStringLiteral("Helvetica"), QStringLiteral("Arial")};
    for (const QString& family : preferred) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont monospaceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont setUpAppFonts() {
    QFont font = QApplication::font();
    // Only the family list and the style hint of the current application font change, so its size
    // and weight carry over.
    font.setFamilies({interfaceFontFamily()});
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    return monospaceFont();
}

} // namespace zyp::app
