/*
 * Checks what the scene holds for each device: its box, icon, wrapped label and address line, the
 * status dot and badges, the selection marks and the parts of a switch. The tests place devices on
 * a Canvas, change them or the settings, call build(), and then look items up by role and hit
 * areas by kind, with the device's id as owner. Expected boxes are worked out by hand from the
 * centre passed to place(); a PC is 92 px square, so its edges lie 46 px from that centre. The
 * last two tests look at the list as a whole: its drawing order and what is left out of view.
 */
#include "scene_fixture.h"

#include <functional>

namespace zyp::scene {
namespace {

using testing::as;
using testing::Canvas;
using testing::hex;
using testing::hitsOf;
using testing::only;
using testing::textsOf;
using testing::worldItems;

// One row of the address table: setup builds the network and returns the id of the device whose
// address line is read.
struct AddressCase {
    const char* name;
    bool deviceInfo;
    std::function<std::string(Canvas&)> setup;
    std::vector<std::string> line; // empty: no address line
    // Looked at only when a line was drawn, so rows without one leave it empty and it never
    // reaches hex().
    std::string_view color;
};

TEST(SceneDevices, AddressLineShowsTheEffectiveAddressOrGeenIp) {
    const AddressCase cases[] = {
        {"static address",
         true,
         [](Canvas& c) { return c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200); },
         {"192.168.1.10/24"},
         "#64748b"},
        {"static address with a /26 mask",
         true,
         [](Canvas& c) {
             // The last octet 192 is binary 11000000, so the prefix is 24 + 2 = 26 bits.
             return c.place(c.net.pc("PC-1", "10.0.0.70", "255.255.255.192"), 200, 200);
         },
         {"10.0.0.70/26"},
         "#64748b"},
        {"static address with an invalid mask",
         true,
         [](Canvas& c) { return c.place(c.net.pc("PC-1", "192.168.1.10", "255.255"), 200, 200); },
         {"Geen IP"},
         "#dc2626"},
        {"DHCP without a server",
         true,
         [](Canvas& c) { return c.place(c.net.dhcpPc("PC-1"), 200, 200); },
         {"Geen IP"},
         "#dc2626"},
        {"DHCP behind a consumer router",
         true,
         [](Canvas& c) {
             const auto router = c.place(c.net.add("router", "Router-1"), 200, 100);
             const auto pc = c.place(c.net.dhcpPc("PC-1"), 200, 400);
             c.net.cable(pc, 0, router, 1);
             return pc;
         },
         {"192.168.1.100/24"},
         "#64748b"},
        {"consumer router: its LAN address",
         true,
         [](Canvas& c) { return c.place(c.net.add("router", "Router-1"), 200, 100); },
         {"192.168.1.1/24"},
         "#64748b"},
        {"enterprise router: no address of its own",
         true,
         [](Canvas& c) { return c.place(c.net.add("enterprise-router", "R1"), 200, 100); },
         {"Geen IP"},
         "#dc2626"},
        {"device info off",
         false,
         [](Canvas& c) { return c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200); },
         {},
         ""},
        {"WAN port",
         true,
         [](Canvas& c) { return c.place(c.net.add("wcd", "WAN-1"), 200, 200); },
         {},
         ""},
        {"unmanaged switch",
         true,
         [](Canvas& c) { return c.place(c.net.add("switch", "Switch-1"), 200, 200); },
         {},
         ""},
        {"managed switch: its management address",
         true,
         [](Canvas& c) {
             const auto sw = c.place(c.net.add("switch", "Switch-1"), 200, 200);
             c.net.managed(sw, {1});
             // A managed switch shows the bare address, with no prefix length after it, unlike the
             // PCs and the router above.
             c.net.device(sw).managementIp = "10.1.1.2";
             return sw;
         },
         {"10.1.1.2"},
         "#64748b"},
        {"managed switch without a management address",
         true,
         [](Canvas& c) {
             const auto sw = c.place(c.net.add("switch", "Switch-1"), 200, 200);
             c.net.managed(sw, {1});
             c.net.device(sw).managementIp = "";
             return sw;
         },
         {"192.168.1.254"},
         "#64748b"},
        {"managed switch, device info off",
         false,
         [](Canvas& c) {
             const auto sw = c.place(c.net.add("switch", "Switch-1"), 200, 200);
             c.net.managed(sw, {1});
             return sw;
         },
         {},
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Canvas c;
        // Must be set before build(), which decides whether the address line is made at all.
        c.showDeviceInfo = test.deviceInfo;
        const auto id = test.setup(c);
        const auto scene = c.build();
        const auto items = worldItems(scene, Role::AddressLine, id);
        EXPECT_EQ(textsOf(items), test.line);
        // Rows that expect no line end here; front() on an empty vector would be undefined. A
        // wrong number of lines has already failed in the comparison above.
        if (items.size() == 1) {
            const auto& text = as<TextShape>(*items.front());
            EXPECT_EQ(text.color, hex(test.color));
            EXPECT_EQ(text.font, (Font{8, 600, FontFamily::Mono, false}));
        }
    }
}

TEST(SceneDevices, ColumnStacksIconLabelAndAddress) {
    Canvas c;
    // 26 characters at 5 px make 130 px, too wide for one line. The first three words are 15
    // characters, or 75 px, and just fit in 76.
    const auto pc = c.place(c.net.pc("Mijn hele lange servernaam", "192.168.1.10"), 200, 200);
    const auto scene = c.build();
    const auto& icon = as<IconShape>(only(worldItems(scene, Role::DeviceIcon, pc)));
    EXPECT_EQ(icon.name, "monitor");
    EXPECT_EQ(icon.size, 24);
    EXPECT_EQ(icon.color, hex("#2563eb"));
    const auto labels = worldItems(scene, Role::DeviceLabel, pc);
    // 5 px per character in 76 px (the box less its border and padding): wrapped between words.
    EXPECT_EQ(textsOf(labels), (std::vector<std::string>{"Mijn hele lange", "servernaam"}));
    const auto& first = as<TextShape>(*labels.front());
    EXPECT_EQ(first.font, (Font{10, 700, FontFamily::Sans, false}));
    EXPECT_EQ(first.color, hex("#1e293b"));
    const auto& address = as<TextShape>(only(worldItems(scene, Role::AddressLine, pc)));
    // Icon, two label lines and the address, 3 px apart, centred on the device.
    EXPECT_DOUBLE_EQ(icon.center.y - 12 - 200, 200 - address.box.bottom);
    // 12 is half the icon's size of 24, so this starts from the icon's lower edge and adds the 3
    // px gap.
    EXPECT_DOUBLE_EQ(first.box.top, icon.center.y + 12 + 3);
    EXPECT_DOUBLE_EQ(address.box.top, as<TextShape>(*labels.back()).box.bottom + 3);
    // The label font is 10 px, and 10 x 1.15 = 11.5.
    EXPECT_DOUBLE_EQ(first.box.bottom - first.box.top, 11.5); // line height 1.15
}

TEST(SceneDevices, BoxCursorTooltipAndSelection) {
    Canvas c;
    const auto a = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    const auto b = c.place(c.net.pc("PC-2", "192.168.1.20"), 500, 200);
    // PC-2 is both selected and dragged while PC-1 is neither, so one scene shows both states and
    // PC-1 serves as the control.
    c.selection.devices = {model::DeviceId(b)};
    c.draggedDeviceId = b;
    const auto scene = c.build();

    // Strokes are centred on the shape's edge, so the 2 px border needs a box 1 px inside the
    // footprint: 200 - 46 + 1 = 155 and 200 + 46 - 1 = 245. The hit area below uses the full
    // footprint, 154 to 246.
    const auto& box = as<RectShape>(only(worldItems(scene, Role::DeviceBox, a)));
    EXPECT_EQ(box.fill, hex("#ffffff"));
    EXPECT_EQ(box.stroke, (Stroke{hex("#2563eb"), 2, {}}));
    // The 2 px border lies inside the 92 x 92 footprint.
    EXPECT_EQ(box.box, (Box{155, 155, 245, 245}));
    EXPECT_EQ(box.radius, Corners::all(13));
    EXPECT_EQ(box.shadow, (Shadow{0, 2, 6, hex("rgba(0,0,0,0.08)")}));

    // Stops the test if there is no hit area, since the next line takes front() of the result.
    ASSERT_EQ(hitsOf(scene, HitKind::Device, a).size(), 1u);
    const auto& hitA = *hitsOf(scene, HitKind::Device, a).front();
    EXPECT_EQ(std::get<Box>(hitA.area), (Box{154, 154, 246, 246}));
    EXPECT_EQ(hitA.cursor, Cursor::OpenHand);
    EXPECT_EQ(hitA.tooltip, "Dubbelklik om te configureren");
    EXPECT_EQ(hitsOf(scene, HitKind::Device, b).front()->cursor, Cursor::ClosedHand);

    // Only the selected device has the halo, the outline and the delete button.
    for (const auto role : {Role::SelectionHalo, Role::SelectionOutline, Role::DeleteButton})
        EXPECT_TRUE(worldItems(scene, role, a).empty());
    // PC-2's footprint runs from 454 to 546 across and 154 to 246 down; 7 px more on each side
    // gives this box.
    const auto& halo = as<RectShape>(only(worldItems(scene, Role::SelectionHalo, b)));
    EXPECT_EQ(halo.box, (Box{447, 147, 553, 253})); // 7 px all round
    EXPECT_EQ(halo.fill, hex("rgba(37,99,235,0.15)"));
    // The middle of a line between 3 and 6 px outside lies at 4.5 px, so the left edge is 454 -
    // 4.5 = 449.5.
    const auto& outline = as<RectShape>(only(worldItems(scene, Role::SelectionOutline, b)));
    // A 3 px line from 3 to 6 px outside the box.
    EXPECT_EQ(outline.box, (Box{449.5, 149.5, 550.5, 250.5}));
    EXPECT_EQ(outline.stroke, (Stroke{hex("#2563eb"), 3, {}}));
    EXPECT_FALSE(outline.fill.has_value());

    // The button's right edge is 546 + 8 = 554 and its top 154 - 8 = 146; stepping back by the
    // radius of 10 gives the centre 544, 156.
    const auto& remove = *hitsOf(scene, HitKind::DeleteButton, b).front();
    // 20 px, its top-right corner 8 px beyond the box's.
    EXPECT_EQ(std::get<CircleArea>(remove.area), (CircleArea{{544, 156}, 10}));
    EXPECT_EQ(remove.tooltip, "Apparaat verwijderen");
    EXPECT_EQ(remove.cursor, Cursor::Pointer);
    const auto& icon = as<IconShape>(only(worldItems(scene, Role::DeleteIcon, b)));
    EXPECT_EQ(icon.name, kTrashIcon);
    EXPECT_EQ(icon.color, hex("#dc2626"));
    EXPECT_EQ(icon.size, 11);
}

TEST(SceneDevices, StatusDotShowsThePowerState) {
    const struct {
        const char* power;
        std::string_view color;
        std::string tooltip;
    } cases[] = {
        {"on", "#16a34a", "Ingeschakeld"},
        {"booting", "#f59e0b", "Opstarten…"},
        {"off", "#dc2626", "Uitgeschakeld"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.power);
        Canvas c;
        const auto pc = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
        c.net.device(pc).powerState = test.power;
        const auto scene = c.build();
        const auto& dot = as<CircleShape>(only(worldItems(scene, Role::StatusDot, pc)));
        EXPECT_EQ(dot.center, (Position{154, 154})); // on the box's top-left corner
        EXPECT_EQ(dot.fill, hex(test.color));
        EXPECT_EQ(dot.stroke, (Stroke{hex("#ffffff"), 2, {}}));
        // Half of the 2 px white stroke falls outside the radius, so a radius of 5 gives a dot of
        // 12 px in all.
        EXPECT_EQ(dot.radius + 1, 6);
        const auto& hit = *hitsOf(scene, HitKind::StatusDot, pc).front();
        EXPECT_EQ(hit.tooltip, test.tooltip);
        // The dot has a hit area of its own for the tooltip, yet its kind must still pass
        // actsAsDevice.
        EXPECT_TRUE(actsAsDevice(hit.kind));
    }
}

// Runs the same network with warnings on and off. PC-1 and PC-2 share an address across one
// switch, and PC-3, uncabled and with another address, must stay without a badge in both runs.
TEST(SceneDevices, ConflictBadgeNamesTheOtherDomain) {
    for (const bool warnings : {true, false}) {
        SCOPED_TRACE(warnings ? "warnings shown" : "warnings hidden");
        Canvas c;
        c.set({{"showNetworkWarnings", warnings}});
        const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
        const auto a = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100);
        const auto b = c.place(c.net.pc("PC-2", "192.168.1.10"), 600, 100);
        const auto loner = c.place(c.net.pc("PC-3", "192.168.1.30"), 800, 100);
        c.net.cable(a, 0, sw, 0);
        c.net.cable(b, 0, sw, 1);
        const auto scene = c.build();
        EXPECT_TRUE(worldItems(scene, Role::ConflictBadge, loner).empty());
        const auto badges = worldItems(scene, Role::ConflictBadge, a);
        // Stops on a wrong count, because front() is used below. With warnings hidden there is no
        // badge to examine, so the loop moves on.
        ASSERT_EQ(badges.size(), warnings ? 1u : 0u);
        if (!warnings)
            continue;
        const auto& badge = as<CircleShape>(*badges.front());
        // 22 px, top 10 px above the box, right side 16 px in from the box's right edge.
        EXPECT_EQ(badge.center, (Position{246 - 16 - 11, 54 - 10 + 11}));
        // The outer size counts half the stroke as well as the radius: 11 px from centre to rim,
        // 22 px across.
        EXPECT_EQ(badge.radius + badge.stroke->width / 2, 11);
        EXPECT_EQ(badge.fill, hex("#dc2626"));
        EXPECT_TRUE(badge.shadow.has_value());
        EXPECT_EQ(as<IconShape>(only(worldItems(scene, Role::ConflictIcon, a))).name, kWarningIcon);
        const auto& hit = *hitsOf(scene, HitKind::ConflictBadge, a).front();
        EXPECT_EQ(hit.tooltip, "IP-conflict: 192.168.1.10 wordt ook gebruikt in Switch-1");
    }
}

