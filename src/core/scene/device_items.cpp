// Devices: the box with its selection marks, the icon, label and address inside it (or the info
// and port areas of a switch), the status dot and the badges and buttons on its edges.

#include "editor/device_geometry.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "model/shown_text.h"
#include "scene/scene_builder.h"
#include "scene/status_look.h"
#include "scene/text_layout.h"
#include "sim/address_assignment.h"

#include <optional>
#include <utility>

namespace zyp::scene {

namespace {

using model::DeviceType;

constexpr double kHalfHeight = editor::kDeviceHeight / 2;
constexpr double kBorder = 2;
constexpr double kBoxRadius = 14;
constexpr double kColumnGap = 3;
constexpr double kContentPadding = 6; // left and right of the wrapped label
constexpr double kIconSize = 24;
constexpr double kSwitchInfoWidth = 90; // inside the border, so the port area starts at 92
constexpr double kSwitchAreaRadius = 12;
constexpr double kRingWidth = 3;
constexpr double kRingGap = 8; // from the box to the middle of the ring: 6.5 to 9.5 px outside

const Font kLabelFont{10, 700, FontFamily::Sans, false};
constexpr double kLabelLineHeight = 10 * 1.15;
const Font kAddressFont{8, 600, FontFamily::Mono, false};
constexpr double kAddressLineHeight = 10;

// A line under the label: its text and colour.
using InfoLine = std::optional<std::pair<std::string, std::string_view>>;

// Icon, label and info line stacked and centred on `centre`.
void addStack(SceneBuilder& b, const model::Device& device, Position centre, double wrapWidth,
              const InfoLine& info) {
    const auto lines = wrapWords(model::shownText(device.label), kLabelFont, wrapWidth, b.measure);
    double height = kIconSize;
    if (!lines.empty())
        height += kColumnGap + kLabelLineHeight * static_cast<double>(lines.size());
    if (info)
        height += kColumnGap + kAddressLineHeight;
    double y = centre.y - height / 2;
    b.icon(Role::DeviceIcon, model::deviceIcon(device), {centre.x, y + kIconSize / 2}, kIconSize,
           model::deviceColor(device), device.id);
    y += kIconSize;
    const auto line = [&](const std::string& text, const Font& font, std::string_view color,
                          double lineHeight, Role role) {
        b.world(Layer::Devices, role,
                TextShape{text,
                          {centre.x - wrapWidth / 2, y, centre.x + wrapWidth / 2, y + lineHeight},
                          font,
                          colorOf(color),
                          HAlign::Center},
                device.id);
        y += lineHeight;
    };
    if (!lines.empty())
        y += kColumnGap;
    for (const auto& text : lines)
        line(text, kLabelFont, look::kInk, kLabelLineHeight, Role::DeviceLabel);
    if (info) {
        y += kColumnGap;
        line(info->first, kAddressFont, info->second, kAddressLineHeight, Role::AddressLine);
    }
}

void addColumn(SceneBuilder& b, const model::Device& device, const Box& box) {
    InfoLine address;
    // With device info switched off, and on a Wcd, address stays empty and addStack centres the
    // icon and label alone.
    if (b.in.showDeviceInfo && device.type != DeviceType::Wcd) {
        // The address comes from the device together with the derived assignments; when that gives
        // none, the line shows the "Geen IP" text in the danger colour.
        if (const auto effective = sim::effectiveAddress(device, b.in.derived.status.assignments))
            address.emplace(addressWithPrefix(effective->ipAddress, effective->subnetMask),
                            look::kMuted);
        else
            address.emplace(std::string(kNoAddressText), look::kDanger);
    }
    // Takes the border and the padding off both sides: a box 100 wide leaves 100 - 4 - 12 = 84 for
    // the label.
    const double width = box.right - box.left - 2 * kBorder - 2 * kContentPadding;
    addStack(b, device, {device.x, device.y}, width, address);
}

void addSwitchBody(SceneBuilder& b, const model::Device& device, const Box& box) {
    const auto& id = device.id;
    // Both areas stay within the border that addDevice has already drawn, so they do not paint
    // over it.
    const Box inner = grown(box, -kBorder);
    const double split = inner.left + kSwitchInfoWidth;
    // Only the left corners are rounded here and only the right ones on the port area, so the two
    // meet in a straight line at split.
    b.world(Layer::Devices, Role::InfoArea,
            RectShape{{inner.left, inner.top, split, inner.bottom},
                      {kSwitchAreaRadius, 0, 0, kSwitchAreaRadius},
                      colorOf("#f8fafc"),
                      std::nullopt,
                      std::nullopt},
            id);
    b.world(Layer::Devices, Role::PortArea,
            RectShape{{split, inner.top, inner.right, inner.bottom},
                      {0, kSwitchAreaRadius, kSwitchAreaRadius, 0},
                      colorOf("#334155"),
                      std::nullopt,
                      std::nullopt},
            id);
    // Centred half a unit left of split, the line of width 1 covers the last unit of the info area
    // and none of the port area.
    b.world(Layer::Devices, Role::InfoDivider,
            PolylineShape{{{split - 0.5, inner.top}, {split - 0.5, inner.bottom}},
                          solid(look::kBorderGrey, 1),
                          false},
            id);
    // One 80 x 20 block per four ports, from 10 px left of and above its first port, with a
    // 1 px ring just inside its edge.
    for (std::int64_t first = 0; first < model::portCountOf(device); first += 4) {
        // A last group of fewer than four ports still gets a full block: 6 ports give blocks at
        // ports 0 and 4. The blocks are added before addPorts runs, so the ports lie on top.
        const auto port = editor::portPosition(device, first);
        b.world(Layer::Devices, Role::PortBlock,
                RectShape{grown({port.x - 10, port.y - 10, port.x + 70, port.y + 10}, -0.5),
                          Corners::all(4.5), colorOf("#1e293b"), solid("#0f172a", 1), std::nullopt},
                id, first);
    }
    InfoLine management;
    // An unmanaged switch, or any switch with device info off, gets no address line.
    if (model::isManaged(device) && b.in.showDeviceInfo) {
        const auto& ip = model::textOf(device.managementIp);
        management.emplace(ip.empty() ? std::string(kDefaultManagementIp) : ip, look::kMuted);
    }
    // Centred in the info area rather than in the whole box; the label wraps at 90 - 12 = 78.
    addStack(b, device, {(inner.left + split) / 2, device.y},
             kSwitchInfoWidth - 2 * kContentPadding, management);
}

void addStatusDot(SceneBuilder& b, const model::Device& device, const Box& box) {
    const auto power = powerLook(device);
    const Position centre{box.left, box.top}; // 12 px, 6 px beyond both edges
    b.world(Layer::Devices, Role::StatusDot, bordered(centre, 6, power.color, look::kWhite, 2),
            device.id);
    b.deviceHit(HitKind::StatusDot, CircleArea{centre, 6}, b.deviceCursor(device),
                std::string(power.label), device.id);
}

void addConflictBadge(SceneBuilder& b, const model::Device& device, const Box& box) {
    // The tooltip map is also the test: a device without an entry has no conflict badge.
    const auto& tooltips = b.in.derived.conflictDeviceTooltips;
    const auto tooltip = tooltips.find(device.id);
    if (tooltip == tooltips.end())
        return;
    // 22 px, its top 10 px above the box, its right side 16 px in from the box's right edge.
    const Position centre{box.right - 16 - 11, box.top - 10 + 11};
    // For a box with right edge 200 and top 50 the centre is (173, 51), so the badge covers 162 to
    // 184 across and 40 to 62 down.
    auto circle = bordered(centre, 11, look::kDanger, look::kWhite, 2);
    circle.shadow = Shadow{0, 1, 3, colorOf("rgba(0,0,0,0.25)")};
    b.world(Layer::Devices, Role::ConflictBadge, circle, device.id);
    b.icon(Role::ConflictIcon, kWarningIcon, centre, 13, look::kWhite, device.id);
    b.deviceHit(HitKind::ConflictBadge, CircleArea{centre, 11}, b.deviceCursor(device),
                tooltip->second, device.id);
}

void addManagedBadge(SceneBuilder& b, const model::Device& device, const Box& box) {
    // With a left edge at 100 the centre is at 102 and the badge covers 94 to 110.
    const Position centre{box.left - 6 + 8, box.bottom + 6 - 8}; // 16 px, 6 px beyond the corner
    b.world(Layer::Devices, Role::ManagedBadge,
            bordered(centre, 8, look::kManagedCyan, look::kWhite, 2), device.id);
    b.icon(Role::ManagedIcon, model::kManagedSwitchIcon, centre, 9, look::kWhite, device.id);
    b.deviceHit(HitKind::ManagedBadge, CircleArea{centre, 8}, b.deviceCursor(device),
                std::string(kManagedBadgeTooltip), device.id);
}

void addDeleteButton(SceneBuilder& b, const model::Device& device, const Box& box) {
    // The button runs from 12 left of the right edge to 8 beyond it, which leaves 4 between it and
    // the conflict badge, whose right side is 16 in from that edge.
    const Position centre{box.right + 8 - 10, box.top - 8 + 10}; // 20 px, 8 px beyond the corner
    b.world(Layer::Devices, Role::DeleteButton,
            bordered(centre, 10, look::kWhite, look::kBorderGrey, 1), device.id);
    b.icon(Role::DeleteIcon, kTrashIcon, centre, 11, look::kDanger, device.id);
    // Unlike the badges, this region uses the pointer cursor and its kind is not in actsAsDevice.
    b.deviceHit(HitKind::DeleteButton, CircleArea{centre, 10}, Cursor::Pointer,
                std::string(kDeleteDeviceTooltip), device.id);
}

void addDevice(SceneBuilder& b, const model::Device& device) {
    const double width = editor::deviceWidth(device.type, model::portCountOf(device));
    const Box box{device.x - width / 2, device.y - kHalfHeight, device.x + width / 2,
                  device.y + kHalfHeight};
    const bool selected = b.deviceSelected(device.id);
    const auto& id = device.id;

    if (selected)
        b.world(Layer::Devices, Role::SelectionHalo,
                RectShape{grown(box, 7), Corners::all(kBoxRadius + 7),
                          colorOf("rgba(37,99,235,0.15)"), std::nullopt, std::nullopt},
                id);
    // The border lies inside the footprint.
    b.world(Layer::Devices, Role::DeviceBox,
            RectShape{grown(box, -kBorder / 2), Corners::all(kBoxRadius - kBorder / 2),
                      colorOf(look::kWhite), solid(model::deviceColor(device), kBorder),
                      Shadow{0, 2, 6, colorOf(look::kSoftShadow)}},
            id);
    // A 3 px outline from 3 to 6 px outside the box.
    if (selected)
        b.world(Layer::Devices, Role::SelectionOutline,
                RectShape{grown(box, 4.5), Corners::all(kBoxRadius + 4.5), std::nullopt,
                          solid(look::kSelectionBlue, 3), std::nullopt},
                id);
    // The device a failed test's explanation names: a red ring just outside the selection outline,
    // under the ports and badges so they stay readable.
    if (b.in.diagnosedDeviceId == id)
        b.world(Layer::Devices, Role::DiagnosisRing,
                RectShape{grown(box, kRingGap), Corners::all(kBoxRadius + kRingGap), std::nullopt,
                          solid(look::kDanger, kRingWidth), std::nullopt},
                id);
    b.deviceHit(HitKind::Device, box, b.deviceCursor(device), std::string(kDeviceTooltip), id);

    if (device.type == DeviceType::Switch)
        addSwitchBody(b, device, box);
    else
        addColumn(b, device, box);
    addStatusDot(b, device, box);
    addPorts(b, device, box);
    addConflictBadge(b, device, box);
    if (device.type == DeviceType::Switch && model::isManaged(device))
        addManagedBadge(b, device, box);
    if (selected)
        addDeleteButton(b, device, box);
}

} // namespace

void addDevices(SceneBuilder& b) {
    // Relies on obstacles() holding one box per device in the order of network.devices. A device
    // out of view adds neither shapes nor hit regions.
    for (std::size_t i = 0; i < b.in.network.devices.size(); ++i) {
        if (b.inView(b.obstacles()[i]))
            addDevice(b, b.in.network.devices[i]);
    }
}

} // namespace zyp::scene
