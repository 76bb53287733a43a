/*
 * Checks what is drawn around and over the network: the conflict panel, the hint on an empty
 * canvas, the IP-table button, the zoom indicator, the background with its grid, and the marquee.
 * Most tests fill a Canvas, build a scene, pick its items by role and its hit regions by kind, and
 * compare them with exact pixels. Those numbers rest on the fixture's 1000 x 700 canvas and its 5
 * px characters. The picked items point into the scene, so it has to stay alive and unchanged
 * while they are used. The last two tests call the colour parser and the word wrapper directly.
 */
#include "scene/text_layout.h"
#include "scene_fixture.h"

namespace zyp::scene {
namespace {

using testing::as;
using testing::Canvas;
using testing::hex;
using testing::hitsOf;
using testing::itemsOf;
using testing::only;
using testing::textsOf;
using testing::worldItems;

// Messages numbered from 1, so that their order shows; none for n = 0. With a one-digit number a
// message has 55 characters, or 275 px at the fixture's width, and the tests below count on that
// to know whether it wraps.
std::vector<std::string> messages(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back("IP-conflict gedetecteerd achter Switch-" + std::to_string(i) +
                      " (192.168.1.10)");
    return out;
}

TEST(SceneOverlays, ConflictPanelShowsThreeMessagesAndCountsTheRest) {
    // Up to three messages appear in full. From the fourth on, one extra line counts those left
    // out: 5 messages give 3 lines and "en nog 2".
    const struct {
        int messages;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {}},
        {1, messages(1)},
        {3, messages(3)},
        {4, {messages(3)[0], messages(3)[1], messages(3)[2], "en nog 1 andere conflicten"}},
        {5, {messages(3)[0], messages(3)[1], messages(3)[2], "en nog 2 andere conflicten"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.messages);
        Canvas c;
        c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
        // Only the derived results matter here, so the scene is dropped. The made-up messages must
        // be set after this call and shown with draw(), because another build() would derive the
        // network again and overwrite them.
        c.build();
        c.derived.conflictMessages = messages(test.messages);
        const auto scene = c.draw();
        const auto text = itemsOf(scene.overlay, Role::ConflictPanelText);
        EXPECT_EQ(textsOf(text), test.lines);
        const auto icons = itemsOf(scene.overlay, Role::ConflictPanelIcon);
        // Five messages give four lines but three icons. Counting lines as messages works because
        // 275 px fits in the 400 px panel limit, so no message wraps.
        EXPECT_EQ(icons.size(), std::min<std::size_t>(3, test.lines.size()));
        const auto panels = hitsOf(scene, HitKind::ConflictPanel);
        ASSERT_EQ(panels.size(), test.messages ? 1u : 0u);
        // Without messages there is no panel, and the front() calls below need one.
        if (!test.messages)
            continue;
        const auto& panel = *panels.front();
        EXPECT_EQ(panel.space, Space::Screen);
        EXPECT_EQ(panel.tooltip, "Open de IP-tabel voor details");
        const auto& box = std::get<Box>(panel.area);
        EXPECT_EQ(box.left, 14);
        EXPECT_EQ(box.bottom, 700 - 18);
        EXPECT_LE(box.right - box.left, 0.4 * 1000);
        // Each message follows its warning sign; the count of the others has none.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const auto& icon = as<IconShape>(*icons[i]);
            const auto& line = as<TextShape>(*text[i]);
            EXPECT_EQ(icon.name, kWarningIcon);
            EXPECT_EQ(icon.size, 14);
            // Half of the 14 px icon is 7, so this compares its right edge with the start of the
            // text.
            EXPECT_LT(icon.center.x + 7, line.box.left);
            EXPECT_DOUBLE_EQ(icon.center.y, (line.box.top + line.box.bottom) / 2);
        }
        const auto& first = as<TextShape>(*text.front());
        EXPECT_EQ(first.font, (Font{12, 700, FontFamily::Sans, false}));
        EXPECT_EQ(first.color, hex("#991b1b"));
        const auto& background = as<RectShape>(only(itemsOf(scene.overlay, Role::ConflictPanel)));
        EXPECT_EQ(background.fill, hex("#fef2f2"));
        EXPECT_EQ(background.stroke->color, hex("#fecaca"));
        EXPECT_EQ(background.radius, Corners::all(10));
    }
}

// One message needs 275 px but the panel may take only 0.4 * 500 = 200, so it has to wrap.
TEST(SceneOverlays, ConflictPanelWrapsWithinFortyPercentOfTheCanvas) {
    Canvas c;
    c.width = 500; // 200 px for the panel
    c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    c.build();
    c.derived.conflictMessages = messages(1);
    const auto scene = c.draw();
    const auto lines = itemsOf(scene.overlay, Role::ConflictPanelText);
    EXPECT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto* line : lines) {
        const auto& text = as<TextShape>(*line);
        // Measures the text itself from its left edge rather than trusting the width of its box.
        EXPECT_LE(text.box.left + 5.0 * static_cast<double>(text.text.size()), 14 + 200);
        // Joining the lines with single spaces must give back the message, which shows that
        // wrapping lost and repeated no word.
        joined += (joined.empty() ? "" : " ") + text.text;
    }
    EXPECT_EQ(joined, messages(1).front());
    EXPECT_LE(std::get<Box>(hitsOf(scene, HitKind::ConflictPanel).front()->area).right, 14 + 200);
}

