#pragma once

// The main window's size, place and maximised state, remembered between runs: as one settings
// text, and fitted to the screen it returns to.

#include "editor/dialog_drag.h"

#include <optional>
#include <string>
#include <string_view>

namespace zyp::editor {

struct WindowMemory {
    PixelRect rect;
    bool maximised = false;
    bool operator==(const WindowMemory&) const = default;
};

// The settings key under which the text is kept.
inline constexpr std::string_view kWindowMemoryKey = "window/geometry";

// "x y width height maximised", as "120 80 1024 700 0".
std::string windowMemoryText(const WindowMemory& memory);
// None for a text that is not five whole numbers with a positive width and height.
std::optional<WindowMemory> parseWindowMemory(std::string_view text);

// The window at most as large as `screen` (the part free of panels) and at least `least`,
// moved as little as needed to lie on it whole. Without a remembered place, the first start
// size centred on the screen.
PixelRect fitToScreen(const std::optional<PixelRect>& remembered, const PixelRect& screen,
                      int firstWidth, int firstHeight, int leastWidth, int leastHeight);

} // namespace zyp::editor
