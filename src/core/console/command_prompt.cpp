#include "console/command_prompt.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "sim/address_assignment.h"
#include "sim/web_request.h"

#include <algorithm>
#include <charconv>

namespace zyp::console {

namespace {

using model::Device;
using model::DeviceType;
using Words = std::vector<std::string>;

Words splitWords(std::string_view text) {
    Words words;
    std::size_t at = 0;
    while (true) {
        const auto start = text.find_first_not_of(model::kAsciiWhiteSpace, at);
        if (start == std::string_view::npos)
            return words;
        const auto end = std::min(text.find_first_of(model::kAsciiWhiteSpace, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        at = end;
    }
}

PromptReply say(std::vector<std::string> lines) {
    PromptReply reply;
    reply.lines = std::move(lines);
    return reply;
}

std::string unknownCommand(std::string_view word) {
    return "'" + std::string(word) +
           "' wordt niet herkend als een interne of externe opdracht, programma of batchbestand.";
}

// "   IPv4-adres. . . . . . . . : value", the dotted leader ipconfig aligns its values with; short
// enough that a floating PC window shows a field and its address on one line.
constexpr std::size_t kLeaderEnd = 30;

std::string field(std::string_view name, std::string_view value) {
    std::string text = "   " + std::string(name);
    // The dots stand on odd columns whatever the name's length, so the leaders line up.
    while (text.size() < kLeaderEnd)
        text += text.size() % 2 == 1 ? '.' : ' ';
    return text + " : " + std::string(value);
}

std::string continuation(std::string_view value) {
    return std::string(kLeaderEnd + 3, ' ') + std::string(value);
}

const Device* deviceIn(const sim::NetworkView& view, std::string_view id) {
    return view.device(id);
}

// --- ipconfig -----------------------------------------------------------------------------------

std::string dhcpServerText(const sim::NetworkView& view, const sim::Assignment& assignment) {
    const auto* server = deviceIn(view, assignment.serverDeviceId);
    if (!server)
        return assignment.serverDeviceId;
    const auto& address = view.address(*server);
    if (address)
        return address->ipAddress + " (" + server->label + ")";
    return server->label;
}

void addressLines(std::vector<std::string>& out, const PromptInputs& inputs, bool all) {
    const auto& device = inputs.device;
    const auto& view = inputs.view;
    const bool dhcp = !model::isStaticMode(device);
    const auto& address = view.address(device);
    out.push_back("Ethernet-adapter Ethernet:");
    out.push_back("");
    if (all) {
        out.push_back(field("Beschrijving", "Netwerkkaart eth0"));
        out.push_back(field("DHCP ingeschakeld", dhcp ? "Ja" : "Nee"));
    }
    if (!address) {
        out.push_back(dhcp ? "   Geen IP-adres: geen DHCP-server heeft dit apparaat een adres "
                             "gegeven."
                           : "   Geen geldig IP-adres: het vaste IP-adres of het subnetmasker is "
                             "niet geldig.");
        return;
    }
    out.push_back(field("IPv4-adres", address->ipAddress));
    out.push_back(field("Subnetmasker", address->subnetMask));
    out.push_back(field("Standaardgateway", address->gateway));
    if (!all)
        return;
    if (dhcp) {
        const auto& assignments = view.assignments();
        const auto given = std::find_if(assignments.begin(), assignments.end(),
                                        [&](const auto& a) { return a.deviceId == device.id; });
        if (given != assignments.end())
            out.push_back(field("DHCP-server", dhcpServerText(view, *given)));
    }
    // No DNS server set: no line, as Windows leaves it out.
    const bool second = address->dns2 && !address->dns2->empty();
    if (address->dns.empty() && !second)
        return;
    out.push_back(field("DNS-servers", address->dns.empty() ? *address->dns2 : address->dns));
    if (second && !address->dns.empty())
        out.push_back(continuation(*address->dns2));
}

void managementLines(std::vector<std::string>& out, const Device& device) {
    if (!model::oobEnabled(device))
        return;
    const auto* oob = model::oobOf(device);
    out.push_back("");
    out.push_back("Ethernet-adapter mgmt0 (beheernetwerk):");
    out.push_back("");
    out.push_back(field("IPv4-adres", model::textOf(oob->ipAddress)));
    out.push_back(field("Subnetmasker", model::textOf(oob->subnetMask)));
    out.push_back(field("Standaardgateway", model::textOf(oob->gateway)));
}

PromptReply ipconfig(const PromptInputs& inputs, const Words& arguments) {
    bool all = false;
    for (const auto& argument : arguments) {
        if (model::asciiLower(argument) != "/all")
            return say({"Onbekende optie: " + argument + ". Gebruik ipconfig of ipconfig /all."});
        all = true;
    }
    PromptReply reply;
    auto& out = reply.lines;
    out.push_back("Windows IP-configuratie");
    out.push_back("");
    if (all) {
        out.push_back(field("Hostnaam", inputs.device.label));
        out.push_back("");
    }
    addressLines(out, inputs, all);
    managementLines(out, inputs.device);
    return reply;
}

// --- names --------------------------------------------------------------------------------------

// The DNS server that answers `name`: each DNS server is asked alone, in the order the engine's
// resolver asks them, so the first one that answers is the one that answered.
const Device* answeringDnsServer(const PromptInputs& inputs, std::string_view name) {
    auto devices = inputs.view.devices();
    std::vector<std::size_t> servers;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (model::dnsRoleEnabled(devices[i]))
            servers.push_back(i);
    }
    for (const auto i : servers) {
        for (const auto j : servers)
            devices[j].config.serverRoles->dnsEnabled = i == j;
        const sim::NetworkView alone(devices, inputs.view.graph().cables(),
                                     inputs.view.assignments());
        const auto* source = alone.device(inputs.device.id);
        if (source && sim::resolveName(alone, *source, name))
            return inputs.view.device(devices[i].id);
    }
    return nullptr;
}

PromptReply nslookup(const PromptInputs& inputs, const Words& arguments) {
    if (arguments.size() != 1)
        return say({"Gebruik: nslookup NAAM (bijvoorbeeld nslookup www.school.test)"});
    const auto& name = arguments[0];
    const auto address = sim::resolveName(inputs.view, inputs.device, name);
    const auto* server = address ? answeringDnsServer(inputs, name) : nullptr;
    if (!address || !server)
        return say(
            {"*** " + name + " is niet gevonden: geen bereikbare DNS-server kent deze naam."});
    const auto& serverAddress = inputs.view.address(*server);
    return say({"Server:  " + server->label,
                "Address:  " + (serverAddress ? serverAddress->ipAddress : ""), "",
                "Naam:    " + model::asciiLower(name), "Address:  " + *address});
}

// An address typed as is, or a name the DNS servers the device reaches know.
struct Destination {
    std::string typed;
    std::optional<std::string> address; // none: the name is unknown
    bool isName = false;
};

Destination destinationOf(const PromptInputs& inputs, const std::string& typed) {
    if (model::isValidAddress(typed))
        return {typed, typed, false};
    return {typed, sim::resolveName(inputs.view, inputs.device, typed), true};
}

// --- ping ---------------------------------------------------------------------------------------

PromptReply ping(const PromptInputs& inputs, const Words& arguments) {
    const auto usage =
        say({"Gebruik: ping [-n aantal] doel",
             "   -n aantal   zoveel echo-aanvragen (1 tot 10, standaard 4)",
             "   doel        een IP-adres of een naam (bijvoorbeeld www.school.test)"});
    int count = kDefaultPingCount;
    std::optional<std::string> target;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& word = arguments[i];
        const auto lower = model::asciiLower(word);
        if (lower == "-n" || lower == "/n") {
            if (i + 1 >= arguments.size())
                return say({"Er moet een waarde worden opgegeven voor optie " + word + "."});
            const auto& value = arguments[++i];
            int n = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (error != std::errc{} || end != value.data() + value.size() || n < 1 ||
                n > kMaxPingCount)
                return say({"Ongeldige waarde voor optie -n: geldig bereik is 1 tot 10."});
            count = n;
        } else if (word.starts_with('-') || word.starts_with('/')) {
            return say({"Ongeldige optie: " + word + "."});
        } else if (target) {
            return usage;
        } else {
            target = word;
        }
    }
    if (!target)
        return usage;
    const auto destination = destinationOf(inputs, *target);
    if (!destination.address)
        return say({"Ping-aanvraag kan host " + *target +
                    " niet vinden. Controleer de naam en probeer het opnieuw."});
    PromptReply reply;
    reply.ping = PromptPing{*destination.address, count, std::nullopt, *destination.address};
    if (destination.isName)
        reply.ping->header =
            "Pingen naar " + *target + " [" + *destination.address + "] met 32 bytes data:";
    return reply;
}

// --- tracert ------------------------------------------------------------------------------------

struct TraceHop {
    std::string name;
    std::string address;
};

std::string hopText(const TraceHop& hop) {
    return hop.address.empty() ? hop.name : hop.name + " [" + hop.address + "]";
}

std::string padLeft(std::string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string answeredLine(int number, const TraceHop& hop, const sim::ReplyTime& replyTime) {
    std::string line = padLeft(std::to_string(number), 3);
    for (int probe = 0; probe < 3; ++probe)
        line += "  " + padLeft(std::to_string(replyTime()), 4) + " ms";
    return line + "  " + hopText(hop);
}

std::string timeoutLine(int number) {
    return padLeft(std::to_string(number), 3) + "     *        *        *     Time-out bij wachten "
                                                "op antwoord.";
}

// The address an enterprise router has on the port a cable enters it by.
std::string enteredInterfaceAddress(const sim::NetworkView& view, const Device& router,
                                    const std::string& cableId) {
    for (const auto& cable : view.graph().cables()) {
        if (cable.id != cableId)
            continue;
        const auto port = model::deviceIdOf(cable.from) == router.id
                              ? model::portIndexOf(cable.from)
                              : model::portIndexOf(cable.to);
        const auto* interface = model::enterpriseInterfaceAt(router, port);
        return interface ? model::textOf(interface->ipAddress) : std::string();
    }
    return {};
}

// The routers along `hops`, each once, up to (not including) `stopAt` and the target: consumer
// routers answer from their LAN address, enterprise routers from the interface the traffic
// enters.
std::vector<TraceHop> routersOn(const sim::NetworkView& view, const std::vector<sim::Hop>& hops,
                                std::string_view targetId, std::string_view stopAt) {
    std::vector<TraceHop> routers;
    std::string last;
    for (const auto& hop : hops) {
        const auto* device = view.device(hop.toDeviceId);
        if (!device || device->id == targetId)
            continue;
        if (device->id == stopAt)
            break;
        if (device->id == last)
            continue;
        if (device->type == DeviceType::RouterConsumer) {
            routers.push_back({device->label, model::textOf(device->config.ipAddress)});
        } else if (device->type == DeviceType::RouterEnterprise) {
            routers.push_back({device->label, enteredInterfaceAddress(view, *device, hop.cableId)});
        } else {
            continue;
        }
        last = device->id;
    }
    return routers;
}

// The internet as the browser finds it: the first WAN port the device reaches, else the first.
const Device* internetPort(const sim::NetworkView& view, const Device& source) {
    const Device* first = nullptr;
    for (const auto& device : view.devices()) {
        if (device.type != DeviceType::Wcd)
            continue;
        if (sim::plainReach(view, source, device).ok)
            return &device;
        if (!first)
            first = &device;
    }
    return first;
}

struct TraceTarget {
    std::string title; // as the first line names it
    std::optional<std::string> deviceId;
    std::optional<TraceHop> last;
    std::optional<sim::Verdict> verdict;
    std::optional<std::string> stopLine; // the ping stops at once: its one line
    diagnosis::Diagnosis why;
};

TraceTarget traceTarget(const PromptInputs& inputs, const std::string& typed,
                        const std::string& address, bool isName) {
    const diagnosis::Inputs explain{inputs.view, inputs.allCables,
                                    inputs.allowEnterpriseRouterWebGui};
    TraceTarget target;
    const auto found = sim::pingTargetOf(inputs.view, inputs.device, address);
    target.why = diagnosis::explainPing(explain, inputs.device, address);
    if (!found) {
        target.title = typed;
        return target;
    }
    const auto& outcome = found->outcome;
    target.title = (isName ? typed : outcome.name) + " [" + outcome.address.value_or(address) + "]";
    target.deviceId = found->resolution.device->id;
    target.last = TraceHop{outcome.name, outcome.address.value_or(address)};
    target.verdict = outcome.verdict;
    return target;
}

TraceTarget internetTarget(const PromptInputs& inputs) {
    const diagnosis::Inputs explain{inputs.view, inputs.allCables,
                                    inputs.allowEnterpriseRouterWebGui};
    TraceTarget target;
    target.title = "internet";
    target.why = diagnosis::explainBrowse(explain, inputs.device, "internet");
    const auto* port = internetPort(inputs.view, inputs.device);
    if (!port)
        return target;
    // The provider's router answers at the gateway address its line hands out.
    const auto* scope = model::dhcpScopeOf(*port);
    const std::string gateway = scope ? model::textOf(scope->gateway) : std::string();
    target.title = "internet (" + port->label + (gateway.empty() ? "" : " [" + gateway + "]") + ")";
    target.deviceId = port->id;
    target.last = TraceHop{port->label, gateway};
    target.verdict = sim::plainReach(inputs.view, inputs.device, *port);
    return target;
}

PromptReply tracert(const PromptInputs& inputs, const Words& arguments) {
    if (arguments.size() != 1 || arguments[0].starts_with('-') || arguments[0].starts_with('/'))
        return say({"Gebruik: tracert doel (een IP-adres, een naam of internet)"});
    const auto& typed = arguments[0];
    const auto lower = model::asciiLower(typed);
    TraceTarget target;
    if (lower == "internet" || lower == "wcd") {
        target = internetTarget(inputs);
    } else {
        const auto destination = destinationOf(inputs, typed);
        if (!destination.address)
            return say({"Kan de doelsysteemnaam " + typed + " niet omzetten."});
        target = traceTarget(inputs, typed, *destination.address, destination.isName);
    }

    PromptReply reply;
    reply.lines = {"Traceren van de route naar " + target.title, "via maximaal 30 hops:", ""};
    PromptTrace trace;
    const bool arrived = target.verdict && target.verdict->ok;
    const auto* verdict = target.verdict ? &*target.verdict : nullptr;
    if (verdict && !arrived) {
        // A ping that stops at once (no address, no route, switched off) stops the trace too,
        // with its one line as a ping shows it, and is explained as well.
        const auto lines = sim::pingFailureLines(verdict->reason, target.last->name);
        if (lines.size() == 1) {
            trace.hopLines = lines;
            if (!target.why.findings.empty())
                trace.why = target.why;
            reply.trace = std::move(trace);
            return reply;
        }
    }
    // Where the traffic stops, nothing beyond the device the diagnosis names answers.
    std::string stopAt;
    if (!arrived && !target.why.findings.empty())
        stopAt = target.why.findings.front().deviceId;
    const auto hops = verdict && verdict->hops ? *verdict->hops : std::vector<sim::Hop>{};
    int number = 0;
    for (const auto& router : routersOn(inputs.view, hops, target.deviceId.value_or(""), stopAt))
        trace.hopLines.push_back(answeredLine(++number, router, inputs.replyTime));
    if (arrived) {
        trace.hopLines.push_back(answeredLine(++number, *target.last, inputs.replyTime));
    } else {
        for (int i = 0; i < kTraceTimeouts; ++i)
            trace.hopLines.push_back(timeoutLine(++number));
        if (!target.why.findings.empty())
            trace.why = target.why;
    }
    trace.closingLines = {"", "De trace is voltooid."};
    reply.trace = std::move(trace);
    return reply;
}

// --- the rest -----------------------------------------------------------------------------------

PromptReply help() {
    return say({"Beschikbare opdrachten (hoofdletters of kleine letters maakt niet uit):", "",
                "CLS                  Maakt het scherm leeg.",
                "HELP                 Toont deze lijst.",
                "HOSTNAME             Toont de naam van deze computer.",
                "IPCONFIG [/ALL]      Toont het IP-adres, het subnetmasker en de gateway;",
                "                     met /all ook DHCP en de DNS-servers.",
                "NSLOOKUP naam        Vraagt de DNS-servers welk IP-adres bij een naam hoort.",
                "PING [-n aantal] doel",
                "                     Test of een ander apparaat antwoordt (1 tot 10 keer).",
                "TRACERT doel         Toont langs welke routers het verkeer naar het doel gaat;",
                "                     doel mag ook internet zijn."});
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

} // namespace

std::string cleanPromptLine(std::string_view typed) {
    std::string text;
    text.reserve(std::min(typed.size(), kMaxPromptLineBytes));
    for (const char c : typed)
        text += isControl(static_cast<unsigned char>(c)) ? ' ' : c;
    text = std::string(model::trimWhiteSpace(text));
    if (text.size() > kMaxPromptLineBytes) {
        auto cut = kMaxPromptLineBytes;
        // Back off continuation bytes so the cut falls before a whole character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    return text;
}

PromptReply interpretPromptLine(const PromptInputs& inputs, std::string_view line) {
    const auto words = splitWords(cleanPromptLine(line));
    if (words.empty())
        return {};
    auto command = words.front();
    Words arguments(words.begin() + 1, words.end());
    // "ipconfig/all" is one word to the student and two to the command.
    if (const auto slash = command.find('/'); slash != std::string::npos && slash > 0) {
        arguments.insert(arguments.begin(), command.substr(slash));
        command.resize(slash);
    }
    const auto name = model::asciiLower(command);
    if (name == "ipconfig")
        return ipconfig(inputs, arguments);
    if (name == "ping")
        return ping(inputs, arguments);
    if (name == "nslookup")
        return nslookup(inputs, arguments);
    if (name == "tracert")
        return tracert(inputs, arguments);
    if (name == "hostname")
        return say({inputs.device.label});
    if (name == "cls") {
        PromptReply reply;
        reply.clearScreen = true;
        return reply;
    }
    if (name == "help")
        return help();
    return say({unknownCommand(command)});
}

std::vector<std::string> pingStatistics(const std::string& address,
                                        std::span<const std::string> lines) {
    const auto sent = static_cast<int>(lines.size());
    std::vector<int> times;
    for (const auto& line : lines) {
        if (!line.starts_with("Antwoord van "))
            continue;
        const auto at = line.find("tijd=");
        int time = 0;
        if (at != std::string::npos)
            std::from_chars(line.data() + at + 5, line.data() + line.size(), time);
        times.push_back(time);
    }
    const auto received = static_cast<int>(times.size());
    const int lost = sent - received;
    std::vector<std::string> out{
        "",
        "Ping-statistieken voor " + address + ":",
        "    Pakketten: verzonden = " + std::to_string(sent) +
            ", ontvangen = " + std::to_string(received) + ", verloren = " + std::to_string(lost),
        "    (" + std::to_string(sent ? lost * 100 / sent : 0) + "% verlies).",
    };
    if (times.empty())
        return out;
    int total = 0;
    for (const int t : times)
        total += t;
    out.push_back("Geschatte retourtijden in milliseconden:");
    out.push_back("    Minimum = " + std::to_string(*std::min_element(times.begin(), times.end())) +
                  "ms, Maximum = " + std::to_string(*std::max_element(times.begin(), times.end())) +
                  "ms, Gemiddelde = " + std::to_string(total / received) + "ms");
    return out;
}

} // namespace zyp::console