// The comparisons are strict, so boxes that merely share an edge do not intersect: one ending at x
// = 10 and one starting there are apart.
bool intersects(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The panel keeps to the bottom left while there is room beside the IP-table button and stands
// above it otherwise; it never covers the button.
TEST(SceneOverlays, ConflictPanelNeverCoversTheIpTableButton) {
    // The switch from beside to above falls between the 600 px and the 560 px wide canvas.
    const struct {
        double width;
        double height;
        bool beside;
    } cases[] = {
        {2000, 1000, true}, {1000, 700, true}, {700, 500, true},  {600, 500, true},
        {560, 480, false},  {420, 300, false}, {320, 260, false},
    };
    // One message gives the smallest panel; five give the three messages plus the counting line.
    for (const int count : {1, 5}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::to_string(count) + " messages, " + std::to_string(test.width) +
                         " x " + std::to_string(test.height));
            Canvas c;
            c.width = test.width;
            c.height = test.height;
            c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
            c.build();
            c.derived.conflictMessages = messages(count);
            const auto scene = c.draw();
            const auto& panel = std::get<Box>(hitsOf(scene, HitKind::ConflictPanel).front()->area);
            const auto& button = std::get<Box>(hitsOf(scene, HitKind::IpTableButton).front()->area);
            EXPECT_FALSE(intersects(panel, button));
            EXPECT_EQ(panel.left, 14);
            EXPECT_LE(panel.right - panel.left, 0.4 * test.width);
            // Beside the button the panel keeps the usual 18 px from the canvas bottom; above it,
            // 8 px separate the two.
            EXPECT_EQ(panel.bottom, test.beside ? test.height - 18 : button.top - 8);
            // The drawn background stays inside the panel's region.
            const auto& background =
                as<RectShape>(only(itemsOf(scene.overlay, Role::ConflictPanel)));
            EXPECT_FALSE(intersects(background.box, button));
        }
    }
}

// Takes the whole path from network to panel, with no messages put in by hand. Two PCs with the
// same address on ports 0 and 1 of one switch must give one message, not one for each PC.
TEST(SceneOverlays, RealConflictReachesThePanelOnce) {
    Canvas c;
    const auto sw = c.place(c.net.add("switch", "Switch-1"), 400, 400);
    c.net.cable(c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 100), 0, sw, 0);
    c.net.cable(c.place(c.net.pc("PC-2", "192.168.1.10"), 600, 100), 0, sw, 1);
    const auto scene = c.build();
    EXPECT_EQ(
        textsOf(itemsOf(scene.overlay, Role::ConflictPanelText)),
        (std::vector<std::string>{"IP-conflict gedetecteerd achter Switch-1 (192.168.1.10)"}));
}

