#pragma once

#include "scene/display_list.h"

#include <string>
#include <vector>

namespace zyp::scene {

// Breaks text into lines at spaces so that each line fits `maxWidth` where it can; a word wider
// than that keeps a line of its own. Runs of spaces count as one. Empty text gives no lines.
std::vector<std::string> wrapWords(const std::string& text, const Font& font, double maxWidth,
                                   const TextMeasure& measure);

} // namespace zyp::scene
