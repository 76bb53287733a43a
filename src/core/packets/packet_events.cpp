#include "packets/packet_events.h"

#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "model/mac_address.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace zyp::packets {

using model::DeviceType;
using model::textOf;

namespace {

constexpr int kEchoIntervalMs = sim::kPingLineIntervalMs;
constexpr int kClientPort = 49152;
constexpr std::size_t kNoCut = static_cast<std::size_t>(-1);

// One cable of a path, in the direction the message crosses it.
struct Crossing {
    const Device* from = nullptr;
    std::int64_t fromPort = 0;
    const Device* to = nullptr;
    std::int64_t toPort = 0;
    std::string cableId;
};

using Path = std::vector<Crossing>;

Path pathOf(const sim::NetworkView& view, const std::vector<sim::Hop>& hops) {
    std::unordered_map<std::string_view, const model::Cable*> cables;
    for (const auto& cable : view.graph().cables())
        cables.emplace(cable.id, &cable);
    Path path;
    for (const auto& hop : hops) {
        const auto it = cables.find(hop.cableId);
        const auto* from = view.device(hop.fromDeviceId);
        const auto* to = view.device(hop.toDeviceId);
        if (it == cables.end() || !from || !to)
            return path;
        const auto& cable = *it->second;
        const bool forward = model::deviceIdOf(cable.from) == hop.fromDeviceId;
        path.push_back({from, model::portIndexOf(forward ? cable.from : cable.to), to,
                        model::portIndexOf(forward ? cable.to : cable.from), cable.id});
    }
    return path;
}

Path reversed(Path path) {
    std::reverse(path.begin(), path.end());
    for (auto& c : path) {
        std::swap(c.from, c.to);
        std::swap(c.fromPort, c.toPort);
    }
    return path;
}

// Whether a message entering `device` on `in` and leaving on `out` is routed: a new frame with
// new link-layer addresses and one less TTL.
bool routesAt(const Device& device, std::int64_t in, std::int64_t out) {
    if (device.type == DeviceType::RouterEnterprise)
        return true;
    if (device.type == DeviceType::RouterConsumer)
        return (in == 0) != (out == 0);
    return false;
}

bool isTrunk(const Device& device, std::int64_t port) {
    if (device.type == DeviceType::Switch)
        return model::isManaged(device) && model::portMode(device, port) == "trunk";
    if (device.type == DeviceType::RouterConsumer)
        return port != 0 && model::portMode(device, port) == "trunk";
    return false;
}

std::string nameOf(const Device& device) {
    return device.label.empty() ? device.id : device.label;
}

// The address a router uses on one of its ports.
std::string routerAddress(const sim::NetworkView& view, const Device& router, std::int64_t port) {
    if (router.type == DeviceType::RouterEnterprise) {
        const auto* interface = model::enterpriseInterfaceAt(router, port);
        return interface ? textOf(interface->ipAddress) : std::string();
    }
    if (port == 0) {
        const auto* wan = sim::routerWanAssignment(router, view.assignments());
        return wan ? wan->ipAddress : std::string();
    }
    return textOf(router.config.ipAddress);
}

struct Leg {
    std::size_t first = 0;
    std::size_t last = 0;
};

std::vector<Leg> legsOf(const Path& path) {
    std::vector<Leg> legs;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (routesAt(*path[i].to, path[i].toPort, path[i + 1].fromPort)) {
            legs.push_back({start, i});
            start = i + 1;
        }
    }
    if (!path.empty())
        legs.push_back({start, path.size() - 1});
    return legs;
}

// The VLAN a managed switch puts a port's frames in; none for trunks and for every other device
// (a home router's access port joins every VLAN of a trunk behind it).
std::optional<std::int64_t> switchAccessVlan(const Device& device, std::int64_t port) {
    if (device.type != DeviceType::Switch || !model::isManaged(device) ||
        model::portMode(device, port) == "trunk")
        return std::nullopt;
    return model::portVlan(device, port);
}

// The VLAN of the frame on crossing `at` of a leg: that of the nearest switch access port, first
// at the crossing itself, then further on, then back.
std::int64_t vlanAt(const Path& path, const Leg& leg, std::size_t at) {
    const auto of = [&](std::size_t i) {
        if (auto vlan = switchAccessVlan(*path[i].from, path[i].fromPort))
            return vlan;
        return switchAccessVlan(*path[i].to, path[i].toPort);
    };
    for (std::size_t i = at; i <= leg.last; ++i) {
        if (auto vlan = of(i))
            return *vlan;
    }
    for (std::size_t i = at; i-- > leg.first;) {
        if (auto vlan = of(i))
            return *vlan;
    }
    return 1;
}

