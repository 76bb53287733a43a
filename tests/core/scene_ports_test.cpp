/*
 * Checks how ports look and react in a built scene: the filled circle, the ring around it, the hit
 * area with its tooltip, and the number, badge and interface name beside it. The tests put devices
 * and cables on a Canvas first and build the scene afterwards, so model changes and display
 * toggles have to come before the build. Items are then looked up by role, device id and port
 * index. Positions are compared with editor::portPosition, which ties the drawing to the geometry
 * the editor uses.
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
using testing::worldItems;

// The port index counts from zero. Setups that return just a device id get port 0 from the
// default.
struct PortRef {
    std::string device;
    std::int64_t port = 0;
};

// Places a server whose port 1 is mgmt0 when outOfBand is true. serverRoles is dereferenced
// without a test, so this needs a device type for which net.add fills it in.
std::string server(Canvas& c, bool outOfBand, const std::string& mask = "255.255.255.0") {
    const auto id = c.place(c.net.add("server-generic", "Server-1"), 200, 200);
    c.net.device(id).config.serverRoles->oobManagement =
        model::OobManagement{outOfBand, "10.0.0.5", mask, "", {}};
    return id;
}

struct PortCase {
    const char* name;
    std::function<PortRef(Canvas&)> setup;
    std::string_view fill;
    std::string_view ring;
    double ringWidth;
    std::string tooltip;
};

TEST(ScenePorts, FillRingAndTooltipOfEveryKindOfPort) {
    const auto pcPair = [](Canvas& c, const std::string& ip2) {
        const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
        const auto a = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100);
        const auto b = c.place(c.net.pc("PC-2", ip2), 600, 100);
        c.net.cable(a, 0, sw, 0);
        c.net.cable(b, 0, sw, 1);
        return std::pair{a, sw};
    };
    const PortCase cases[] = {
        {"PC without a cable",
         [](Canvas& c) { return PortRef{c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100)}; },
         "#dc2626", "#475569", 1, "Geen kabel aangesloten"},
        {"PC with traffic", [&](Canvas& c) { return PortRef{pcPair(c, "192.168.1.20").first}; },
         "#16a34a", "#475569", 1, "Verbonden met geldig IP-adres"},
        {"unmanaged switch port, cabled but idle",
         [&](Canvas& c) {
             return PortRef{pcPair(c, "192.168.2.20").second, 0};
         },
         "#f59e0b", "#475569", 1, "Kabel actief, nog geen geldig IP of route"},
        {"consumer router WAN port",
         [](Canvas& c) {
             return PortRef{c.place(c.net.add("router", "Router-1"), 300, 300), 0};
         },
         "#dc2626", "#f59e0b", 2, "Geen kabel aangesloten (WAN, naar modem/internet)"},
        {"consumer router LAN port",
         [](Canvas& c) {
             // On this router index 0 is the WAN port, so index 2 is the second LAN port and the
             // tooltip says LAN 2.
             return PortRef{c.place(c.net.add("router", "Router-1"), 300, 300), 2};
         },
         "#dc2626", "#475569", 1, "Geen kabel aangesloten (LAN 2)"},
        {"second line of a WAN port",
         [](Canvas& c) {
             const auto wan = c.place(c.net.add("wcd", "WAN-1"), 300, 300);
             // Index 1 needs a second line. It is shown counting from one, as Poort 2, and its
             // address ends in the same number, 203.0.113.2.
             c.net.device(wan).portCount = 2;
             return PortRef{wan, 1};
         },
         "#dc2626", "#f59e0b", 2, "Geen kabel aangesloten (Poort 2, 203.0.113.2, ISP)"},
        {"managed switch, trunk port",
         [](Canvas& c) {
             const auto sw = c.place(c.net.add("switch", "Switch-1"), 300, 300);
             // One entry per port: port 1 has VLAN 1 but mode trunk, and the tooltip then speaks
             // of all VLANs and leaves out the number.
             c.net.managed(sw, {1, 1}, {"access", "trunk"});
             return PortRef{sw, 1};
         },
         "#dc2626", "#475569", 1, "Geen kabel aangesloten (Trunk, alle VLAN's)"},
        {"managed switch, access port",
         [](Canvas& c) {
             const auto sw = c.place(c.net.add("switch", "Switch-1"), 300, 300);
             c.net.managed(sw, {10});
             return PortRef{sw, 0};
         },
         "#dc2626", "#475569", 1, "Geen kabel aangesloten (VLAN 10)"},
        {"mgmt0 without a cable",
         [](Canvas& c) {
             // Index 1 comes after the server's ordinary port 0. Fill and ring are both blue here,
             // where the other ports without a cable are filled red.
             return PortRef{server(c, true), 1};
         },
         "#2563eb", "#2563eb", 2, "Geen kabel aangesloten (mgmt0, Out-of-Band beheer)"},
        {"mgmt0 cabled, management mask invalid: still blue",
         [](Canvas& c) {
             // 255.0 is not a complete mask, so the tooltip reports no valid IP although the cable
             // is in. The amber that this state gives an ordinary port must not replace the blue.
             const auto s = server(c, true, "255.0");
             const auto sw = c.place(c.net.add("switch", "Switch-1"), 500, 400);
             c.net.cable(s, 1, sw, 0);
             return PortRef{s, 1};
         },
         "#2563eb", "#2563eb", 2,
         "Kabel actief, nog geen geldig IP of route (mgmt0, Out-of-Band beheer)"},
        {"enterprise router port",
         [](Canvas& c) {
             return PortRef{c.place(c.net.add("enterprise-router", "R1"), 300, 300), 2};
         },
         "#dc2626", "#475569", 1, "Geen kabel aangesloten"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Canvas c;
        const auto ref = test.setup(c);
        const auto scene = c.build();
        const auto& device = c.net.device(ref.device);
        const auto centre = editor::portPosition(device, ref.port);

        const auto& port =
            as<CircleShape>(only(worldItems(scene, Role::Port, ref.device, ref.port)));
        EXPECT_EQ(port.center, centre);
        EXPECT_EQ(port.fill, hex(test.fill));
        EXPECT_EQ(port.stroke, (Stroke{hex("#ffffff"), 2, {}})); // 14 px with a white border
        // A stroke lies half inside and half outside its radius, so a border of 2 px on a circle
        // of radius 6 ends at 7, half of the 14 px.
        EXPECT_EQ(port.radius + port.stroke->width / 2, 7);

        const auto& ring =
            as<CircleShape>(only(worldItems(scene, Role::PortRing, ref.device, ref.port)));
        EXPECT_FALSE(ring.fill.has_value());
        EXPECT_EQ(ring.stroke->color, hex(test.ring));
        EXPECT_EQ(ring.stroke->width, test.ringWidth);
        // The inner edge has to meet the port's outer edge: a ring of width 1 has radius 7.5, one
        // of width 2 has radius 8.
        EXPECT_EQ(ring.radius - ring.stroke->width / 2, 7); // just outside the border

        HitRegion const* hit = nullptr;
        for (const auto* h : hitsOf(scene, HitKind::Port, ref.device)) {
            if (h->port == ref.port)
                hit = h;
        }
        // An absent region ends the whole test here, later rows included, because the next lines
        // follow the pointer.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->tooltip, test.tooltip);
        EXPECT_EQ(hit->cursor, Cursor::Crosshair);
        EXPECT_EQ(std::get<CircleArea>(hit->area).center, centre);
    }
}

// The server keeps its management address and mask in both runs, so the flag alone decides about
// port 1. Circle and hit region must appear and vanish together, and port 0 stays: two regions
// when on, one when off.
TEST(ScenePorts, Mgmt0ExistsOnlyWhileOutOfBandManagementIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Canvas c;
        const auto id = server(c, on);
        const auto scene = c.build();
        EXPECT_EQ(worldItems(scene, Role::Port, id, 1).size(), on ? 1u : 0u);
        EXPECT_EQ(worldItems(scene, Role::Port, id, 0).size(), 1u);
        EXPECT_EQ(hitsOf(scene, HitKind::Port, id).size(), on ? 2u : 1u);
    }
}

// The labels at one port, in drawing order, as "kind:text".
std::vector<std::string> labelsAt(const Scene& scene, const std::string& device,
                                  std::int64_t port) {
    std::vector<std::string> out;
    for (const auto& item : scene.world) {
        if (item.ownerId != device || item.index != port)
            continue;
        const auto* text = std::get_if<TextShape>(&item.shape);
        if (!text)
            continue;
        // A text with an unexpected role is kept as "other:", which makes the comparison fail and
        // shows it in the output.
        const char* kind = item.role == Role::PortNumber       ? "number:"
                           : item.role == Role::Badge          ? "badge:"
                           : item.role == Role::InterfaceLabel ? "interface:"
                                                               : "other:";
        out.push_back(kind + text->text);
    }
    return out;
}

struct LabelCase {
    const char* name;
    bool deviceInfo;
    bool interfaceLabels;
    std::function<PortRef(Canvas&)> setup;
    std::vector<std::string> labels;
};

// A consumer router with a PC on LAN port 1 (when `cabled`); port 1 gets `vlan` and `mode`.
PortRef routerLan(Canvas& c, std::int64_t vlan, const std::string& mode, bool cabled = true) {
    const auto router = c.place(c.net.add("router", "Router-1"), 300, 100);
    auto& r = c.net.device(router);
    r.portVlans = std::vector<std::optional<std::int64_t>>{1, vlan, 1, 1, 1};
    r.portModes =
        std::vector<std::optional<std::string>>{"access", mode, "access", "access", "access"};
    if (cabled)
        c.net.cable(c.place(c.net.dhcpPc("PC-1"), 300, 400), 0, router, 1);
    return {router, 1};
}

// The PC is plugged into port 0 whatever port is asked for; the port argument selects the one to
// inspect. Passing 1 therefore gives a port without a cable on a switch that does have one.
PortRef cabledSwitch(Canvas& c, bool managed, std::int64_t port = 0) {
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
    if (managed)
        c.net.managed(sw, {1});
    c.net.cable(c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100), 0, sw, 0);
    return {sw, port};
}

TEST(ScenePorts, BadgesNumbersAndInterfaceLabelsFollowTheToggles) {
    // Together the rows fix what each label depends on. Numbers follow device info. A VLAN badge
    // needs device info and a cable, and VLAN 1 gets one on a managed switch but not on the
    // router. Interface names need a cable and their own setting, not device info. The WAN badge
    // of the router needs neither toggle.
    const LabelCase cases[] = {
        {"WAN badge even without device info",
         false,
         false,
         [](Canvas& c) {
             return PortRef{c.place(c.net.add("router", "Router-1"), 300, 100), 0};
         },
         {"badge:WAN"}},
        {"router LAN port in VLAN 20",
         true,
         false,
         [](Canvas& c) { return routerLan(c, 20, "access"); },
         {"number:1", "badge:V20"}},
        {"router LAN port in VLAN 20, device info off",
         false,
         false,
         [](Canvas& c) { return routerLan(c, 20, "access"); },
         {}},
        {"router LAN port in VLAN 20 without a cable",
         true,
         false,
         [](Canvas& c) { return routerLan(c, 20, "access", false); },
         {"number:1"}},
        {"router LAN trunk port",
         true,
         false,
         [](Canvas& c) { return routerLan(c, 1, "trunk"); },
         {"number:1", "badge:TRK"}},
        {"router LAN port in VLAN 1",
         true,
         false,
         [](Canvas& c) { return routerLan(c, 1, "access"); },
         {"number:1"}},
        {"managed switch port in VLAN 1",
         true,
         false,
         [](Canvas& c) { return cabledSwitch(c, true); },
         {"number:1", "badge:V1"}},
        {"unmanaged switch port",
         true,
         false,
         [](Canvas& c) { return cabledSwitch(c, false); },
         {"number:1"}},
        {"switch port with interface label",
         true,
         true,
         [](Canvas& c) { return cabledSwitch(c, false); },
         {"number:1", "interface:Fa0/1"}},
        {"switch port without cable gets no interface label",
         true,
         true,
         [](Canvas& c) { return cabledSwitch(c, false, 1); },
         {"number:2"}},
        {"interface label without device info",
         false,
         true,
         [](Canvas& c) { return cabledSwitch(c, true); },
         {"interface:Fa0/1"}},
        {"WAN port line",
         true,
         false,
         [](Canvas& c) {
             const auto wan = c.place(c.net.add("wcd", "WAN-1"), 300, 100);
             c.net.device(wan).portCount = 3;
             return PortRef{wan, 1};
         },
         {"badge:.2"}},
        {"WAN port line, device info off",
         false,
         false,
         [](Canvas& c) {
             return PortRef{c.place(c.net.add("wcd", "WAN-1"), 300, 100), 0};
         },
         {}},
        {"mgmt0",
         true,
         false,
         [](Canvas& c) {
             // No cable is made here: unlike a VLAN badge, the mgmt0 badge does not wait for one.
             return PortRef{server(c, true), 1};
         },
         {"badge:mgmt0"}},
        {"mgmt0, device info off",
         false,
         false,
         [](Canvas& c) {
             return PortRef{server(c, true), 1};
         },
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Canvas c;
        c.showDeviceInfo = test.deviceInfo;
        c.set({{"showCableInterfaceLabels", test.interfaceLabels}});
        const auto ref = test.setup(c);
        EXPECT_EQ(labelsAt(c.build(), ref.device, ref.port), test.labels);
    }
}

TEST(ScenePorts, BadgeColours) {
    Canvas c;
    const auto trunk = routerLan(c, 1, "trunk");
    const auto wan = PortRef{trunk.device, 0};
    auto& r = c.net.device(trunk.device);
    (*r.portVlans)[2] = 30;
    // Port 2 needs a cable, or its VLAN badge would not be drawn and the lookup would find
    // nothing.
    c.net.cable(c.place(c.net.dhcpPc("PC-2"), 500, 400), 0, trunk.device, 2);
    const auto scene = c.build();
    const auto badge = [&](const PortRef& port) {
        const auto& text =
            as<TextShape>(only(worldItems(scene, Role::Badge, port.device, port.port)));
        const auto& box =
            as<RectShape>(only(worldItems(scene, Role::BadgeBox, port.device, port.port)));
        // A box without a border gives the default Color{}, which is what the trunk and WAN badges
        // are expected to return.
        return std::tuple{text.color, box.fill, box.stroke ? box.stroke->color : Color{}};
    };
    EXPECT_EQ(badge(trunk), std::tuple(hex("#ffffff"), std::optional(hex("#7c3aed")), Color{}));
    EXPECT_EQ(badge({trunk.device, 2}),
              std::tuple(hex("#0891b2"), std::optional(hex("#ecfeff")), hex("#a5f3fc")));
    EXPECT_EQ(badge(wan), std::tuple(hex("#ffffff"), std::optional(hex("#f59e0b")), Color{}));
}

// y grows downwards, so above means a smaller value. The 7 in the comparisons is the outer radius
// of a port: labels have to stay clear of the circle.
TEST(ScenePorts, SwitchLabelsAvoidTheOtherRow) {
    Canvas c;
    c.set({{"showCableInterfaceLabels", true}});
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
    c.net.managed(sw, {1, 1, 1, 1, 1, 1, 1, 1});
    c.net.cable(c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100), 0, sw, 0);
    c.net.cable(c.place(c.net.pc("PC-2", "192.168.1.20"), 600, 700), 0, sw, 4);
    const auto scene = c.build();
    const auto boxOf = [&](Role role, std::int64_t port) {
        return as<TextShape>(only(worldItems(scene, role, sw, port))).box;
    };
    const auto top = editor::portPosition(c.net.device(sw), 0);    // top row
    const auto bottom = editor::portPosition(c.net.device(sw), 4); // bottom row
    ASSERT_LT(top.y, bottom.y);
    // Top row: number above the port, badge below it, interface name above the device.
    EXPECT_LE(boxOf(Role::PortNumber, 0).bottom, top.y - 7);
    EXPECT_GE(boxOf(Role::Badge, 0).top, top.y + 7);
    // The switch was placed at y 400 and its edges are taken to be 46 away on either side, so this
    // name ends at 354 or higher up, and the one for the bottom row starts at 446 or lower down.
    EXPECT_LE(boxOf(Role::InterfaceLabel, 0).bottom, 400 - 46);
    // Bottom row: badge above the port, number below it, interface name below the device.
    EXPECT_LE(boxOf(Role::Badge, 4).bottom, bottom.y - 7);
    EXPECT_GE(boxOf(Role::PortNumber, 4).top, bottom.y + 7);
    EXPECT_GE(boxOf(Role::InterfaceLabel, 4).top, 400 + 46);
    // The badges of the two rows do not overlap.
    EXPECT_LE(boxOf(Role::Badge, 0).bottom, boxOf(Role::Badge, 4).top);
    // Port numbers on a switch are light on the dark port area.
    EXPECT_EQ(as<TextShape>(only(worldItems(scene, Role::PortNumber, sw, 0))).color,
              hex("#e2e8f0"));
}

// Badge and interface name carry the same text here, so they are told apart by role. They are
// stacked to the right of the port, the badge on top.
TEST(ScenePorts, Mgmt0LabelsGoToTheRight) {
    Canvas c;
    c.set({{"showCableInterfaceLabels", true}});
    const auto s = server(c, true);
    c.net.cable(s, 1, c.place(c.net.add("switch", "Switch-1"), 500, 400), 0);
    const auto scene = c.build();
    const auto port = editor::portPosition(c.net.device(s), 1);
    const auto& badge = as<TextShape>(only(worldItems(scene, Role::Badge, s, 1)));
    const auto& label = as<TextShape>(only(worldItems(scene, Role::InterfaceLabel, s, 1)));
    EXPECT_EQ(badge.text, "mgmt0");
    EXPECT_EQ(label.text, "mgmt0");
    EXPECT_GE(badge.box.left, port.x + 7);
    EXPECT_GE(label.box.left, port.x + 7);
    EXPECT_LE(badge.box.bottom, label.box.top);
    // The pair is centred on the port's height.
    EXPECT_DOUBLE_EQ((badge.box.top + label.box.bottom) / 2, port.y);
}

} // namespace
} // namespace zyp::scene
