/*
 * Copies a selection out of a network and pastes it back as new devices and cables. Networks come
 * in by reference and results go out by value, so the caller puts them in place; a call changes
 * nothing but the id counter. A paste runs in a fixed order: work out the offset, copy the
 * devices, then the cables, whose ends need the new device ids. It also returns the clipboard
 * shifted by the same offset, so a caller that stores it makes the next paste land one step
 * further.
 */
#include "editor/clipboard.h"

#include "editor/device_geometry.h"
#include "model/device_ports.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace zyp::editor {

namespace {

// "PC-12" splits into "PC" and 12; a label without "-digits" at its end is its own base.
std::pair<std::string_view, std::optional<long long>> splitNumbered(std::string_view label) {
    auto end = label.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1])))
        --end;
    // At most 15 digits, so that `stoll` cannot overflow and neither can the highest number plus
    // one. A longer run of digits leaves the label as its own base.
    if (end == label.size() || end == 0 || label[end - 1] != '-' || label.size() - end > 15)
        return {label, std::nullopt};
    return {label.substr(0, end - 1), std::stoll(std::string(label.substr(end)))};
}

} // namespace

model::Network copySelection(const model::Network& network,
                             const std::vector<model::DeviceId>& deviceIds) {
    // A set, so an id given twice copies its device once and an id that is not in the network is
    // ignored.
    std::unordered_set<std::string> selected;
    for (const auto& id : deviceIds)
        selected.insert(id.str());
    model::Network copy;
    for (const auto& device : network.devices) {
        if (selected.contains(device.id))
            copy.devices.push_back(device);
    }
    for (const auto& cable : network.cables) {
        if (selected.contains(model::deviceIdOf(cable.from)) &&
            selected.contains(model::deviceIdOf(cable.to)))
            copy.cables.push_back(cable);
    }
    return copy;
}

// Counts on from the highest number with the same base and fills no gaps: with PC-1 and PC-5 in
// use, "PC-1" gives PC-6.
std::string nextFreeName(std::string_view label, const std::unordered_set<std::string>& inUse) {
    const auto base = splitNumbered(label).first;
    long long highest = 0;
    for (const auto& name : inUse) {
        const auto [nameBase, number] = splitNumbered(name);
        if (number && nameBase == base)
            highest = std::max(highest, *number);
    }
    return std::string(base) + "-" + std::to_string(highest + 1);
}

std::optional<PasteResult> paste(const model::Network& network, const model::Network& clipboard,
                                 std::optional<Position> at, model::IdCounter& ids) {
    // Must come first: on an empty list the iterators from `minmax_element` below could not be
    // dereferenced.
    if (clipboard.devices.empty())
        return std::nullopt;
    double dx = 20;
    double dy = 20;
    if (at) {
        auto [minX, maxX] =
            std::minmax_element(clipboard.devices.begin(), clipboard.devices.end(),
                                [](const auto& a, const auto& b) { return a.x < b.x; });
        auto [minY, maxY] =
            std::minmax_element(clipboard.devices.begin(), clipboard.devices.end(),
                                [](const auto& a, const auto& b) { return a.y < b.y; });
        // std::midpoint, as the sum of two far-away coordinates overflows.
        dx = finiteCoordinate(snapCoordinate(at->x - std::midpoint(minX->x, maxX->x)));
        // The offset is snapped, not each device, so the group keeps its inner distances.
        dy = finiteCoordinate(snapCoordinate(at->y - std::midpoint(minY->y, maxY->y)));
    }
    const auto moved = [&](std::vector<model::Point> points) {
        for (auto& point : points) {
            point.x = finiteCoordinate(point.x + dx);
            point.y = finiteCoordinate(point.y + dy);
        }
        return points;
    };

    PasteResult result{network, {}, clipboard};
    std::unordered_set<std::string> names;
    for (const auto& device : network.devices)
        names.insert(device.label);
    std::unordered_map<std::string, std::string> newIds;
    for (const auto& original : clipboard.devices) {
        auto device = original;
        device.id = ids.next();
        device.x = finiteCoordinate(device.x + dx);
        device.y = finiteCoordinate(device.y + dy);
        device.label = nextFreeName(original.label, names);
        // Each new name counts for the next copy: two clipboard devices "PC-1" pasted where PC-1
        // exists become PC-2 and PC-3.
        names.insert(device.label);
        newIds.emplace(original.id, device.id);
        result.deviceIds.emplace_back(device.id);
        result.network.devices.push_back(std::move(device));
    }
    for (const auto& original : clipboard.cables) {
        auto cable = original;
        cable.id = ids.next();
        for (auto* end : {&cable.from, &cable.to}) {
            // An end whose device is not on the clipboard keeps its old device id.
            const auto it = newIds.find(model::deviceIdOf(*end));
            if (it != newIds.end())
                end->deviceId = it->second;
        }
        if (cable.waypoints)
            cable.waypoints = moved(*cable.waypoints);
        result.network.cables.push_back(std::move(cable));
    }
    for (auto& device : result.movedClipboard.devices) {
        device.x = finiteCoordinate(device.x + dx);
        device.y = finiteCoordinate(device.y + dy);
    }
    for (auto& cable : result.movedClipboard.cables) {
        if (cable.waypoints)
            cable.waypoints = moved(*cable.waypoints);
    }
    return result;
}

} // namespace zyp::editor