// What travels: everything above the link layer, as the sender writes it.
struct Message {
    Protocol protocol = Protocol::Icmp;
    std::string src;
    std::string dst;
    std::optional<TransportLayer> transport;
    std::string summary;
    std::string application;
};

// Where a failing message stops: the device the diagnosis names, and its words.
struct Cut {
    std::string deviceId;
    std::string text;
};

class Builder {
public:
    explicit Builder(const diagnosis::Inputs& inputs) : m_view(inputs.view) {}

    std::vector<PacketEvent> take() { return std::move(m_events); }
    bool stopped() const { return m_stopped; }
    void startAt(int timeMs) { m_clock = std::max(m_clock, timeMs); }

    // One message from the first sender of `path` to its last receiver, with ARP first where a
    // sender does not know the next address yet. Returns false when it was dropped.
    bool send(const Path& path, Message message, const std::optional<Cut>& cut) {
        if (m_stopped)
            return false;
        m_current = ++m_next;
        if (path.empty())
            return inside(m_origin, message, cut);
        const auto legs = legsOf(path);
        std::optional<std::size_t> cutAt;
        bool cutAtReceiver = false;
        if (cut) {
            for (std::size_t i = 0; i < path.size(); ++i) {
                if (path[i].to->id == cut->deviceId) {
                    cutAt = i;
                    break;
                }
            }
            if (!cutAt) {
                // Stopped off the path (a DHCP or DNS server, say): told where it is named.
                const auto* named = m_view.device(cut->deviceId);
                return inside(named ? *named : *path.front().from, message, cut);
            }
            for (const auto& leg : legs)
                cutAtReceiver = cutAtReceiver || leg.last == *cutAt;
        }
        int ttl = 64;
        for (std::size_t l = 0; l < legs.size(); ++l) {
            const auto& leg = legs[l];
            const auto& first = path[leg.first];
            const auto& last = path[leg.last];
            const auto senderIp =
                l == 0 ? message.src : routerAddress(m_view, *first.from, first.fromPort);
            const auto receiverIp =
                l + 1 == legs.size() ? message.dst : routerAddress(m_view, *last.to, last.toPort);
            const bool cutInLeg = cutAt && *cutAt >= leg.first && *cutAt <= leg.last;
            if (!m_known.contains({first.from->id, receiverIp})) {
                const std::size_t arpCut = cutInLeg && !cutAtReceiver ? *cutAt : kNoCut;
                if (!arp(path, leg, senderIp, receiverIp, arpCut, cut))
                    return false;
            }
            const auto src = model::macAddress(first.from->id, first.fromPort);
            const auto dst = model::macAddress(last.to->id, last.toPort);
            for (std::size_t i = leg.first; i <= leg.last; ++i) {
                const bool drop = cutAt && i == *cutAt;
                crossing(path[i], vlanAt(path, leg, i), message, src, dst, ttl, drop,
                         drop ? cut->text : "");
                if (drop)
                    return stop();
            }
            if (l + 1 < legs.size())
                routed(*last.to, last.toPort, path[legs[l + 1].first].fromPort, message, ttl);
        }
        return true;
    }

    void setOrigin(const Device& device) { m_origin = device; }

    // A message handled inside one device: a drop there, or a ping to itself.
    bool inside(const Device& device, const Message& message, const std::optional<Cut>& cut) {
        m_current = ++m_next;
        PacketEvent event = base(device, device, -1, -1, "", message);
        event.link = {model::macAddress(device.id, 0), model::macAddress(device.id, 0), {}};
        event.internet = internetOf(message, 64);
        if (cut) {
            event.dropped = true;
            event.summary = cut->text;
        }
        push(std::move(event));
        if (cut)
            return stop();
        return true;
    }

private:
    bool stop() {
        m_stopped = true;
        return false;
    }

    std::optional<InternetLayer> internetOf(const Message& message, int ttl) const {
        if (message.protocol == Protocol::Arp)
            return std::nullopt;
        std::string protocol = "ICMP";
        if (message.transport)
            protocol = message.transport->protocol;
        return InternetLayer{message.src, message.dst, ttl, protocol};
    }

