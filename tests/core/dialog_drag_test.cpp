#include "editor/dialog_drag.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace zyp::editor {

void PrintTo(const PixelPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace {

// An 800 x 600 window with a 480 px wide dialog whose header sits at (180, 120).
constexpr PixelSize kWindow{800, 600};
constexpr PixelRect kHeader{180, 120, 440, 28};
constexpr PixelPoint kPress{400, 130};

struct LimitCase {
    const char* name;
    PixelPoint pressOffset;
    PixelPoint pointer;
    PixelPoint expected;
};

TEST(DialogDrag, OffsetFollowsThePointerWithinTheLimits) {
    const std::vector<LimitCase> cases = {
        {"no movement", {0, 0}, kPress, {0, 0}},
        {"free movement", {0, 0}, {450, 100}, {50, -30}},
        {"adds to the offset of the press", {30, 40}, {410, 140}, {40, 50}},
        // Header top 120 reaches the window's top: the offset stops at -120.
        {"top edge", {0, 0}, {400, -500}, {0, -120}},
        {"exactly at the top", {0, 0}, {400, 10}, {0, -120}},
        // Header top may go down to 600 - 80 = 520.
        {"bottom limit", {0, 0}, {400, 2000}, {0, 400}},
        // Header left 180 may go right to 800 - 80 = 720.
        {"right limit", {0, 0}, {3000, 130}, {540, 0}},
        {"one pixel inside the right limit", {0, 0}, {939, 130}, {539, 0}},
        // Header right edge 620 may go left to 80.
        {"left limit", {0, 0}, {-3000, 130}, {-540, 0}},
        {"up and right at once", {0, 0}, {5000, -5000}, {540, -120}},
        // The limits belong to the header as it was at the press, whatever the offset then.
        {"limits measured from the press", {100, -50}, {3000, -900}, {640, -170}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampedDialogOffset(c.pressOffset, kPress, c.pointer, kHeader, kWindow),
                  c.expected);
    }
}

TEST(DialogDrag, WindowTooSmallForBothLimitsKeepsTheHeaderTopAndRightEdgeInReach) {
    // 60 px high: top >= 0 and top <= -20 cannot both hold; the top limit wins. 100 px wide with
    // a 40 px header: the right edge at >= 80 and the left edge at <= 20 cannot both hold; the
    // right edge's limit wins. The offset is then the same wherever the pointer goes.
    const PixelRect header{10, 10, 40, 20};
    for (const PixelPoint pointer :
         {PixelPoint{20, 500}, PixelPoint{-500, 20}, PixelPoint{500, -500}, PixelPoint{20, 20}}) {
        EXPECT_EQ(clampedDialogOffset({0, 0}, {20, 20}, pointer, header, {100, 60}),
                  (PixelPoint{30, -10}));
    }
}

TEST(DialogDrag, OnlyALeftPressStartsADragAndReleaseKeepsTheOffset) {
    DialogDrag drag;
    EXPECT_EQ(pressDialogHeader(drag, false, kPress, kHeader), drag);
    EXPECT_EQ(moveDialogDrag(drag, {600, 600}, kWindow), drag) << "no drag, no movement";

    drag = pressDialogHeader(drag, true, kPress, kHeader);
    EXPECT_TRUE(drag.dragging);
    drag = moveDialogDrag(drag, {500, -100}, kWindow);
    EXPECT_EQ(drag.offset, (PixelPoint{100, -120}));
    drag = releaseDialogDrag(drag);
    EXPECT_FALSE(drag.dragging);
    EXPECT_EQ(drag.offset, (PixelPoint{100, -120}));

    // The next drag starts from the header where it now is.
    const PixelRect moved{280, 0, 440, 28};
    drag = pressDialogHeader(drag, true, {500, 10}, moved);
    drag = moveDialogDrag(drag, {5000, 10}, kWindow);
    EXPECT_EQ(drag.offset, (PixelPoint{540, -120}));
}

} // namespace
} // namespace zyp::editor
