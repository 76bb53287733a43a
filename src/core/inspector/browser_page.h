#pragma once

#include "model/network.h"
#include "sim/web_request.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::inspector {

// What the page frame of a Webbrowser tab shows.
enum class BrowserPhase { Idle, Loading, Answered };
// How a web page is shown: rendered, or its HTML text.
enum class PageView { Page, Source };

// The state of one Webbrowser tab; it lives as long as its device window.
struct BrowserState {
    std::string address; // the text of the address field
    PageView view = PageView::Page;
    BrowserPhase phase = BrowserPhase::Idle;
    sim::PageState page; // while answered
};

// Starts a request for `text`: the field shows the trimmed text, the page view returns and the
// frame shows loading. Returns the trimmed text to evaluate; none for a blank text, and then the
// state is left as it was.
std::optional<std::string> startNavigation(BrowserState& state, std::string_view text);

// An answer arrives; with several requests under way each answer replaces the page as it comes.
void answerNavigation(BrowserState& state, sim::PageState page);

// A button under the address field; a button without a target does nothing.
struct BrowserShortcut {
    std::string text;
    std::optional<std::string> target;
    bool operator==(const BrowserShortcut&) const = default;
};

// The shortcut buttons for a network, in the order they are shown.
std::vector<BrowserShortcut> browserShortcuts(const model::Network& network);

// The part of a web page that is rendered: all of it up to `limit` bytes, else the start of it
// cut at a character boundary. Larger pages would keep the window busy.
inline constexpr std::size_t kRenderedHtmlLimit = 64 * 1024;
struct RenderedHtml {
    std::string_view html;
    bool cut = false;
    // The page is laid out only when this is false; see pageTooComplex.
    bool tooComplex = false;
};
RenderedHtml renderedHtml(std::string_view html, std::size_t limit = kRenderedHtmlLimit);

// The page view lays out tables inside tables in a time that multiplies with every level, lays out
// all text of a table and of a paragraph at once, and deep nesting, very many cells or elements
// and very long words cost far more than their size.
// Past these limits a page is shown as its source instead, so the window never waits long for
// it (the hostile-page benchmark measures the worst pages just inside them). Each is above what
// a school page needs.
struct PageLimits {
    std::size_t tableDepth = 3;
    std::size_t cells = 150;
    std::size_t depth = 100; // elements inside each other, the tables included
    std::size_t elements = 4000;
    std::size_t word = 300;        // bytes of text without a space or a tag
    std::size_t paragraph = 16000; // bytes of text between two block elements
    std::size_t tableText = 4000;  // bytes of text inside tables, all tables together
};
// One pass over the text, the tags read as the page view reads them closely enough to count.
bool pageTooComplex(std::string_view html, const PageLimits& limits = {});

// The source as the source view shows it: every line longer than `width` bytes broken after
// each `width` bytes (at a character boundary), since one long line is laid out whole, however
// little of it is in sight. Shorter lines are as they are.
inline constexpr std::size_t kSourceLineWidth = 200;
std::string sourceLines(std::string_view html, std::size_t width = kSourceLineWidth);

inline constexpr std::string_view kTooComplexNote =
    "Deze pagina is te ingewikkeld om weer te geven (te veel tabellen in elkaar, te veel "
    "onderdelen, te lange woorden of te veel tekst in één alinea of tabel); daarom wordt de "
    "broncode getoond.";

} // namespace zyp::inspector
