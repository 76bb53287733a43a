#include "packets/packet_layers.h"

#include "model/device_ports.h"
#include "model/mac_address.h"

namespace zyp::packets {

namespace {

constexpr std::string_view kUnused = "—";

const Device* deviceWithId(const sim::Devices& devices, std::string_view id) {
    for (const auto& device : devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

// "02:…:00 (PC-1, eth0)": the address with the port it belongs to. The ports of the two ends of
// the cable and of the devices named in the event are asked first, since those are almost always
// the owners; then every other device.
std::string macWithOwner(const sim::Devices& devices, const PacketEvent& event,
                         std::string_view mac) {
    if (mac == model::kBroadcastMac)
        return std::string(mac) + " (iedereen)";
    const auto owner = [&](const Device& device) -> std::string {
        for (std::int64_t port = 0; port < model::portCountOf(device); ++port) {
            if (model::macAddress(device.id, port) == mac)
                return deviceName(devices, device.id) + ", " + model::interfaceName(device, port);
        }
        return {};
    };
    std::string found;
    for (const auto id : {std::string_view(event.fromId), std::string_view(event.toId)}) {
        if (const auto* device = deviceWithId(devices, id); device && found.empty())
            found = owner(*device);
    }
    for (std::size_t i = 0; i < devices.size() && found.empty(); ++i)
        found = owner(devices[i]);
    return found.empty() ? std::string(mac) : std::string(mac) + " (" + found + ")";
}

std::string linkText(const sim::Devices& devices, const PacketEvent& event) {
    if (event.cableId.empty() && event.link.src == event.link.dst)
        return "Blijft binnen " + deviceName(devices, event.fromId) + ": gaat over geen kabel.";
    auto text = (event.cableId.empty() ? "Binnen " + deviceName(devices, event.fromId) + ": van "
                                       : std::string("Van ")) +
                macWithOwner(devices, event, event.link.src) + " naar " +
                macWithOwner(devices, event, event.link.dst) + ".";
    if (event.link.vlanTag)
        text += " Over de trunk met VLAN-label " + std::to_string(*event.link.vlanTag) + ".";
    return text;
}

std::string internetText(const PacketEvent& event) {
    if (!event.internet)
        return std::string(kUnused) +
               " ARP vraagt binnen het eigen netwerk en heeft geen IP-pakket.";
    const auto& ip = *event.internet;
    return "Van " + ip.src + " naar " + ip.dst + ", TTL " + std::to_string(ip.ttl) + ", inhoud " +
           ip.protocol + ".";
}

std::string transportText(const PacketEvent& event) {
    if (!event.transport) {
        if (event.protocol == Protocol::Icmp)
            return std::string(kUnused) + " Een ping (ICMP) gebruikt geen poorten.";
        return std::string(kUnused);
    }
    const auto& t = *event.transport;
    auto text = t.protocol + " van poort " + std::to_string(t.srcPort) + " naar poort " +
                std::to_string(t.dstPort);
    if (!t.flags.empty())
        text += ", vlaggen " + t.flags;
    return text + ".";
}

std::string applicationText(const PacketEvent& event) {
    if (!event.application.empty())
        return event.application;
    if (layerOf(event) == Layer::Application || event.protocol == Protocol::Arp ||
        event.protocol == Protocol::Icmp)
        return event.summary;
    return std::string(kUnused);
}

} // namespace

Layer layerOf(const PacketEvent& event) {
    switch (event.protocol) {
    case Protocol::Arp:
        return Layer::Link;
    case Protocol::Icmp:
        return Layer::Internet;
    case Protocol::Tcp:
        return Layer::Transport;
    case Protocol::Dns:
    case Protocol::Http:
        return Layer::Application;
    }
    return Layer::Link;
}

std::string_view layerName(Layer layer) {
    switch (layer) {
    case Layer::Link:
        return "Link";
    case Layer::Internet:
        return "Internet";
    case Layer::Transport:
        return "Transport";
    case Layer::Application:
        return "Applicatie";
    }
    return "Link";
}

std::vector<LayerLine> layerLines(const PacketEvent& event, const sim::Devices& devices) {
    return {{Layer::Link, linkText(devices, event)},
            {Layer::Internet, internetText(event)},
            {Layer::Transport, transportText(event)},
            {Layer::Application, applicationText(event)}};
}

std::string deviceName(const sim::Devices& devices, std::string_view id) {
    const auto* device = deviceWithId(devices, id);
    if (!device || device->label.empty())
        return std::string(id);
    return device->label;
}

} // namespace zyp::packets
