#include "files/document_text.h"

#include "model/json_text.h"
#include "model/network_json.h"

#include <cmath>

namespace zyp::files {

using model::Json;

namespace {

constexpr int kDocumentVersion = 1;

Json networkMembers(const model::Network& network, Json object, bool bootingAsOn) {
    Json devices = Json::array();
    for (const auto& device : network.devices) {
        if (bootingAsOn && device.powerState == "booting") {
            auto on = device;
            on.powerState = "on";
            devices.push_back(model::writeDevice(on));
        } else {
            devices.push_back(model::writeDevice(device));
        }
    }
    Json cables = Json::array();
    for (const auto& cable : network.cables)
        cables.push_back(model::writeCable(cable));
    object["devices"] = std::move(devices);
    object["cables"] = std::move(cables);
    return object;
}

bool isFiniteNumber(const Json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

} // namespace

std::string writeTabDocument(const model::Network& network) {
    Json document = Json::object();
    document["version"] = kDocumentVersion;
    return model::writeJsonText(networkMembers(network, std::move(document), false), 2);
}

std::string writeWorkspaceDocument(const std::vector<NamedNetwork>& tabs) {
    Json tabList = Json::array();
    for (const auto& tab : tabs) {
        Json object = Json::object();
        object["name"] = tab.name;
        tabList.push_back(networkMembers(tab.network, std::move(object), false));
    }
    Json document = Json::object();
    document["version"] = kDocumentVersion;
    document["tabs"] = std::move(tabList);
    return model::writeJsonText(document, 2);
}

std::string fingerprint(const model::Network& network) {
    return model::writeJsonText(networkMembers(network, Json::object(), true), -1);
}

bool isDeviceRecord(const Json& value) {
    if (!value.is_object())
        return false;
    const auto id = value.find("id");
    const auto type = value.find("type");
    const auto label = value.find("label");
    const auto x = value.find("x");
    const auto y = value.find("y");
    const auto config = value.find("config");
    const auto end = value.end();
    return id != end && id->is_string() && type != end && type->is_string() &&
           model::deviceTypeFromKey(type->get_ref<const std::string&>()).has_value() &&
           label != end && label->is_string() && x != end && isFiniteNumber(*x) && y != end &&
           isFiniteNumber(*y) && config != end && config->is_object();
}

bool isNetworkDocument(const Json& value) {
    if (!value.is_object())
        return false;
    const auto devices = value.find("devices");
    const auto cables = value.find("cables");
    if (devices == value.end() || !devices->is_array() || cables == value.end() ||
        !cables->is_array())
        return false;
    for (const auto& device : *devices) {
        if (!isDeviceRecord(device))
            return false;
    }
    for (const auto& cable : *cables) {
        if (!cable.is_object() || !cable.contains("id") || !cable.contains("from") ||
            !cable.contains("to"))
            return false;
    }
    return true;
}

bool isWorkspaceDocument(const Json& value) {
    if (!value.is_object())
        return false;
    const auto tabs = value.find("tabs");
    if (tabs == value.end() || !tabs->is_array() || tabs->empty())
        return false;
    for (const auto& tab : *tabs) {
        if (!tab.is_object())
            return false;
        const auto name = tab.find("name");
        if (name == tab.end() || !name->is_string() || !isNetworkDocument(tab))
            return false;
    }
    return true;
}

model::Network readNetwork(const Json& document) {
    model::Network network;
    const auto devices = document.find("devices");
    const auto cables = document.find("cables");
    if (devices != document.end() && devices->is_array()) {
        for (const auto& record : *devices) {
            if (auto device = model::readDevice(record))
                network.devices.push_back(std::move(*device));
        }
    }
    if (cables != document.end() && cables->is_array()) {
        for (const auto& record : *cables) {
            if (auto cable = model::readCable(record))
                network.cables.push_back(std::move(*cable));
        }
    }
    return network;
}

} // namespace zyp::files