TEST(SceneDevices, ManagedSwitchHasItsOwnColourIconAndBadge) {
    Canvas c;
    const auto plain = c.place(c.net.add("switch", "Switch-1"), 200, 200);
    const auto managed = c.place(c.net.add("switch", "Switch-2"), 600, 200);
    c.net.managed(managed, {1});
    const auto scene = c.build();

    EXPECT_EQ(as<RectShape>(only(worldItems(scene, Role::DeviceBox, plain))).stroke->color,
              hex("#059669"));
    EXPECT_EQ(as<IconShape>(only(worldItems(scene, Role::DeviceIcon, plain))).name, "network");
    EXPECT_TRUE(worldItems(scene, Role::ManagedBadge, plain).empty());

    EXPECT_EQ(as<RectShape>(only(worldItems(scene, Role::DeviceBox, managed))).stroke->color,
              hex("#0891b2"));
    EXPECT_EQ(as<IconShape>(only(worldItems(scene, Role::DeviceIcon, managed))).name, "sliders");
    // A switch's width depends on its number of ports, so the left edge is computed here for 8
    // ports; the height is the same 92 px as a PC's, which puts the bottom at 246.
    const double left = 600 - editor::deviceWidth(model::DeviceType::Switch, 8) / 2;
    // With a radius of 8, the centre ends up 2 px to the right of the box's left edge and 2 px
    // above its bottom: 246 + 6 - 8 = 244.
    const auto& badge = as<CircleShape>(only(worldItems(scene, Role::ManagedBadge, managed)));
    // 16 px, 6 px beyond the bottom-left corner.
    EXPECT_EQ(badge.center, (Position{left - 6 + 8, 246 + 6 - 8}));
    EXPECT_EQ(badge.fill, hex("#0891b2"));
    EXPECT_EQ(as<IconShape>(only(worldItems(scene, Role::ManagedIcon, managed))).size, 9);
    EXPECT_EQ(hitsOf(scene, HitKind::ManagedBadge, managed).front()->tooltip, "Managed switch");
}