    PacketEvent base(const Device& from, const Device& to, std::int64_t fromPort,
                     std::int64_t toPort, std::string cableId, const Message& message) const {
        PacketEvent event;
        event.fromId = from.id;
        event.toId = to.id;
        event.fromPort = fromPort;
        event.toPort = toPort;
        event.cableId = std::move(cableId);
        event.protocol = message.protocol;
        event.summary = message.summary;
        event.application = message.application;
        event.transport = message.transport;
        return event;
    }

    void push(PacketEvent event) {
        event.n = static_cast<int>(m_events.size()) + 1;
        event.message = m_current;
        event.timeMs = m_clock++;
        m_events.push_back(std::move(event));
    }

    void crossing(const Crossing& c, std::int64_t vlan, const Message& message,
                  const std::string& src, const std::string& dst, int ttl, bool dropped,
                  const std::string& dropText) {
        auto event = base(*c.from, *c.to, c.fromPort, c.toPort, c.cableId, message);
        const bool trunk = isTrunk(*c.from, c.fromPort) || isTrunk(*c.to, c.toPort);
        event.link = {src, dst, trunk ? std::optional(vlan) : std::nullopt};
        event.internet = internetOf(message, ttl);
        if (dropped) {
            event.dropped = true;
            event.summary = dropText;
        }
        push(std::move(event));
    }

    // The router takes the frame apart, lowers the TTL, and for NAT rewrites an address.
    void routed(const Device& router, std::int64_t in, std::int64_t out, Message& message,
                int& ttl) {
        --ttl;
        std::string what = nameOf(router) + " routeert het pakket: TTL " + std::to_string(ttl + 1) +
                           " wordt " + std::to_string(ttl) +
                           ", met nieuwe MAC-adressen voor het volgende stuk.";
        if (router.type == DeviceType::RouterConsumer && out == 0) {
            const auto wan = routerAddress(m_view, router, 0);
            what += " NAT: afzender " + message.src + " wordt " + wan + ".";
            m_nat[router.id] = message.src;
            message.src = wan;
        } else if (router.type == DeviceType::RouterConsumer && in == 0) {
            const auto it = m_nat.find(router.id);
            if (it != m_nat.end()) {
                what += " NAT: bestemming " + message.dst + " wordt weer " + it->second + ".";
                message.dst = it->second;
            }
        }
        Message note = message;
        note.summary = what;
        auto event = base(router, router, in, out, "", note);
        event.link = {model::macAddress(router.id, in), model::macAddress(router.id, out), {}};
        event.internet = internetOf(message, ttl);
        push(std::move(event));
    }

    // Who has `wanted`? A broadcast along the leg, flooded by every switch on the way to its other
    // ports of the same VLAN, then the answer straight back.
    bool arp(const Path& path, const Leg& leg, const std::string& senderIp,
             const std::string& wanted, std::size_t cutAt, const std::optional<Cut>& cut) {
        const auto& first = path[leg.first];
        const auto& last = path[leg.last];
        const auto senderMac = model::macAddress(first.from->id, first.fromPort);
        const int carried = m_current;
        m_current = ++m_next;
        Message question{Protocol::Arp,
                         senderIp,
                         wanted,
                         std::nullopt,
                         "ARP-vraag: wie heeft " + wanted + "? Antwoord aan " + senderIp + ".",
                         "ARP-vraag (broadcast) van " + senderIp +
                             " naar iedereen in het "
                             "netwerk: wie heeft " +
                             wanted + "?"};
        for (std::size_t i = leg.first; i <= leg.last; ++i) {
            const bool drop = i == cutAt && cut;
            crossing(path[i], vlanAt(path, leg, i), question, senderMac,
                     std::string(model::kBroadcastMac), 0, drop, drop ? cut->text : "");
            if (drop)
                return stop();
            if (i < leg.last && model::bridgesFrames(path[i].to->type))
                flood(path[i], path[i + 1], vlanAt(path, leg, i), question, senderMac);
        }
        const auto receiverMac = model::macAddress(last.to->id, last.toPort);
        m_known.insert({last.to->id, senderIp});
        m_current = ++m_next;
        Message answer{Protocol::Arp,
                       wanted,
                       senderIp,
                       std::nullopt,
                       "ARP-antwoord: " + wanted + " is " + receiverMac + ".",
                       "ARP-antwoord van " + wanted + ": mijn MAC-adres is " + receiverMac + "."};
        for (std::size_t i = leg.last + 1; i-- > leg.first;) {
            const auto& c = path[i];
            crossing({c.to, c.toPort, c.from, c.fromPort, c.cableId}, vlanAt(path, leg, i), answer,
                     receiverMac, senderMac, 0, false, "");
        }
        m_known.insert({first.from->id, wanted});
        m_current = carried;
        return true;
    }

