#include "model/shown_text.h"

namespace zyp::model {

std::string shownText(std::string_view text, std::size_t length) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Each character starts with a byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        if (characters == length)
            return std::string(text.substr(0, at)) + "…";
        ++characters;
    }
    return std::string(text);
}

} // namespace zyp::model
