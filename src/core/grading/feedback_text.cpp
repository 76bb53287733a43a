#include "grading/feedback_text.h"

#include "model/device_kinds.h"

namespace zyp::grading {

// Quotes inside the text are kept as they are, not escaped.
std::string inQuotes(std::string_view text) {
    // Appended piece by piece: GCC 12 warns falsely about "\"" + std::string(...).
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string_view deviceTypeArticle(model::DeviceType type) {
    return model::kindOf(type).helpArticle;
}

// With description "Ping", happened "geen antwoord" and articles A, B and C the result is: Ping:
// geen antwoord (zie 'A', 'B' en 'C'). With a single article only the opening form is used, and
// with none the parentheses are left out.
std::string feedbackSentence(std::string_view description, std::string_view happened,
                             const std::vector<std::string_view>& articles) {
    std::string sentence = std::string(description) + ": " + std::string(happened);
    for (std::size_t i = 0; i < articles.size(); ++i) {
        sentence += i == 0 ? " (zie '" : (i + 1 == articles.size() ? " en '" : ", '");
        sentence += std::string(articles[i]) + "'";
    }
    if (!articles.empty())
        sentence += ")";
    // Without articles the sentence may already end in a full stop from `happened`; it must not
    // get a second one.
    if (!sentence.ends_with('.'))
        sentence += ".";
    return sentence;
}

// Keys are matched exactly, including case; any other key is described as an ordinary page.
std::string pageDescription(std::string_view key) {
    if (key == "webpage")
        return "de webpagina van een webserver";
    if (key == "router-webgui")
        return "de webinterface van een router";
    if (key == "switch-webgui")
        return "de webinterface van een switch";
    if (key == "enterprise-router-webgui")
        return "de webinterface van een enterprise router";
    if (key == "server-management-webgui")
        return "de Server Management Console";
    return "een gewone pagina";
}

std::string pageDescription(sim::PageStatus status, std::string_view text) {
    const std::string name(text);
    switch (status) {
    case sim::PageStatus::Webpage:
        return "de webpagina van " + name;
    case sim::PageStatus::RouterWebgui:
        return "de webinterface van router " + name;
    case sim::PageStatus::SwitchWebgui:
        return "de webinterface van switch " + name;
    case sim::PageStatus::EnterpriseRouterWebgui:
        return "de webinterface van enterprise router " + name;
    case sim::PageStatus::ServerManagementWebgui:
        return "de Server Management Console van " + name;
    // For the remaining statuses the text is cited in quotes as a title, not added as the name of
    // a device.
    default:
        return "de pagina " + inQuotes(text);
    }
}

namespace happened {

std::string deviceMissing(std::string_view name) {
    return "Apparaat " + std::string(name) + " niet gevonden";
}

std::string targetWithoutAddress(std::string_view device) {
    return std::string(device) + " heeft geen IP-adres waarop het te bereiken is";
}

std::string pingFailed(std::string_view message) {
    return "de ping meldt " + inQuotes(message);
}

std::string pingAnswered() {
    return "de ping krijgt antwoord, maar hoort te mislukken";
}

std::string pingOtherReason(std::string_view message, std::string_view reason) {
    return "de ping mislukt, maar meldt " + inQuotes(message) + " en niet iets met " +
           inQuotes(reason);
}

std::string pageFailed(std::string_view message) {
    return "de webbrowser meldt " + inQuotes(message);
}

std::string pageOpened(sim::PageStatus status, std::string_view text) {
    return "de webbrowser toont " + pageDescription(status, text) + ", maar dat hoort te mislukken";
}

std::string pageOtherReason(std::string_view message, std::string_view reason) {
    return "de webbrowser meldt " + inQuotes(message) + " en niet iets met " + inQuotes(reason);
}

// Uses both overloads: the page shown is named with its text, the wanted one in general terms,
// because a rule gives only its key.
std::string pageOtherKind(sim::PageStatus status, std::string_view text, std::string_view wanted) {
    return "de webbrowser toont " + pageDescription(status, text) + " in plaats van " +
           pageDescription(wanted);
}

std::string nameNotFound(std::string_view name, std::string_view source) {
    return "geen DNS-server die " + std::string(source) + " bereikt, kent de naam " +
           inQuotes(name);
}

std::string nameFound(std::string_view name, std::string_view address) {
    return "de naam " + inQuotes(name) + " wordt gevonden (" + std::string(address) +
           "), maar hoort onbekend te zijn";
}

std::string nameLeadsElsewhere(std::string_view name, std::string_view address,
                               std::string_view found, std::string_view wanted) {
    const auto where =
        found.empty() ? std::string(", waar geen apparaat zit") : " (" + std::string(found) + ")";
    return "de naam " + inQuotes(name) + " wijst naar " + std::string(address) + where +
           " en niet naar " + std::string(wanted);
}

std::string noAddressMode(std::string_view device) {
    return std::string(device) + " heeft geen instelling statisch of DHCP";
}

std::string otherAddressMode(std::string_view device, bool dhcp) {
    return std::string(device) + (dhcp ? " haalt zijn adres via DHCP in plaats van statisch"
                                       : " heeft een statisch adres in plaats van DHCP");
}

std::string noDnsRecord(std::string_view name) {
    return "geen DNS-server heeft een record voor " + inQuotes(name);
}

std::string recordLeadsElsewhere(std::string_view name, std::string_view address,
                                 std::string_view found, std::string_view wanted) {
    const auto where =
        found.empty() ? std::string(", waar geen apparaat zit") : " (" + std::string(found) + ")";
    return "het DNS-record voor " + inQuotes(name) + " wijst naar " +
           (address.empty() ? std::string("een leeg adres") : std::string(address)) + where +
           " en niet naar " + std::string(wanted);
}

std::string noVlanSwitch(std::string_view device) {
    return std::string(device) + " is geen managed switch, dus zijn poorten hebben geen VLAN";
}

std::string noSuchPort(std::string_view device, std::int64_t port) {
    return std::string(device) + " heeft geen poort " + std::to_string(port);
}

std::string trunkPort(std::string_view device, std::string_view port, std::int64_t vlan) {
    return "poort " + std::string(port) + " van " + std::string(device) +
           " is een trunkpoort, geen accesspoort in VLAN " + std::to_string(vlan);
}

std::string otherVlan(std::string_view device, std::string_view port, std::int64_t vlan,
                      std::int64_t wanted) {
    return "poort " + std::string(port) + " van " + std::string(device) + " staat in VLAN " +
           std::to_string(vlan) + " in plaats van VLAN " + std::to_string(wanted);
}

std::string noFirewall(std::string_view device) {
    return std::string(device) + " heeft geen eigen firewall";
}

std::string otherFirewallDecision(std::string_view device, std::string_view traffic, bool allowed,
                                  bool off, bool byRule) {
    const auto why = off      ? std::string(" (de firewall staat uit)")
                     : byRule ? std::string(" (door een van zijn regels)")
                              : std::string(" (geen regel past, dus alles wordt geblokkeerd)");
    return "de firewall van " + std::string(device) + (allowed ? " laat " : " blokkeert ") +
           std::string(traffic) + (allowed ? " door" : "") + why + ", maar dat hoort " +
           (allowed ? "geblokkeerd te worden" : "door te komen");
}

std::string titleLacks(std::string_view title, std::string_view part) {
    return "de pagina heet " + inQuotes(title) + " en dat bevat geen " + inQuotes(part);
}

// For 2 found, 0 wanted and rows PC-1 and PC-2 the result is "de IP-tabel toont 2 conflicten
// (PC-1, PC-2) in plaats van 0". The caller must keep `found` equal to the number of rows, as the
// two are not compared here.
std::string conflictCount(std::int64_t found, std::int64_t wanted,
                          const std::vector<std::string>& rows) {
    std::string text = "de IP-tabel toont " +
                       (found == 0 ? std::string("geen") : std::to_string(found)) +
                       (found == 1 ? " conflict" : " conflicten");
    // The first row opens the parenthesis and the last one closes it; a single row does both, and
    // no rows leave it out.
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += (i == 0 ? " (" : ", ") + rows[i] + (i + 1 == rows.size() ? ")" : "");
    return text + " in plaats van " + std::to_string(wanted);
}

std::string noDhcpAddress(std::string_view device, std::string_view status) {
    return std::string(device) + " heeft geen adres van een DHCP-server, de IP-tabel zegt " +
           inQuotes(status);
}

} // namespace happened

} // namespace zyp::grading