TEST(SceneDevices, SwitchHasAnInfoAreaAndOneBlockPerFourPorts) {
    Canvas c;
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 300);
    // Set before build(), as both the width (390 px for 24 ports) and the number of blocks follow
    // from it.
    c.net.device(sw).portCount = 24;
    const auto scene = c.build();
    const double left = 400 - 390.0 / 2;

    const auto& info = as<RectShape>(only(worldItems(scene, Role::InfoArea, sw)));
    // The area lies inside the 2 px border: with left at 205 it runs from 207 to 297, and from 300
    // - 46 + 2 = 256 to 344.
    EXPECT_EQ(info.box, (Box{left + 2, 256, left + 92, 344}));
    // Only the two corners on the outer side are rounded; the edge shared with the port area is
    // square, and the port area mirrors this.
    EXPECT_EQ(info.radius, (Corners{12, 0, 0, 12}));
    EXPECT_EQ(info.fill, hex("#f8fafc"));
    const auto& ports = as<RectShape>(only(worldItems(scene, Role::PortArea, sw)));
    EXPECT_EQ(ports.box.left, left + 92); // the port area begins 92 px from the outer edge
    EXPECT_EQ(ports.radius, (Corners{0, 12, 12, 0}));
    EXPECT_EQ(ports.fill, hex("#334155"));
    const auto& divider = as<PolylineShape>(only(worldItems(scene, Role::InfoDivider, sw)));
    EXPECT_EQ(divider.stroke, (Stroke{hex("#e2e8f0"), 1, {}}));

    const auto blocks = worldItems(scene, Role::PortBlock, sw);
    // 24 ports in blocks of 4 make 6. The loop indexes the blocks in port order, so block b begins
    // at port b * 4.
    ASSERT_EQ(blocks.size(), 6u);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const auto first = editor::portPosition(c.net.device(sw), static_cast<std::int64_t>(b * 4));
        // A block reaches from 10 px before the first port to 70 px past it. Its 1 px ring is
        // centred half a pixel inside, which turns -10 and 70 into -9.5 and 69.5, and the height
        // of 20 into ±9.5.
        const auto& block = as<RectShape>(*blocks[b]);
        // 80 x 20 from 10 px left of and above the first port, ringed 1 px inside its edge.
        EXPECT_EQ(block.box, (Box{first.x - 9.5, first.y - 9.5, first.x + 69.5, first.y + 9.5}));
        EXPECT_EQ(block.fill, hex("#1e293b"));
        EXPECT_EQ(block.stroke, (Stroke{hex("#0f172a"), 1, {}}));
    }
    // The icon sits in the middle of the info area.
    EXPECT_EQ(as<IconShape>(only(worldItems(scene, Role::DeviceIcon, sw))).center.x, left + 47);
}