    // A switch that does not know the destination sends a broadcast out of every other port of
    // the VLAN; those copies end at the device behind each port.
    void flood(const Crossing& in, const Crossing& out, std::int64_t vlan, const Message& message,
               const std::string& senderMac) {
        const auto& sw = *in.to;
        for (const auto& cable : m_view.graph().cables()) {
            const bool atFrom = model::deviceIdOf(cable.from) == sw.id;
            const bool atTo = model::deviceIdOf(cable.to) == sw.id;
            if (!atFrom && !atTo)
                continue;
            const auto port = model::portIndexOf(atFrom ? cable.from : cable.to);
            const auto& far = atFrom ? cable.to : cable.from;
            const auto* other = m_view.device(model::deviceIdOf(far));
            if (!other || cable.id == in.cableId || cable.id == out.cableId ||
                !model::isPoweredOn(*other))
                continue;
            const auto portVlan = switchAccessVlan(sw, port);
            if (portVlan && *portVlan != vlan)
                continue;
            Message copy = message;
            copy.summary += " " + nameOf(sw) + " kent het doel niet en stuurt de vraag ook via " +
                            "poort " + std::to_string(port + 1) + ".";
            crossing({&sw, port, other, model::portIndexOf(far), cable.id}, vlan, copy, senderMac,
                     std::string(model::kBroadcastMac), 0, false, "");
        }
    }

    const sim::NetworkView& m_view;
    std::vector<PacketEvent> m_events;
    int m_clock = 0;
    int m_current = 0; // the message being sent
    int m_next = 0;
    bool m_stopped = false;
    std::set<std::pair<std::string, std::string>> m_known; // (device, address) it has a MAC for
    std::map<std::string, std::string> m_nat;              // router id: LAN address behind it
    Device m_origin;
};

std::optional<Cut> cutOf(const diagnosis::Diagnosis& found) {
    if (found.ok || found.findings.empty())
        return std::nullopt;
    return Cut{found.findings.front().deviceId, found.findings.front().text};
}

// The path the traffic takes, or as far as cables lead when the engine found none.
Path pathTowards(const sim::NetworkView& view, const Device& source, const Device& target,
                 const std::optional<std::vector<sim::Hop>>& hops) {
    if (hops)
        return pathOf(view, *hops);
    const auto plain = sim::shortestPath(source.id, target.id, view.plain());
    if (!plain)
        return {};
    return pathOf(view, sim::hopsOf(source.id, *plain, view.plain()));
}

std::string addressOf(const sim::NetworkView& view, const Device& device) {
    const auto& effective = view.address(device);
    return effective ? effective->ipAddress : std::string("-");
}

Message echo(bool reply, int sequence, const std::string& src, const std::string& dst) {
    const auto n = std::to_string(sequence);
    if (reply)
        return {Protocol::Icmp,
                src,
                dst,
                std::nullopt,
                "Ping-antwoord (echo reply) nr. " + n + " van " + src + ".",
                "ICMP echo reply, volgnummer " + n + ": \"ik ben er\"."};
    return {Protocol::Icmp,
            src,
            dst,
            std::nullopt,
            "Ping-verzoek (echo request) nr. " + n + " naar " + dst + ".",
            "ICMP echo request, volgnummer " + n + ": \"ben je er?\"."};
}

Message tcp(const std::string& src, const std::string& dst, int srcPort, int dstPort,
            std::string flags, std::string summary, Protocol protocol = Protocol::Tcp) {
    Message message{protocol, src,    dst, TransportLayer{"TCP", srcPort, dstPort, flags},
                    summary,  summary};
    return message;
}

// The server that answers a DNS question as the browser asks it.
const Device* answeringDnsServer(const sim::NetworkView& view, const Device& source,
                                 const std::string& name) {
    for (const auto& server : view.devices()) {
        if (!model::dnsRoleEnabled(server) || !sim::hostReach(view, source, server).ok ||
            !sim::firewallAllows(server, "UDP", "53"))
            continue;
        const auto& records = server.config.serverRoles->dnsRecords;
        if (!records)
            continue;
        for (const auto& record : *records) {
            if (model::asciiLower(model::trimWhiteSpace(textOf(record.hostname))) == name)
                return &server;
        }
    }
    return nullptr;
}

} // namespace

