// The IP-table button, the zoom indicator and the conflict panel over a table of canvas sizes:
// none ever covers another, and each keeps to its corner while there is room.

#include "scene/overlay_layout.h"
#include "scene_fixture.h"

#include <vector>

namespace zyp::scene {
namespace {

using testing::Canvas;
using testing::hitsOf;

bool intersects(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string describe(const Box& box) {
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ") - (" +
           std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")";
}

// Characters 5 px wide as the fixture measures them, and 8 px wide as a wide screen font does.
double wideText(std::string_view text, const Font&) {
    return 8.0 * static_cast<double>(text.size());
}

struct Drawn {
    Box button;
    Box zoom;
    std::optional<Box> conflicts;
};

Drawn draw(double width, double height, int messageCount, bool wideFont) {
    Canvas c;
    c.width = width;
    c.height = height;
    c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    c.build();
    for (int i = 1; i <= messageCount; ++i)
        c.derived.conflictMessages.push_back("IP-conflict gedetecteerd achter Switch-" +
                                             std::to_string(i) + " (192.168.1.10)");
    const auto scene = buildCanvasScene({c.net.network,
                                         c.derived,
                                         c.net.settings,
                                         c.selection,
                                         c.view,
                                         c.width,
                                         c.height,
                                         true,
                                         {},
                                         {},
                                         {},
                                         {},
                                         nullptr,
                                         0,
                                         wideFont ? wideText : testing::fixedWidth,
                                         std::nullopt});
    Drawn drawn;
    drawn.button = std::get<Box>(hitsOf(scene, HitKind::IpTableButton).front()->area);
    drawn.zoom = std::get<Box>(hitsOf(scene, HitKind::ZoomIndicator).front()->area);
    if (const auto panel = hitsOf(scene, HitKind::ConflictPanel); !panel.empty())
        drawn.conflicts = std::get<Box>(panel.front()->area);
    return drawn;
}

TEST(OverlayLayout, NothingOverlapsAtAnyCanvasSize) {
    // From a canvas squeezed between the toolbox and the panel of an 800 px window up to a wide
    // screen, with the panel collapsed or not.
    const double widths[] = {150, 180, 210, 240, 280, 330, 420, 530, 600, 800, 1330, 1650};
    const double heights[] = {260, 420, 700};
    for (const bool wide : {false, true}) {
        for (const double width : widths) {
            for (const double height : heights) {
                for (const int count : {0, 1, 5}) {
                    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", " +
                                 std::to_string(count) + " messages" + (wide ? ", wide font" : ""));
                    const auto d = draw(width, height, count, wide);
                    EXPECT_FALSE(intersects(d.button, d.zoom))
                        << describe(d.button) << " " << describe(d.zoom);
                    // The zoom indicator keeps to the right edge, the button to the bottom.
                    EXPECT_EQ(d.zoom.right, width - kOverlaySideMargin);
                    EXPECT_EQ(d.button.bottom, height - kOverlayBottomMargin);
                    if (d.button.right - d.button.left + 2 * kOverlaySideMargin <= width) {
                        EXPECT_GE(d.button.left, kOverlaySideMargin);
                        EXPECT_LE(d.button.right, width - kOverlaySideMargin);
                    }
                    EXPECT_EQ(d.conflicts.has_value(), count > 0);
                    if (d.conflicts) {
                        EXPECT_FALSE(intersects(*d.conflicts, d.button)) << describe(*d.conflicts);
                        EXPECT_FALSE(intersects(*d.conflicts, d.zoom)) << describe(*d.conflicts);
                    }
                }
            }
        }
    }
}

// The rule itself, at the sizes where it changes its mind.
TEST(OverlayLayout, ButtonMovesLeftThenTheIndicatorGoesUp) {
    const struct {
        const char* name;
        double canvasWidth;
        Box button;
        Box zoom;
    } cases[] = {
        // Room for both: the button in the middle, the indicator at the right end.
        {"centred", 600, {230, 562, 370, 600}, {486, 574, 586, 600}},
        // The middle reaches the indicator: the button ends 8 px before it.
        {"movedLeft", 320, {58, 562, 198, 600}, {206, 574, 306, 600}},
        // 14 px is the least room at the left: 14 + 140 + 8 + 100 + 14 = 276 still fits.
        {"justFits", 276, {14, 562, 154, 600}, {162, 574, 262, 600}},
        // Narrower: the button keeps the middle, the indicator stands above it.
        {"stacked", 275, {67.5, 562, 207.5, 600}, {161, 528, 261, 554}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = placeOverlays({c.canvasWidth, 618, 140, 38, 100, 26});
        EXPECT_EQ(places.button, c.button) << describe(places.button);
        EXPECT_EQ(places.zoom, c.zoom) << describe(places.zoom);
        EXPECT_EQ(places.besideRight, c.button.left - kOverlayGap);
        EXPECT_EQ(places.aboveBottom, std::min(c.button.top, c.zoom.top) - kOverlayGap);
    }
}

} // namespace
} // namespace zyp::scene
