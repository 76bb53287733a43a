#include "inspector/browser_page.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "model/shown_text.h"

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
    state.page = {};
    return state.address;
}

void answerNavigation(BrowserState& state, sim::PageState page) {
    state.phase = BrowserPhase::Answered;
    state.page = std::move(page);
}

namespace {

constexpr std::string_view kInternet = "internet";

std::optional<std::string> firstInterfaceAddress(const model::Device& router) {
    for (std::int64_t port = 0; port < 3; ++port) {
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

RenderedHtml renderedHtml(std::string_view html, std::size_t limit) {
    if (html.size() <= limit)
        return {html, false};
    auto end = limit;
    // Back to the first byte of a UTF-8 sequence, so the cut never splits a character.
    while (end > 0 && (static_cast<unsigned char>(html[end]) & 0xC0) == 0x80)
        --end;
    return {html.substr(0, end), true};
}

} // namespace zyp::inspector
