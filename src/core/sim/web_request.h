#pragma once

#include "sim/reachability.h"

#include <optional>
#include <string>
#include <string_view>

namespace zyp::sim {

inline constexpr int kWebRequestDelayMs = 550;

enum class PageStatus {
    Ok,
    Fail,
    Webpage,
    RouterWebgui,
    SwitchWebgui,
    EnterpriseRouterWebgui,
    ServerManagementWebgui,
};

// Key of a page status as scripts and the command line name it ("ok", "router-webgui", ...).
std::string_view pageStatusKey(PageStatus status);

// What the Webbrowser tab shows once a request is answered.
struct PageState {
    PageStatus status = PageStatus::Fail;
    std::string title;   // ok, webpage
    std::string address; // ok
    bool isInternet = false;
    std::string message;  // fail
    std::string html;     // webpage
    std::string deviceId; // the device pages
};

struct WebRequestResult {
    PageState page;
    // The device a ping session is started towards, when the request starts one.
    std::optional<std::string> pingTargetId;
};

// The typed text in lower case without "http://" or "https://" and without "/" at the end.
std::string normalisedUrl(std::string_view typed);
// The host and port of a normalised text; port 80 unless one is typed. A text of another shape is
// all host.
struct HostAndPort {
    std::string host;
    std::int64_t port = 80;
};
HostAndPort splitHostAndPort(const std::string& url);

// The address a host name resolves to through the DNS servers the source reaches.
std::optional<std::string> resolveName(const NetworkView& view, const Device& source,
                                       std::string_view name);

// The answer to `text` typed into the address bar of `source`; none for a blank text.
std::optional<WebRequestResult> evaluateWebRequest(const NetworkView& view, const Device& source,
                                                   std::string_view text,
                                                   bool allowEnterpriseRouterWebGui);

} // namespace zyp::sim
