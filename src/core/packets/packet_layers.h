#pragma once

// The four layers of one message in plain Dutch, and the layer a message is about, which gives
// its colour in the table and on the canvas.

#include "packets/packet_events.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::packets {

enum class Layer { Link, Internet, Transport, Application };

// The highest layer the message carries: ARP is link layer, a ping internet layer, a bare TCP
// segment transport layer, DNS and HTTP application layer.
Layer layerOf(const PacketEvent& event);
std::string_view layerName(Layer layer); // "Linklaag", "Internetlaag", ...

struct LayerLine {
    Layer layer = Layer::Link;
    std::string text; // one plain sentence, or "—" when the layer is not used
    bool operator==(const LayerLine&) const = default;
};

// Link, internet, transport and application, in that order, naming devices by their labels.
std::vector<LayerLine> layerLines(const PacketEvent& event, const sim::Devices& devices);

// A device's label, or its id when it has none or is gone.
std::string deviceName(const sim::Devices& devices, std::string_view id);

} // namespace zyp::packets