std::string_view protocolName(Protocol protocol) {
    switch (protocol) {
    case Protocol::Arp:
        return "ARP";
    case Protocol::Icmp:
        return "ICMP";
    case Protocol::Dns:
        return "DNS";
    case Protocol::Tcp:
        return "TCP";
    case Protocol::Http:
        return "HTTP";
    }
    return "ICMP";
}

std::vector<PacketEvent> pingEvents(const diagnosis::Inputs& inputs, const Device& source,
                                    std::string_view target) {
    const auto& view = inputs.view;
    Builder builder(inputs);
    builder.setOrigin(source);
    const auto found = sim::pingTargetOf(view, source, target);
    const auto cut = cutOf(diagnosis::explainPing(inputs, source, target));
    const auto from = addressOf(view, source);
    if (!found) {
        builder.inside(source, echo(false, 1, from, std::string(model::trimWhiteSpace(target))),
                       cut);
        return builder.take();
    }
    const auto& outcome = found->outcome;
    const auto to = outcome.address.value_or("-");
    const auto& targetDevice = *found->resolution.device;
    const auto path = pathTowards(view, source, targetDevice, outcome.verdict.hops);
    if (cut && (cut->deviceId == source.id || path.empty())) {
        const auto* named = view.device(cut->deviceId);
        builder.inside(named ? *named : source, echo(false, 1, from, to), cut);
        return builder.take();
    }
    for (int sequence = 1; sequence <= 4; ++sequence) {
        builder.startAt((sequence - 1) * kEchoIntervalMs);
        if (!builder.send(path, echo(false, sequence, from, to), cut))
            break;
        if (path.empty()) {
            builder.inside(source, echo(true, sequence, to, from), std::nullopt);
            continue;
        }
        builder.send(reversed(path), echo(true, sequence, to, from), std::nullopt);
    }
    return builder.take();
}