TEST(SceneDevices, DevicesAreDrawnInListOrderOverTheCables) {
    Canvas c;
    const auto a = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    const auto b = c.place(c.net.pc("PC-2", "192.168.1.20"), 400, 200);
    const auto cable = c.net.cable(a, 0, b, 0);
    const auto scene = c.build();
    // Gives the place of an owner's first item in the world list; a higher place is painted later
    // and so lies on top.
    const auto position = [&](Role role, const std::string& owner) {
        const auto items = worldItems(scene, role, owner);
        // GoogleTest's ASSERT macros need a function that returns void, so this uses EXPECT and
        // returns -1 when nothing was found.
        EXPECT_FALSE(items.empty());
        return items.empty() ? -1 : items.front() - scene.world.data();
    };
    EXPECT_LT(position(Role::Cable, cable), position(Role::DeviceBox, a));
    // PC-1 is finished, ports included, before PC-2's box begins, so a later device covers an
    // earlier one completely where they overlap.
    EXPECT_LT(position(Role::Port, a), position(Role::DeviceBox, b));
    // The cable's own line is under the devices, but its segment handles come after the last
    // device and stay visible above it.
    EXPECT_LT(position(Role::DeviceBox, b), position(Role::SegmentHandle, cable));
}

// What cannot show in the canvas is left out of the list and cannot be hit; what reaches into it,
// even by a badge's width, stays, and panning brings the rest back.
TEST(SceneDevices, OnlyWhatCanShowIsListed) {
    Canvas c;
    const auto near = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    const auto edge = c.place(c.net.pc("PC-2", "192.168.1.11"), 1040, 200); // box starts past 1000
    const auto far = c.place(c.net.pc("PC-3", "192.168.1.12"), 3000, 200);
    // Runs from a device in view to one far outside it, so the cable has to stay listed although
    // one of its ends is left out.
    c.net.cable(near, 0, far, 0);
    auto scene = c.build();
    EXPECT_EQ(worldItems(scene, Role::DeviceBox, near).size(), 1u);
    EXPECT_EQ(worldItems(scene, Role::DeviceBox, edge).size(), 1u);
    EXPECT_TRUE(worldItems(scene, Role::DeviceBox, far).empty());
    EXPECT_EQ(worldItems(scene, Role::Cable).size(), 1u); // its route runs through the view
    // The point is the very centre of PC-3, so a device left out of the list cannot be hit there
    // either.
    EXPECT_FALSE(hitTest(scene, {3000, 200}, {3000, 200}).has_value());

    // Without zoom this moves x 3000 to 400 and x 200 to -2400, so the first and third PC trade
    // places in and out of view.
    c.view.panX = -2600;
    // Only the view has changed since build(), so draw() is enough to get a new scene.
    scene = c.draw();
    EXPECT_TRUE(worldItems(scene, Role::DeviceBox, near).empty());
    EXPECT_EQ(worldItems(scene, Role::DeviceBox, far).size(), 1u);
}

} // namespace
} // namespace zyp::scene
