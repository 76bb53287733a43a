/*
 * Fills each line greedily with words until the next one would make it too wide.
 */
#include "scene/text_layout.h"

#include <sstream>

namespace zyp::scene {

std::vector<std::string> wrapWords(const std::string& text, const Font& font, double maxWidth,
                                   const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        if (line.empty()) {
            line = word;
            continue;
        }
        // The whole candidate line is measured, its space included. The first word of a line skips
        // this check, which is how an overlong word gets its own line.
        std::string longer = line;
        longer.append(" ").append(word);
        if (measure(longer, font) <= maxWidth) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace zyp::scene
