#include "inspector/browser_page.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "model/shown_text.h"

#include <cctype>
#include <string>
#include <vector>

namespace zyp::inspector {

using model::DeviceType;
using model::textOf;

std::optional<std::string> startNavigation(BrowserState& state, std::string_view text) {
    const auto typed = model::trimWhiteSpace(text);
    if (typed.empty())
        return std::nullopt;
    state.address = std::string(typed);
    state.view = PageView::Page;
    state.phase = BrowserPhase::Loading;
    // Drops the previous page so that it does not linger in the state while the new request loads.
    state.page = {};
    return state.address;
}

// Leaves the view alone, so a switch to the HTML source made during loading survives the answer.
void answerNavigation(BrowserState& state, sim::PageState page) {
    state.phase = BrowserPhase::Answered;
    state.page = std::move(page);
}

namespace {

constexpr std::string_view kInternet = "internet";

std::optional<std::string> firstInterfaceAddress(const model::Device& router) {
    for (std::int64_t port = 0; port < model::portCountOf(router); ++port) {
        const auto* interface = model::enterpriseInterfaceAt(router, port);
        if (interface && !model::flagOf(interface->shutdown) &&
            model::isValidAddress(textOf(interface->ipAddress)))
            return textOf(interface->ipAddress);
    }
    return std::nullopt;
}

} // namespace

std::vector<BrowserShortcut> browserShortcuts(const model::Network& network) {
    std::vector<BrowserShortcut> shortcuts;
    for (const auto& device : network.devices) {
        if (device.type != DeviceType::RouterConsumer)
            continue;
        shortcuts.push_back({"Router", model::isStaticMode(device) ? textOf(device.config.ipAddress)
                                                                   : std::string(kInternet)});
        break;
    }
    for (const auto& device : network.devices) {
        if (device.type == DeviceType::Switch && model::isManaged(device))
            shortcuts.push_back(
                {model::shownText(device.label) + " WebGUI", textOf(device.managementIp)});
    }
    for (const auto& device : network.devices) {
        if (device.type == DeviceType::RouterEnterprise)
            shortcuts.push_back(
                {model::shownText(device.label) + " WebGUI", firstInterfaceAddress(device)});
    }
    for (const auto& device : network.devices) {
        if (model::oobEnabled(device))
            shortcuts.push_back(
                {model::shownText(device.label) + " OOB", textOf(model::oobOf(device)->ipAddress)});
    }
    shortcuts.push_back({"Internet (ISP)", std::string(kInternet)});
    return shortcuts;
}

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Elements that never hold others, and those the parser closes by itself at the next of their
// kind: neither adds a level when left open.
bool addsNoLevel(std::string_view name) {
    constexpr std::string_view kNames[] = {
        "br",     "img", "hr", "input", "meta", "link", "area", "base", "col",    "wbr",
        "source", "p",   "li", "td",    "th",   "tr",   "dt",   "dd",   "option", "!doctype"};
    for (const auto known : kNames) {
        if (name == known)
            return true;
    }
    return false;
}

// Elements that end the paragraph before them: the page view lays out a paragraph whole, however
// little of it is in sight.
bool breaksParagraph(std::string_view name) {
    constexpr std::string_view kNames[] = {"p",  "div",   "br",  "li",     "tr",         "td",
                                           "th", "h1",    "h2",  "h3",     "h4",         "h5",
                                           "h6", "hr",    "ul",  "ol",     "dl",         "dt",
                                           "dd", "table", "pre", "center", "blockquote", "address"};
    for (const auto known : kNames) {
        if (name == known)
            return true;
    }
    return false;
}

} // namespace

bool pageTooComplex(std::string_view html, const PageLimits& limits) {
    // The elements open around the current place, as the page view nests them: a closing tag
    // closes its own element and all inside it, and one that matches none is ignored.
    std::vector<std::string> open;
    std::size_t tables = 0;
    std::size_t cells = 0;
    std::size_t elements = 0;
    std::size_t word = 0;
    std::size_t paragraph = 0;
    std::size_t tableText = 0;
    // One byte of text; true when it makes the page too much.
    const auto text = [&](char c) {
        word = isSpace(c) ? 0 : word + 1;
        ++paragraph;
        if (tables > 0)
            ++tableText;
        return word > limits.word || paragraph > limits.paragraph || tableText > limits.tableText;
    };
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c != '<') {
            if (text(c))
                return true;
            ++at;
            continue;
        }
        if (html.substr(at, 4) == "<!--") {
            const auto end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        auto nameAt = at + (closing ? 2 : 1);
        std::string name;
        while (nameAt < html.size() && name.size() < 16 &&
               (std::isalnum(static_cast<unsigned char>(html[nameAt])) || html[nameAt] == '!'))
            name += lower(html[nameAt++]);
        if (name.empty()) {
            // A lone "<" is text.
            if (text(c))
                return true;
            ++at;
            continue;
        }
        const auto end = html.find('>', nameAt);
        at = end == std::string_view::npos ? html.size() : end + 1;
        word = 0;
        if (breaksParagraph(name))
            paragraph = 0;
        if (++elements > limits.elements)
            return true;
        if (addsNoLevel(name)) {
            if (!closing && (name == "td" || name == "th") && ++cells > limits.cells)
                return true;
            continue;
        }
        if (closing) {
            for (auto i = open.size(); i-- > 0;) {
                if (open[i] != name)
                    continue;
                for (auto j = i; j < open.size(); ++j)
                    tables -= open[j] == "table" ? 1 : 0;
                open.resize(i);
                break;
            }
            continue;
        }
        // A "/>" is not trusted to close an element: the page view may keep it open.
        open.push_back(std::move(name));
        if (open.size() > limits.depth)
            return true;
        if (open.back() == "table" && ++tables > limits.tableDepth)
            return true;
    }
    return false;
}

std::string sourceLines(std::string_view html, std::size_t width) {
    std::string lines;
    lines.reserve(html.size() + html.size() / width);
    std::size_t column = 0;
    for (std::size_t at = 0; at < html.size(); ++at) {
        const char c = html[at];
        const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (c == '\n') {
            column = 0;
        } else if (column >= width && !continues) {
            lines += '\n';
            column = 0;
        }
        lines += c;
        if (c != '\n')
            ++column;
    }
    return lines;
}

RenderedHtml renderedHtml(std::string_view html, std::size_t limit) {
    if (html.size() <= limit)
        return {html, false, pageTooComplex(html)};
    auto end = limit;
    // Back to the first byte of a UTF-8 sequence, so the cut never splits a character.
    while (end > 0 && (static_cast<unsigned char>(html[end]) & 0xC0) == 0x80)
        --end;
    const auto shown = html.substr(0, end);
    return {shown, true, pageTooComplex(shown)};
}

} // namespace zyp::inspector
