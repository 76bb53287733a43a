#pragma once

#include <QFont>
#include <QString>

namespace zyp::app {

// The family of the interface text: the first of Inter, Avenir, Helvetica and Arial that is
// installed, else the system's sans-serif.
QString interfaceFontFamily();

// The font for addresses, port numbers, interface labels and console logs.
QFont monospaceFont();

// Makes the interface family the application's default font (keeping the system's size) and
// returns monospaceFont(). Call once, after the QApplication exists and before windows are made.
QFont setUpAppFonts();

} // namespace zyp::app
