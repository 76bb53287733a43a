#pragma once

// A small office for the canvas and picture tests, as a JSON export holds it.

#include "files/open_project.h"
#include "model/network.h"

#include <string_view>
#include <variant>

namespace zyp::apptest {

// A router handing out addresses to three PCs behind a switch: traffic runs on all four cables.
constexpr std::string_view kOffice = R"({"version": 1, "devices": [
  {"id": "d1", "type": "ROUTER_CONSUMER", "label": "Router-1", "x": 420, "y": 100,
   "config": {"ipMode": "static", "ipAddress": "192.168.1.1", "subnetMask": "255.255.255.0",
              "serverRoles": {"dhcpEnabled": true, "dhcpScope": {"startIp": "192.168.1.100",
                              "endIp": "192.168.1.200", "gateway": "192.168.1.1"}}}},
  {"id": "d2", "type": "SWITCH", "label": "Switch-1", "x": 420, "y": 280, "portCount": 8,
   "config": {}},
  {"id": "d3", "type": "PC", "label": "PC-1", "x": 200, "y": 460, "config": {"ipMode": "dhcp"}},
  {"id": "d4", "type": "PC", "label": "PC-2", "x": 420, "y": 460, "config": {"ipMode": "dhcp"}},
  {"id": "d5", "type": "PC", "label": "PC-3", "x": 640, "y": 460, "config": {"ipMode": "dhcp"}}],
 "cables": [
  {"id": "d6", "from": {"deviceId": "d1", "portIndex": 1}, "to": {"deviceId": "d2", "portIndex": 0}},
  {"id": "d7", "from": {"deviceId": "d3", "portIndex": 0}, "to": {"deviceId": "d2", "portIndex": 1}},
  {"id": "d8", "from": {"deviceId": "d4", "portIndex": 0}, "to": {"deviceId": "d2", "portIndex": 2}},
  {"id": "d9", "from": {"deviceId": "d5", "portIndex": 0}, "to": {"deviceId": "d2", "portIndex": 3}}]})";

inline model::Network office() {
    auto opened = files::readDocumentText(kOffice);
    return std::get<files::OpenedNetwork>(std::move(opened)).network;
}

} // namespace zyp::apptest
