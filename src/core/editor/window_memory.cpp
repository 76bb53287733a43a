#include "editor/window_memory.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace zyp::editor {

std::string windowMemoryText(const WindowMemory& memory) {
    const auto& r = memory.rect;
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
           std::to_string(r.height) + " " + (memory.maximised ? "1" : "0");
}

std::optional<WindowMemory> parseWindowMemory(std::string_view text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        int value = 0;
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (error != std::errc() || (end != text.data() + text.size() && *end != ' '))
            return std::nullopt;
        numbers.push_back(value);
        at = static_cast<std::size_t>(end - text.data());
    }
    if (numbers.size() != 5 || numbers[2] <= 0 || numbers[3] <= 0 ||
        (numbers[4] != 0 && numbers[4] != 1))
        return std::nullopt;
    return WindowMemory{{numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[4] == 1};
}

PixelRect fitToScreen(const std::optional<PixelRect>& remembered, const PixelRect& screen,
                      int firstWidth, int firstHeight, int leastWidth, int leastHeight) {
    const int width =
        std::max(leastWidth, std::min(remembered ? remembered->width : firstWidth, screen.width));
    const int height = std::max(
        leastHeight, std::min(remembered ? remembered->height : firstHeight, screen.height));
    const auto place = [](int wanted, int start, int room, int size) {
        // A window larger than the screen (its least size is) keeps its top or left edge on it.
        return std::max(start, std::min(wanted, start + room - size));
    };
    if (!remembered)
        return {screen.x + std::max(0, (screen.width - width) / 2),
                screen.y + std::max(0, (screen.height - height) / 2), width, height};
    return {place(remembered->x, screen.x, screen.width, width),
            place(remembered->y, screen.y, screen.height, height), width, height};
}

} // namespace zyp::editor
