#pragma once

#include <string_view>

namespace zyp::app {

// The Dutch usage of every option, for `zyp-tool --help`.
std::string_view usageText();

// Whether the first argument asks for the usage (--help or -h). Read before Qt starts, so the
// usage is printed with or without a display.
bool usageRequested(int argc, char* argv[]);

// Said instead of Qt's own abort when the program starts without a window system.
std::string_view noDisplayText();
// No X or Wayland display to open a window on, and no other Qt platform asked for. Linux only:
// elsewhere the window system needs no such variable.
bool displayMissing();

} // namespace zyp::app