TEST(SceneOverlays, EmptyNetworkHintLetsThePointerThrough) {
    Canvas c;
    auto scene = c.build();
    const auto hint = itemsOf(scene.overlay, Role::EmptyHint);
    ASSERT_FALSE(hint.empty());
    std::string joined;
    // Start values at the opposite ends of the canvas, so that the first line replaces both and
    // the loop ends with the extent of the whole hint.
    double top = 700;
    double bottom = 0;
    for (const auto* line : hint) {
        const auto& text = as<TextShape>(*line);
        joined += (joined.empty() ? "" : " ") + text.text;
        EXPECT_EQ(text.font.sizePx, 14);
        EXPECT_EQ(text.color, hex("#94a3b8"));
        EXPECT_EQ(text.align, HAlign::Center);
        EXPECT_DOUBLE_EQ((text.box.left + text.box.right) / 2, 500);
        top = std::min(top, text.box.top);
        bottom = std::max(bottom, text.box.bottom);
    }
    EXPECT_EQ(joined, "Sleep apparaten vanuit de toolbox naar hier, of klik erop om ze in het "
                      "midden te plaatsen");
    EXPECT_DOUBLE_EQ((top + bottom) / 2, 350);
    // The point is the middle of the hint, so a hit region there would catch the pointer.
    EXPECT_FALSE(hitTest(scene, {500, 350}, {500, 350}).has_value());

    c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    // Assigning a new scene invalidates the pointers in hint, so the items are looked up again.
    scene = c.build();
    EXPECT_TRUE(itemsOf(scene.overlay, Role::EmptyHint).empty());
}

TEST(SceneOverlays, IpTableButtonAndZoomIndicatorSitAtTheBottom) {
    Canvas c;
    // The zoom of 1.5 is what the indicator must show as 150%; the overlay positions below are
    // screen pixels and do not scale with it.
    c.view = {1.5, 0, 0};
    const auto scene = c.build();

    ASSERT_EQ(hitsOf(scene, HitKind::IpTableButton).size(), 1u);
    const auto& ipTable = *hitsOf(scene, HitKind::IpTableButton).front();
    const auto& buttonBox = std::get<Box>(ipTable.area);
    EXPECT_DOUBLE_EQ((buttonBox.left + buttonBox.right) / 2, 500);
    EXPECT_EQ(buttonBox.bottom, 700 - 18);
    EXPECT_EQ(ipTable.cursor, Cursor::Pointer);
    EXPECT_EQ(ipTable.space, Space::Screen);
    const auto& label = as<TextShape>(only(itemsOf(scene.overlay, Role::IpTableButtonText)));
    EXPECT_EQ(label.text, "Genereer IP-tabel");
    EXPECT_EQ(label.font, (Font{13, 700, FontFamily::Sans, false}));
    // The chart is the program's own line icon, before the text and inside the pill: an emoji
    // would need a colour emoji font that not every machine has.
    const auto& chart = as<IconShape>(only(itemsOf(scene.overlay, Role::IpTableButtonIcon)));
    EXPECT_EQ(chart.name, kIpTableIcon);
    EXPECT_EQ(chart.color, label.color);
    EXPECT_GT(chart.center.x - chart.size / 2, buttonBox.left);
    EXPECT_LT(chart.center.x + chart.size / 2, label.box.left);
    EXPECT_DOUBLE_EQ(chart.center.y, (label.box.top + label.box.bottom) / 2);
    const auto& pill = as<RectShape>(only(itemsOf(scene.overlay, Role::IpTableButton)));
    EXPECT_EQ(pill.fill, hex("#ffffff"));
    EXPECT_EQ(pill.stroke->color, hex("#e2e8f0"));
    EXPECT_TRUE(pill.shadow.has_value());

    ASSERT_EQ(hitsOf(scene, HitKind::ZoomIndicator).size(), 1u);
    const auto& zoom = *hitsOf(scene, HitKind::ZoomIndicator).front();
    const auto& zoomBox = std::get<Box>(zoom.area);
    EXPECT_EQ(zoomBox.right, 1000 - 14);
    EXPECT_EQ(zoomBox.bottom, 700 - 18);
    EXPECT_EQ(zoom.tooltip, "Huidige zoom — klik om terug te gaan naar 100%");
    const auto& zoomText = as<TextShape>(only(itemsOf(scene.overlay, Role::ZoomIndicatorText)));
    EXPECT_EQ(zoomText.text, "Zoom: 150%");
    EXPECT_TRUE(zoomText.font.tabularDigits);
    EXPECT_EQ(zoomText.color, hex("#475569"));
    const auto& round = as<RectShape>(only(itemsOf(scene.overlay, Role::ZoomIndicator)));
    EXPECT_DOUBLE_EQ(round.fill->a, 0.92);
    // The radius is half of the region's height less 1 px: a region 27 px high needs a radius of
    // 13.
    EXPECT_DOUBLE_EQ(round.radius.topLeft * 2 + 1, zoomBox.bottom - zoomBox.top);
}

