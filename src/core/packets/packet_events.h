#pragma once

// The messages of a ping or a page request, one at a time: each crosses one cable (or is handled
// inside one device) and carries its four layers. Computed from the network as it was when the
// traffic started, from the same path the engine found, and ending where the diagnosis says.

#include "diagnosis/diagnosis.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::packets {

using model::Device;

enum class Protocol { Arp, Icmp, Dns, Tcp, Http };
std::string_view protocolName(Protocol protocol); // "ARP", "ICMP", "DNS", "TCP", "HTTP"

struct LinkLayer {
    std::string src;                     // lower-case aa:bb:cc:dd:ee:ff
    std::string dst;                     // ff:ff:ff:ff:ff:ff for a broadcast
    std::optional<std::int64_t> vlanTag; // on a trunk: the VLAN the frame belongs to
    bool operator==(const LinkLayer&) const = default;
};

struct InternetLayer {
    std::string src;
    std::string dst;
    int ttl = 64;
    std::string protocol; // "ICMP", "UDP" or "TCP"
    bool operator==(const InternetLayer&) const = default;
};

struct TransportLayer {
    std::string protocol; // "UDP" or "TCP"
    int srcPort = 0;
    int dstPort = 0;
    std::string flags; // TCP: "SYN", "SYN, ACK", "ACK", "PSH, ACK", "FIN, ACK"
    bool operator==(const TransportLayer&) const = default;
};

struct PacketEvent {
    int n = 0;          // from 1
    int timeMs = 0;     // since the traffic started
    int message = 0;    // events of one message (a frame and its copies) share this number
    std::string fromId; // the two ends of the cable crossed; equal inside one device
    std::string toId;
    std::int64_t fromPort = -1;
    std::int64_t toPort = -1;
    std::string cableId; // empty inside one device
    Protocol protocol = Protocol::Icmp;
    std::string summary;     // one Dutch line
    std::string application; // what the message says, in plain Dutch
    bool dropped = false;    // the message goes no further: the last event of a failure
    LinkLayer link;
    std::optional<InternetLayer> internet; // none for ARP
    std::optional<TransportLayer> transport;
    bool operator==(const PacketEvent&) const = default;
};

// A ping from `source` to `target` as the Ping tab takes it: a device id or the typed text.
std::vector<PacketEvent> pingEvents(const diagnosis::Inputs& inputs, const Device& source,
                                    std::string_view target);
// A request typed into the address bar of `source`: the DNS question first when it names a host,
// then the TCP connection, the HTTP request and answer, and the close.
std::vector<PacketEvent> browseEvents(const diagnosis::Inputs& inputs, const Device& source,
                                      std::string_view text);

// What a switch has learned by the end of `events`: source address to port, per switch id.
struct LearnedAddress {
    std::string mac;
    std::int64_t port = 0;
    std::int64_t vlan = 1;
    bool operator==(const LearnedAddress&) const = default;
};
std::map<std::string, std::vector<LearnedAddress>> macTables(const std::vector<PacketEvent>& events,
                                                             const sim::Devices& devices);
// What each device has learned from ARP answers: address to link-layer address, per device id.
std::map<std::string, std::map<std::string, std::string>>
arpTables(const std::vector<PacketEvent>& events);

} // namespace zyp::packets
