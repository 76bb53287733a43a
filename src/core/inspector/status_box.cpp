#include "inspector/status_box.h"

#include "inspector/why_finding.h"
#include "model/ascii_text.h"
#include "model/device_config.h"

namespace zyp::inspector {

namespace {

std::string orDash(const std::string& value) {
    return value.empty() ? "-" : value;
}

} // namespace

StatusBox statusBox(const model::Device& device, const Draft& draft,
                    const sim::Assignments& assignments) {
    // The device as it would be with the draft's configuration: static mode then follows the
    // typed fields, while DHCP mode still finds the assignment of the saved network by its id.
    model::Device drafted = device;
    drafted.config = draft.device.config;
    const bool isStatic = model::isStaticMode(drafted);
    const auto address = sim::effectiveAddress(drafted, assignments);

    StatusBox box;
    if (!address) {
        box.title = "Nog geen geldig IP-adres";
        if (isStatic)
            box.line = "Vul hieronder een geldig IPv4-adres en subnetmasker in.";
        return box;
    }
    // A scope whose second DNS field was cleared hands out an empty text: that is no server.
    const bool secondDns = address->dns2 && !model::trimWhiteSpace(*address->dns2).empty();
    box.hasAddress = true;
    box.title = "Huidige netwerkgegevens";
    box.rows = {{"IP-adres", address->ipAddress},
                {"Subnetmasker", address->subnetMask},
                {"Gateway", orDash(address->gateway)},
                {secondDns ? "DNS1" : "DNS", orDash(address->dns)}};
    if (secondDns)
        box.rows.push_back({"DNS2", *address->dns2});
    box.rows.push_back(
        {"Bron", isStatic ? "Statisch (handmatig ingesteld)" : "DHCP (automatisch toegewezen)"});
    return box;
}

StatusBox statusBox(const model::Device& device, const Draft& draft, const model::Network& network,
                    const editor::Derived& derived) {
    auto box = statusBox(device, draft, derived.status.assignments);
    // The reason is about the saved device: only while it and the draft both ask for DHCP.
    if (box.hasAddress || model::isStaticMode(device))
        return box;
    model::Device drafted = device;
    drafted.config = draft.device.config;
    if (model::isStaticMode(drafted))
        return box;
    if (const auto reason = addressReason(network, derived, device)) {
        box.line = reason->text;
        box.todo = todoLine(*reason);
    }
    return box;
}

std::vector<StatusBox> staticStatusForms(const model::Device& device, const Draft& draft) {
    model::Device drafted = device;
    drafted.config = draft.device.config;
    if (!model::isStaticMode(drafted))
        return {};
    Draft valid = draft;
    valid.device.config.ipAddress = "192.168.100.100";
    valid.device.config.subnetMask = "255.255.255.255";
    Draft invalid = draft;
    invalid.device.config.ipAddress = std::string();
    const sim::Assignments none;
    return {statusBox(device, invalid, none), statusBox(device, valid, none)};
}

} // namespace zyp::inspector
