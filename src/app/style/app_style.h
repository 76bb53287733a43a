#pragma once

namespace zyp::app {

// Gives the widgets that Qt draws on its own (tooltips, the selected row of a list, selected
// text) the program's colours instead of the platform's. Call once, after the QApplication exists
// and before windows are made.
void applyAppStyle();

} // namespace zyp::app
