#include "files/document_text.h"

#include "model/json_text.h"
#include "model/network_json.h"

#include <cmath>

namespace zyp::files {

using model::Json;
using model::reserveMembers;

namespace {

constexpr int kDocumentVersion = 1;

// Takes over an object in which the caller has already set the version or the tab name, and adds
// the two lists to it.
Json networkMembers(const model::Network& network, Json object) {
    Json devices = Json::array();
    for (const auto& device : network.devices)
        devices.push_back(model::writeDevice(device));
    Json cables = Json::array();
    for (const auto& cable : network.cables)
        cables.push_back(model::writeCable(cable));
    reserveMembers(object, object.size() + 2);
    object["devices"] = std::move(devices);
    object["cables"] = std::move(cables);
    return object;
}

Json withMembers(Json document, const Json& members) {
    if (members.is_object()) {
        for (const auto& [key, value] : members.items()) {
            if (!document.contains(key))
                document[key] = value;
        }
    }
    return document;
}

// The type is tested first, because converting a JSON string or object to double would throw.
bool isFiniteNumber(const Json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

} // namespace

std::string writeTabDocument(const model::Network& network, const Json& members) {
    Json document = Json::object();
    document["version"] = kDocumentVersion;
    return model::writeJsonText(withMembers(networkMembers(network, std::move(document)), members),
                                2);
}

std::string writeWorkspaceDocument(const std::vector<NamedNetwork>& tabs, const Json& members) {
    Json tabList = Json::array();
    for (const auto& tab : tabs) {
        Json object = Json::object();
        object["name"] = tab.name;
        tabList.push_back(networkMembers(tab.network, std::move(object)));
    }
    Json document = Json::object();
    document["version"] = kDocumentVersion;
    document["tabs"] = std::move(tabList);
    return model::writeJsonText(withMembers(std::move(document), members), 2);
}

Json documentMembers(const Json& document) {
    Json members = Json::object();
    if (!document.is_object())
        return members;
    for (const auto& [key, value] : document.items()) {
        if (key != "version" && key != "devices" && key != "cables" && key != "tabs")
            members[key] = value;
    }
    return members;
}

// The state is changed on a copy, so the caller's device stays booting; a device in another state
// is serialised without that copy.
std::string deviceFingerprint(const model::Device& device) {
    if (device.powerState == "booting") {
        auto on = device;
        on.powerState = "on";
        return model::writeJsonText(model::writeDevice(on), -1);
    }
    return model::writeJsonText(model::writeDevice(device), -1);
}

std::string cableFingerprint(const model::Cable& cable) {
    return model::writeJsonText(model::writeCable(cable), -1);
}

std::string joinFingerprint(const std::vector<std::string_view>& devices,
                            const std::vector<std::string_view>& cables) {
    // The fixed text takes 26 characters, so 32 covers it, and the extra one per piece covers its
    // comma. Devices A and B with cable C give {"devices":[A,B],"cables":[C]}; empty lists give
    // empty brackets.
    std::size_t length = 32;
    for (const auto* part : {&devices, &cables}) {
        for (const auto text : *part)
            length += text.size() + 1;
    }
    std::string out;
    out.reserve(length);
    const auto append = [&out](const std::vector<std::string_view>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                out += ',';
            out += texts[i];
        }
    };
    out += R"({"devices":[)";
    append(devices);
    out += R"(],"cables":[)";
    append(cables);
    out += "]}";
    return out;
}

std::string fingerprint(const model::Network& network) {
    std::vector<std::string> texts;
    texts.reserve(network.devices.size() + network.cables.size());
    for (const auto& device : network.devices)
        texts.push_back(deviceFingerprint(device));
    for (const auto& cable : network.cables)
        texts.push_back(cableFingerprint(cable));
    // With 3 devices and 2 cables, texts 0 to 2 are devices and 3 to 4 are cables. The views
    // passed on point into texts, so it must not change or go away before the join returns.
    const auto split = texts.begin() + static_cast<std::ptrdiff_t>(network.devices.size());
    return joinFingerprint({texts.begin(), split}, {split, texts.end()});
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
    // Each iterator is compared with end before it is dereferenced, and type must be a string
    // before get_ref reads it as one.
    return id != end && id->is_string() && type != end && type->is_string() &&
           model::deviceTypeFromKey(type->get_ref<const std::string&>()).has_value() &&
           label != end && label->is_string() && x != end && isFiniteNumber(*x) && y != end &&
           isFiniteNumber(*y) && config != end && config->is_object();
}

// One bad device rejects the whole document. For cables only the presence of id, from and to
// counts, so whether their values are usable is left to model::readCable. Two empty lists pass.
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

// Requires at least one tab. Name, devices and cables sit side by side in a tab object, so the tab
// itself can be checked as a network document.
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

// Keeps the order of the records in the document. A missing list, or one that is not an array,
// leaves that part of the network empty.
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
