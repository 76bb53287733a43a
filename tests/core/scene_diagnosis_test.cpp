// The red ring around the device that a shown "Waarom?" explanation names.

#include "editor/device_geometry.h"
#include "model/device_ports.h"
#include "scene_fixture.h"

#include <algorithm>

namespace zyp::scene {
namespace {

using testing::as;
using testing::Canvas;
using testing::hex;
using testing::only;
using testing::worldItems;

std::ptrdiff_t positionOf(const Scene& scene, Role role, const std::string& owner) {
    const auto found = std::find_if(scene.world.begin(), scene.world.end(), [&](const Item& item) {
        return item.role == role && item.ownerId == owner;
    });
    return found == scene.world.end() ? -1 : found - scene.world.begin();
}

// Every kind of device gets the same ring around its own footprint: 3 px red, its middle 8 px
// outside the box, the box's corners rounded along.
TEST(SceneDiagnosis, RingSurroundsTheNamedDevice) {
    for (const auto* kind : {"pc", "server-web", "switch", "router", "enterprise-router", "wcd"}) {
        SCOPED_TRACE(kind);
        Canvas c;
        const auto named = c.place(c.net.add(kind, "Genoemd"), 300, 200);
        const auto other = c.place(c.net.pc("PC-2", "192.168.1.20"), 600, 200);
        c.diagnosedDeviceId = named;
        const auto scene = c.build();

        const auto& device = *model::deviceById(c.net.network, named);
        const double half = editor::deviceWidth(device.type, model::portCountOf(device)) / 2;
        const double halfHeight = editor::kDeviceHeight / 2;
        const auto& ring = as<RectShape>(only(worldItems(scene, Role::DiagnosisRing, named)));
        EXPECT_EQ(ring.box, (Box{300 - half - 8, 200 - halfHeight - 8, 300 + half + 8,
                                 200 + halfHeight + 8}));
        EXPECT_EQ(ring.radius, Corners::all(22));
        EXPECT_EQ(ring.stroke, (Stroke{hex("#dc2626"), 3, {}}));
        EXPECT_FALSE(ring.fill.has_value());
        EXPECT_TRUE(worldItems(scene, Role::DiagnosisRing, other).empty());
    }
}

TEST(SceneDiagnosis, NoRingWithoutANamedDevice) {
    for (const std::optional<std::string>& named :
         {std::optional<std::string>{}, std::optional<std::string>{"geen-apparaat"}}) {
        Canvas c;
        c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
        c.diagnosedDeviceId = named;
        EXPECT_TRUE(worldItems(c.build(), Role::DiagnosisRing).empty());
    }
}

// Over the device's box but under its ports and status dot, and clear of the selection outline,
// so a selected device shows both.
TEST(SceneDiagnosis, RingLiesBetweenTheBoxAndItsPortsAndOutsideTheSelection) {
    Canvas c;
    const auto pc = c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    c.selection.devices.push_back(model::DeviceId(pc));
    c.diagnosedDeviceId = pc;
    const auto scene = c.build();

    const auto ring = positionOf(scene, Role::DiagnosisRing, pc);
    ASSERT_GE(ring, 0);
    EXPECT_LT(positionOf(scene, Role::DeviceBox, pc), ring);
    EXPECT_LT(ring, positionOf(scene, Role::Port, pc));
    EXPECT_LT(ring, positionOf(scene, Role::StatusDot, pc));

    const auto& outline = as<RectShape>(only(worldItems(scene, Role::SelectionOutline, pc)));
    const auto& drawn = as<RectShape>(only(worldItems(scene, Role::DiagnosisRing, pc)));
    const double outlineOuter = outline.box.right + outline.stroke->width / 2;
    const double ringInner = drawn.box.right - drawn.stroke->width / 2;
    EXPECT_GT(ringInner, outlineOuter);
}

} // namespace
} // namespace zyp::scene
