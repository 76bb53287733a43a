// Ports: the circles filled by status, their tooltips, and the numbers, badges and interface
// names around them.

#include "editor/device_geometry.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "scene/scene_builder.h"
#include "scene/status_look.h"

#include <optional>
#include <vector>

namespace zyp::scene {

namespace {

using model::DeviceType;
using sim::Status;

constexpr double kLabelGap = 2; // between a port's ring and its first label
// Measured from the port's centre to the near edge of the first label.
constexpr double kNearPort = kPortRadius + kLabelGap;
constexpr double kBadgeHeight = 11;
constexpr double kBadgePadding = 3;
constexpr double kBadgeRadius = 3;
constexpr double kNumberHeight = 9;
constexpr double kStackGap = 2;

const Font kMonoFont{7, 700, FontFamily::Mono, false};
const Font kBadgeFont{7, 700, FontFamily::Sans, false};

// A small text near a port. A fill makes it a badge, which is taller and padded at the sides; a
// border is drawn only together with a fill. The font and the colours are not owned, so they must
// point at constants that outlive the label.
struct Label {
    std::string text;
    const Font* font = &kBadgeFont;
    std::string_view color;
    std::optional<std::string_view> fill; // a pill behind the text
    std::optional<std::string_view> border;
    Role role = Role::Badge;
};

// Where the group lies relative to its starting point. In each case the first label of the list
// ends up uppermost, so with Above it is the last one that sits nearest to the port.
enum class Stack { Below, Above, Right };

// True whether or not the port is switched on; addPort checks that separately.
bool isManagementPort(const model::Device& device, std::int64_t port) {
    return device.type == DeviceType::Server && port == 1;
}

std::string portTooltip(const model::Device& device, std::int64_t port, Status status) {
    std::string text(statusLook(status).label);
    const auto detail = [&text](const std::string& what) {
        text.append(" (").append(what).append(")");
    };
    switch (device.type) {
    case DeviceType::Switch:
        if (!model::isManaged(device))
            break;
        if (model::portMode(device, port) == "trunk")
            detail("Trunk, alle VLAN's");
        else
            detail("VLAN " + std::to_string(model::portVlan(device, port)));
        break;
    case DeviceType::RouterConsumer:
        detail(port == 0 ? std::string("WAN, naar modem/internet") : "LAN " + std::to_string(port));
        break;
    case DeviceType::Wcd:
        detail("Poort " + std::to_string(port + 1) + ", " + model::wanPortAddress(port) + ", ISP");
        break;
    case DeviceType::Server:
        if (port == 1)
            detail("mgmt0, Out-of-Band beheer");
        break;
    default:
        break;
    }
    return text;
}

// A managed switch shows a badge for each port that has a status, VLAN 1 included. A consumer
// router shows one only where a VLAN port is a trunk or differs from VLAN 1, so an ordinary LAN
// port stays bare while VLAN 20 gives "V20".
std::optional<Label> vlanBadge(const SceneBuilder& b, const model::Device& device,
                               std::int64_t port, Status status) {
    if (!b.in.showDeviceInfo || status == Status::None)
        return std::nullopt;
    const bool trunk = model::portMode(device, port) == "trunk";
    const auto vlan = model::portVlan(device, port);
    const bool managedSwitch = device.type == DeviceType::Switch && model::isManaged(device);
    const bool routerLan = device.type == DeviceType::RouterConsumer &&
                           model::isVlanPort(device, port) && (trunk || vlan != 1);
    if (!managedSwitch && !routerLan)
        return std::nullopt;
    if (trunk)
        return Label{"TRK", &kBadgeFont, look::kWhite, "#7c3aed", std::nullopt, Role::Badge};
    std::string text("V");
    text.append(std::to_string(vlan));
    return Label{std::move(text), &kBadgeFont, look::kManagedCyan,
                 "#ecfeff",       "#a5f3fc",   Role::Badge};
}

// The badges of a port, in the order they are stacked.
std::vector<Label> badgesOf(const SceneBuilder& b, const model::Device& device, std::int64_t port,
                            Status status) {
    const bool info = b.in.showDeviceInfo;
    std::vector<Label> badges;
    if (auto vlan = vlanBadge(b, device, port, status))
        badges.push_back(std::move(*vlan));
    // Unlike the other badges, this one does not depend on showDeviceInfo, so it stays when device
    // details are hidden.
    if (device.type == DeviceType::RouterConsumer && port == 0)
        badges.push_back({"WAN", &kBadgeFont, look::kWhite, look::kWanAmber, {}, Role::Badge});
    if (device.type == DeviceType::Wcd && info) {
        const auto address = model::wanPortAddress(port);
        // Keeps the last part of the address with its dot, so an address ending in .5 gives ".5".
        // The address must contain a dot: without one, rfind returns npos and substr throws.
        badges.push_back({address.substr(address.rfind('.')), &kBadgeFont, look::kWhite,
                          look::kWanAmber, std::nullopt, Role::Badge});
    }
    if (isManagementPort(device, port) && info)
        badges.push_back(
            {"mgmt0", &kBadgeFont, look::kWhite, look::kSelectionBlue, {}, Role::Badge});
    return badges;
}

// Switch ports are numbered from 1, so index 0 shows "1". On a consumer router the index is shown
// as it is, and port 0 has no number because it carries the WAN badge instead.
std::optional<Label> portNumber(const SceneBuilder& b, const model::Device& device,
                                std::int64_t port) {
    if (!b.in.showDeviceInfo)
        return std::nullopt;
    if (device.type == DeviceType::Switch)
        return Label{
            std::to_string(port + 1), &kMonoFont, look::kBorderGrey, std::nullopt, std::nullopt,
            Role::PortNumber};
    if (device.type == DeviceType::RouterConsumer && port >= 1)
        return Label{std::to_string(port), &kMonoFont,   look::kSlate,
                     std::nullopt,         std::nullopt, Role::PortNumber};
    return std::nullopt;
}

// Labels one after the other from `from`: downwards or upwards centred on its x, or to its right
// centred as a group on its y.
void addLabels(SceneBuilder& b, const model::Device& device, std::int64_t port,
               const std::vector<Label>& labels, Position from, Stack stack) {
    // Also guards the subtraction below: size() is unsigned, so size() - 1 on an empty list would
    // wrap to a huge number.
    if (labels.empty())
        return;
    std::vector<double> heights;
    double total = kStackGap * static_cast<double>(labels.size() - 1);
    for (const auto& label : labels) {
        heights.push_back(label.fill ? kBadgeHeight : kNumberHeight);
        total += heights.back();
    }
    // Labels are always laid out downwards from y, so only the start differs. Two badges take 11 +
    // 2 + 11 = 24: Above starts 24 higher than from.y, Right 12 higher, and Below at from.y
    // itself.
    double y = stack == Stack::Below   ? from.y
               : stack == Stack::Above ? from.y - total
                                       : from.y - total / 2;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& label = labels[i];
        const double width =
            b.measure(label.text, *label.font) + (label.fill ? 2 * kBadgePadding : 0);
        const double left = stack == Stack::Right ? from.x : from.x - width / 2;
        const Box box{left, y, left + width, y + heights[i]};
        if (label.fill) {
            std::optional<Stroke> border;
            if (label.border)
                border = solid(*label.border, 1);
            // The pill goes in before its text, since items are painted in list order. A border of
            // width 1 is centred on its outline, so the box is pulled in by 0.5 to keep the outer
            // edge on the measured box.
            b.world(Layer::Devices,
                    label.role == Role::InterfaceLabel ? Role::InterfaceLabelBox : Role::BadgeBox,
                    RectShape{border ? grown(box, -0.5) : box, Corners::all(kBadgeRadius),
                              colorOf(*label.fill), border, std::nullopt},
                    device.id, port);
        }
        b.world(Layer::Devices, label.role,
                TextShape{label.text, box, *label.font, colorOf(label.color), HAlign::Center},
                device.id, port);
        y += heights[i] + kStackGap;
    }
}

// Under the port as a rule. A switch port in the bottom row has its badges above it and its
// number below; interface names of a switch go outside the box. The right-hand mgmt0 port has
// its labels beside it.
void addPortLabels(SceneBuilder& b, const model::Device& device, std::int64_t port,
                   Position position, Status status, const Box& box) {
    // The interface name is left out of the badges at first, because its place depends on the
    // device: last in the stack for most, outside the box for a switch.
    auto badges = badgesOf(b, device, port, status);
    const auto number = portNumber(b, device, port);
    std::optional<Label> interface;
    if (b.in.settings.showCableInterfaceLabels() && status != Status::None)
        interface = Label{model::interfaceName(device, port),
                          &kMonoFont,
                          look::kSlate,
                          "#f1f5f9",
                          "#cbd5e1",
                          Role::InterfaceLabel};

    if (isManagementPort(device, port)) {
        if (interface)
            badges.push_back(*interface);
        addLabels(b, device, port, badges, {position.x + kNearPort, position.y}, Stack::Right);
        return;
    }
    if (device.type == DeviceType::Switch) {
        // Compares with the device's y, so a port exactly at that height counts as the top row.
        // The number and the badges always take opposite sides of the port, which keeps the two
        // groups from overlapping.
        const bool bottomRow = position.y > device.y;
        const Position above{position.x, position.y - kNearPort};
        const Position below{position.x, position.y + kNearPort};
        if (number)
            addLabels(b, device, port, {*number}, bottomRow ? below : above,
                      bottomRow ? Stack::Below : Stack::Above);
        addLabels(b, device, port, badges, bottomRow ? above : below,
                  bottomRow ? Stack::Above : Stack::Below);
        // Anchored to the edge of the device box instead of the port, so the name clears the
        // badges or number drawn next to the port inside it.
        if (interface) {
            const bool topRow = editor::portSide(device, port) == editor::PortSide::Top;
            addLabels(b, device, port, {*interface},
                      {position.x, topRow ? box.top - kLabelGap : box.bottom + kLabelGap},
                      topRow ? Stack::Above : Stack::Below);
        }
        return;
    }
    // With the number above the port, the space below is free for the badges, and the interface
    // name follows as the last of that stack.
    if (number)
        addLabels(b, device, port, {*number}, {position.x, position.y - kNearPort}, Stack::Above);
    if (interface)
        badges.push_back(*interface);
    addLabels(b, device, port, badges, {position.x, position.y + kNearPort}, Stack::Below);
}

void addPort(SceneBuilder& b, const model::Device& device, std::int64_t port, const Box& box) {
    const bool management = isManagementPort(device, port);
    // A management port that is switched off is not there at all: no cable can reach it.
    if (management && !model::oobEnabled(device))
        return;
    const auto position = editor::portPosition(device, port);
    const auto status = b.portStatus(device, port);
    const auto fill = management ? kOutOfBandColor : statusLook(status).color;
    std::string_view ring = look::kSlate;
    double ringWidth = 1;
    if (management) {
        ring = look::kSelectionBlue;
        ringWidth = 2;
    } else if (device.type == DeviceType::Wcd ||
               (device.type == DeviceType::RouterConsumer && port == 0)) {
        ring = look::kWanAmber;
        ringWidth = 2;
    }
    // 14 px with a white border, and the ring just outside it.
    b.world(Layer::Devices, Role::Port, bordered(position, kPortRadius, fill, look::kWhite, 2),
            device.id, port);
    b.world(Layer::Devices, Role::PortRing,
            CircleShape{position, kPortRadius + ringWidth / 2, std::nullopt, solid(ring, ringWidth),
                        std::nullopt},
            device.id, port);
    b.deviceHit(HitKind::Port, CircleArea{position, kPortRadius + ringWidth}, Cursor::Crosshair,
                portTooltip(device, port, status), device.id, port);
    addPortLabels(b, device, port, position, status, box);
}

} // namespace

// Call this after the device box has been drawn and its region registered: items paint in list
// order and hitTest prefers later regions, so ports added earlier would be covered by the box.
void addPorts(SceneBuilder& b, const model::Device& device, const Box& box) {
    for (std::int64_t port = 0; port < model::portCountOf(device); ++port)
        addPort(b, device, port, box);
}

} // namespace zyp::scene