std::vector<PacketEvent> browseEvents(const diagnosis::Inputs& inputs, const Device& source,
                                      std::string_view text) {
    const auto& view = inputs.view;
    Builder builder(inputs);
    builder.setOrigin(source);
    const std::string typed(model::trimWhiteSpace(text));
    const auto result =
        sim::evaluateWebRequest(view, source, typed, inputs.allowEnterpriseRouterWebGui);
    if (!result)
        return {};
    const auto cut = cutOf(diagnosis::explainBrowse(inputs, source, typed));
    const auto from = addressOf(view, source);
    const auto url = sim::normalisedUrl(typed);
    const auto [host, port] = sim::splitHostAndPort(url);

    // The name first, when the request needs one answered.
    const bool byName = url != "internet" && url != "wcd" && !model::isValidAddress(host) &&
                        !sim::routerByWanAddress(host, view) &&
                        !sim::switchByManagementAddress(typed, view.devices()) &&
                        !sim::interfaceByAddress(typed, view.devices()) &&
                        !sim::serverByManagementAddress(typed, view.devices());
    if (byName) {
        const auto* dns = answeringDnsServer(view, source, host);
        const Device* towards = dns;
        if (!towards && cut)
            towards = view.device(cut->deviceId);
        if (!towards)
            towards = &source;
        const auto dnsAddress = addressOf(view, *towards);
        const auto path =
            pathTowards(view, source, *towards, sim::hostReach(view, source, *towards).hops);
        Message question{Protocol::Dns,
                         from,
                         dnsAddress,
                         TransportLayer{"UDP", kClientPort, 53, ""},
                         "DNS-vraag: welk adres heeft " + host + "?",
                         "DNS-vraag aan " + nameOf(*towards) + ": welk IP-adres hoort bij " + host +
                             "?"};
        if (!dns) {
            if (path.empty() || (cut && cut->deviceId == source.id))
                builder.inside(cut ? *view.device(cut->deviceId) : source, question, cut);
            else
                builder.send(path, question, cut);
            return builder.take();
        }
        builder.send(path, question, std::nullopt);
        const auto resolved = sim::resolveName(view, source, host).value_or("-");
        Message answer{Protocol::Dns,
                       dnsAddress,
                       from,
                       TransportLayer{"UDP", 53, kClientPort, ""},
                       "DNS-antwoord: " + host + " is " + resolved + ".",
                       "DNS-antwoord van " + nameOf(*dns) + ": " + host + " heeft adres " +
                           resolved + "."};
        builder.send(reversed(path), answer, std::nullopt);
    }

    // The device that answers the page.
    const Device* server = nullptr;
    if (result->pingTargetId)
        server = view.device(*result->pingTargetId);
    if (!server && !result->page.deviceId.empty())
        server = view.device(result->page.deviceId);
    if (!server && cut)
        server = view.device(cut->deviceId);
    if (!server)
        server = &source;
    std::optional<std::vector<sim::Hop>> hops;
    if (server->type == DeviceType::Wcd)
        hops = sim::plainReach(view, source, *server).hops;
    else if (server->type == DeviceType::RouterConsumer && sim::routerByWanAddress(host, view))
        hops = sim::routerWanReach(view, source, *server, "TCP", port).hops;
    else
        hops = sim::hostReach(view, source, *server).hops;
    const auto path = pathTowards(view, source, *server, hops);
    auto to =
        server->type == DeviceType::Wcd ? std::string("203.0.113.254") : addressOf(view, *server);
    if (model::isValidAddress(host) && !byName)
        to = host;
    const int serverPort = static_cast<int>(port);
    const auto syn = tcp(from, to, kClientPort, serverPort, "SYN",
                         "TCP SYN: verbinding openen met poort " + std::to_string(port) + ".");
    if (cut && (cut->deviceId == source.id || path.empty())) {
        const auto* named = view.device(cut->deviceId);
        builder.inside(named ? *named : source, syn, cut);
        return builder.take();
    }
    if (!builder.send(path, syn, cut))
        return builder.take();
    const auto back = reversed(path);
    builder.send(back,
                 tcp(to, from, serverPort, kClientPort, "SYN, ACK",
                     "TCP SYN-ACK: de server neemt de verbinding aan."),
                 std::nullopt);
    builder.send(path,
                 tcp(from, to, kClientPort, serverPort, "ACK",
                     "TCP ACK: de verbinding staat (drieweg-handdruk klaar)."),
                 std::nullopt);
    builder.send(path,
                 tcp(from, to, kClientPort, serverPort, "PSH, ACK",
                     "HTTP GET /: vraag om de pagina van " + host + ".", Protocol::Http),
                 std::nullopt);
    const auto title = result->page.title.empty() ? nameOf(*server) : result->page.title;
    builder.send(back,
                 tcp(to, from, serverPort, kClientPort, "PSH, ACK",
                     "HTTP 200 OK: de pagina \"" + title + "\".", Protocol::Http),
                 std::nullopt);
    builder.send(path,
                 tcp(from, to, kClientPort, serverPort, "FIN, ACK",
                     "TCP FIN: de browser sluit de verbinding."),
                 std::nullopt);
    builder.send(
        back, tcp(to, from, serverPort, kClientPort, "FIN, ACK", "TCP FIN: de server sluit ook."),
        std::nullopt);
    return builder.take();
}

std::map<std::string, std::vector<LearnedAddress>> macTables(const std::vector<PacketEvent>& events,
                                                             const sim::Devices& devices) {
    std::map<std::string, std::vector<LearnedAddress>> tables;
    const sim::DeviceIndex index(devices);
    for (const auto& event : events) {
        const auto* sw = index.find(event.toId);
        if (!sw || !model::bridgesFrames(sw->type) || event.cableId.empty())
            continue;
        auto& table = tables[sw->id];
        const auto vlan = event.link.vlanTag.value_or(
            model::isManaged(*sw) ? model::portVlan(*sw, event.toPort) : 1);
        const auto known = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
            return entry.mac == event.link.src && entry.vlan == vlan;
        });
        if (known == table.end())
            table.push_back({event.link.src, event.toPort, vlan});
        else
            known->port = event.toPort;
    }
    return tables;
}

std::map<std::string, std::map<std::string, std::string>>
arpTables(const std::vector<PacketEvent>& events) {
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const auto& event : events) {
        if (event.protocol != Protocol::Arp || event.link.dst == model::kBroadcastMac ||
            event.dropped)
            continue;
        // An answer teaches the device it is addressed to; a switch on the way only passes it.
        if (event.summary.starts_with("ARP-antwoord: ") &&
            event.link.dst == model::macAddress(event.toId, event.toPort)) {
            const auto rest = event.summary.substr(14);
            const auto space = rest.find(' ');
            if (space != std::string::npos)
                tables[event.toId][rest.substr(0, space)] = event.link.src;
        }
    }
    return tables;
}

} // namespace zyp::packets