// The last background name is not a known one and must fall back to the colour of grid-light.
TEST(SceneOverlays, BackgroundAndGridDotsFollowSettingsAndView) {
    const struct {
        const char* name;
        std::string_view color;
    } backgrounds[] = {{"grid-light", "#f8fafc"},
                       {"white", "#ffffff"},
                       {"gray", "#e2e8f0"},
                       {"dark", "#1e293b"},
                       {"purple", "#f8fafc"}};
    for (const auto& test : backgrounds) {
        SCOPED_TRACE(test.name);
        Canvas c;
        c.set({{"canvasBgColor", test.name}});
        EXPECT_EQ(c.build().background, hex(test.color));
    }

    Canvas c;
    c.view = {2, 15, -7};
    auto grid = c.build().grid;
    ASSERT_TRUE(grid.has_value());
    // Dots at world (10 + 20 i, 10 + 20 j): 40 px apart at zoom 2, moved with the pan.
    EXPECT_EQ(*grid, (GridDots{40, 35, 13, 1.5, hex("rgba(100,116,139,0.45)")}));
    c.view = {0.5, -3, 0};
    // The first dot at world x = 10 lands at 10 * 0.5 - 3 = 2.
    EXPECT_EQ(c.build().grid->offsetX, 2);
    // set() merges into the settings, so only the grid's visibility changes.
    c.set({{"gridVisible", false}});
    EXPECT_FALSE(c.build().grid.has_value());
}

TEST(SceneOverlays, MarqueeIsOneScreenPixelWideAndOnTop) {
    Canvas c;
    c.place(c.net.pc("PC-1", "192.168.1.10"), 200, 200);
    c.view = {2, 0, 0};
    // Dragged from bottom right to top left, so the box must come out with its corners sorted: 100
    // to 300 across and 50 to 200 down.
    c.marquee = MarqueeRect{{300, 200}, {100, 50}};
    const auto scene = c.build();
    // The last world item is drawn over the others.
    const auto& item = scene.world.back();
    EXPECT_EQ(item.role, Role::Marquee);
    EXPECT_EQ(item.layer, Layer::Marquee);
    const auto& rect = as<RectShape>(item);
    EXPECT_EQ(rect.box, (Box{100, 50, 300, 200}));
    // World items scale with the view, so a width of 0.5 at zoom 2 gives 1 px on screen.
    EXPECT_EQ(rect.stroke, (Stroke{hex("#2563eb"), 0.5, {}}));
    EXPECT_EQ(rect.fill, hex("rgba(37,99,235,0.08)"));
}

// Short hex doubles each digit, so F becomes FF = 255, and rgb() gets alpha 1. A wrong digit
// count, a non-hex digit, rgba() without alpha and a colour name give no colour rather than a
// default.
TEST(SceneColors, ParsesTheProgramsColourTexts) {
    const struct {
        const char* text;
        std::optional<Color> color;
    } cases[] = {
        {"#2563eb", Color{0x25, 0x63, 0xeb, 1}},
        {"#FFF", Color{255, 255, 255, 1}},
        {"rgba(37,99,235,0.15)", Color{37, 99, 235, 0.15}},
        {"rgba(100, 116, 139, 0.45)", Color{100, 116, 139, 0.45}},
        {"rgb(1,2,3)", Color{1, 2, 3, 1}},
        {"#12345", std::nullopt},
        {"#gg0000", std::nullopt},
        {"rgba(1,2,3)", std::nullopt},
        {"blue", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(parseColor(test.text), test.color);
    }
}

TEST(SceneText, WrapsBetweenWordsOnly) {
    const Font font;
    const auto wrap = [&](const std::string& text, double width) {
        return wrapWords(text, font, width, testing::fixedWidth);
    };
    EXPECT_EQ(wrap("PC-1", 50), (std::vector<std::string>{"PC-1"}));
    // "aa bb" is 5 characters, exactly 25 px, so a line may fill the width completely. The double
    // space at the break leaves no empty word behind.
    EXPECT_EQ(wrap("aa bb  cc", 25), (std::vector<std::string>{"aa bb", "cc"}));
    // The first word takes 18 * 5 = 90 px, three times the width, and still gets a line of its
    // own.
    EXPECT_EQ(wrap("Serverruimtebeheer a", 30),
              (std::vector<std::string>{"Serverruimtebeheer", "a"})); // a long word stays whole
    EXPECT_TRUE(wrap("   ", 30).empty());
    // Characters, not bytes, set the estimated width.
    EXPECT_EQ(estimatedTextWidth("…ë", font), estimatedTextWidth("ab", font));
}

} // namespace
} // namespace zyp::scene
