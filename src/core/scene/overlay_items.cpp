// The canvas background with its grid dots, and what lies over the canvas in its own pixels: the
// hint on an empty network, the conflict panel, the IP-table button and the zoom indicator.

#include "editor/canvas_view.h"
#include "scene/overlay_layout.h"
#include "scene/scene_builder.h"
#include "scene/text_layout.h"
#include "sim/ip_conflicts.h"

#include <algorithm>
#include <cmath>

namespace zyp::scene {

namespace {

// Narrower than this beside the button, the panel's messages would wrap word by word.
constexpr double kMinConflictPanelWidth = 200;

// Canvas background by the `canvasBgColor` setting; an unknown value reads as the default.
std::string_view backgroundColor(std::string_view name) {
    if (name == "white")
        return "#ffffff";
    if (name == "gray")
        return "#e2e8f0";
    if (name == "dark")
        return "#1e293b";
    return "#f8fafc";
}

// One dot in the middle of every grid cell; the spacing follows the zoom, the dot size does not.
GridDots gridDots(const editor::CanvasView& view) {
    const double spacing = editor::kGridSize * view.zoom;
    const auto offset = [spacing](double first) {
        const double o = std::fmod(first, spacing);
        return o < 0 ? o + spacing : o;
    };
    const double middle = editor::kGridSize / 2 * view.zoom;
    return {spacing, offset(middle + view.panX), offset(middle + view.panY), 1.5,
            colorOf("rgba(100,116,139,0.45)")};
}

void addEmptyHint(SceneBuilder& b) {
    if (!b.in.network.devices.empty())
        return;
    const Font font{14, 400, FontFamily::Sans, false};
    const double lineHeight = 14 * 1.4;
    const double width = std::clamp(b.in.canvasWidth - 48, 0.0, 520.0);
    const auto lines = wrapWords(std::string(kEmptyNetworkHint), font, width, b.measure);
    const double centre = b.in.canvasWidth / 2;
    double y = b.in.canvasHeight / 2 - lineHeight * static_cast<double>(lines.size()) / 2;
    for (const auto& line : lines) {
        b.overlay(Role::EmptyHint,
                  TextShape{line,
                            {centre - width / 2, y, centre + width / 2, y + lineHeight},
                            font,
                            colorOf(look::kPale),
                            HAlign::Center});
        y += lineHeight;
    }
}

struct Pill {
    Role role;
    Role textRole;
    std::string text;
    Font font;
    std::string_view textColor;
    Color fill;
    std::string_view border;
    std::optional<Shadow> shadow;
    double padX = 0;
    double padY = 0;
    std::string_view icon = {}; // drawn before the text, in the text's colour
    Role iconRole = Role::IpTableButtonIcon;
};

constexpr double kPillIconGap = 6;

double pillIconSize(const Pill& pill) {
    return pill.icon.empty() ? 0 : std::round(pill.font.sizePx * 1.15);
}

// A round-ended button holding one line of text, its bottom edge at `bottom`; `x` is its centre
// or, with HAlign::Right, its right edge.
Box pillBox(SceneBuilder& b, const Pill& pill, double x, double bottom, HAlign anchor) {
    const double lineHeight = std::round(pill.font.sizePx * 1.25);
    const double icon = pillIconSize(pill);
    const double width =
        b.measure(pill.text, pill.font) + (icon > 0 ? icon + kPillIconGap : 0) + 2 * pill.padX;
    const double height = lineHeight + 2 * pill.padY;
    const double left = anchor == HAlign::Right ? x - width : x - width / 2;
    return {left, bottom - height, left + width, bottom};
}

void addPill(SceneBuilder& b, const Pill& pill, const Box& box) {
    const double height = box.bottom - box.top;
    b.overlay(pill.role, RectShape{grown(box, -0.5), Corners::all(height / 2 - 0.5), pill.fill,
                                   solid(pill.border, 1), pill.shadow});
    double textLeft = box.left + pill.padX;
    if (const double icon = pillIconSize(pill); icon > 0) {
        b.overlay(pill.iconRole, IconShape{std::string(pill.icon),
                                           {textLeft + icon / 2, (box.top + box.bottom) / 2},
                                           icon,
                                           colorOf(pill.textColor)});
        textLeft += icon + kPillIconGap;
    }
    b.overlay(pill.textRole, TextShape{pill.text,
                                       {textLeft, box.top + pill.padY, box.right - pill.padX,
                                        box.bottom - pill.padY},
                                       pill.font,
                                       colorOf(pill.textColor),
                                       HAlign::Center});
}

Pill ipTableButton() {
    return {Role::IpTableButton,
            Role::IpTableButtonText,
            std::string(kIpTableButtonText),
            {13, 700, FontFamily::Sans, false},
            look::kInk,
            colorOf(look::kWhite),
            look::kBorderGrey,
            Shadow{0, 2, 8, colorOf(look::kSoftShadow)},
            16,
            8,
            kIpTableIcon};
}

void addIpTableButton(SceneBuilder& b, const Box& box) {
    addPill(b, ipTableButton(), box);
    b.overlayHit(HitKind::IpTableButton, box, Cursor::Pointer, {});
}

// Bottom left, at most 40 % of the canvas wide: the first messages, each after a warning sign,
// then the count of the others. It never covers the IP-table button: beside the button it
// narrows to end before it, and where that leaves too little room it stands above the button.
void addConflictPanel(SceneBuilder& b, const OverlayPlaces& places) {
    const Box& button = places.button;
    const auto& messages = b.in.derived.conflictMessages;
    if (messages.empty())
        return;
    const Font font{12, 700, FontFamily::Sans, false};
    const double lineHeight = 16;
    const double padX = 12;
    const double padY = 8;
    const double iconSize = 14;
    const double indent = iconSize + b.measure(" ", font);
    const double left = 14;
    const double widest = 0.4 * b.in.canvasWidth;
    const double besideButton = places.besideRight - left;
    bool beside = besideButton >= std::min(widest, kMinConflictPanelWidth);
    const double textWidth = (beside ? std::min(widest, besideButton) : widest) - 2 * padX;

    struct Block {
        bool warning;
        std::vector<std::string> lines;
    };
    std::vector<Block> blocks;
    double contentWidth = 0;
    double contentHeight = 0;
    const auto boxLines = sim::conflictBoxLines(messages);
    for (std::size_t i = 0; i < boxLines.size(); ++i) {
        const bool warning = i < sim::kConflictBoxMessages;
        const double start = warning ? indent : 0;
        Block block{warning, wrapWords(boxLines[i], font, textWidth - start, b.measure)};
        for (const auto& line : block.lines)
            contentWidth = std::max(contentWidth, start + b.measure(line, font));
        contentHeight += lineHeight * static_cast<double>(block.lines.size());
        blocks.push_back(std::move(block));
    }

    // A word longer than the room beside the button would still reach it.
    if (left + contentWidth + 2 * padX > places.besideRight)
        beside = false;
    const double bottom = beside ? button.bottom : places.aboveBottom;
    const Box panel{left, bottom - contentHeight - 2 * padY, left + contentWidth + 2 * padX,
                    bottom};
    b.overlay(Role::ConflictPanel,
              RectShape{grown(panel, -0.5), Corners::all(10), colorOf("#fef2f2"),
                        solid("#fecaca", 1), std::nullopt});
    double y = panel.top + padY;
    for (const auto& block : blocks) {
        const double start = panel.left + padX + (block.warning ? indent : 0);
        if (block.warning)
            b.overlay(Role::ConflictPanelIcon,
                      IconShape{std::string(kWarningIcon),
                                {panel.left + padX + iconSize / 2, y + lineHeight / 2},
                                iconSize,
                                colorOf(look::kDanger)});
        for (const auto& line : block.lines) {
            b.overlay(Role::ConflictPanelText,
                      TextShape{line,
                                {start, y, panel.right - padX, y + lineHeight},
                                font,
                                colorOf("#991b1b"),
                                HAlign::Left});
            y += lineHeight;
        }
    }
    b.overlayHit(HitKind::ConflictPanel, panel, Cursor::Default, sim::kConflictBoxTooltip);
}

Pill zoomIndicator(SceneBuilder& b) {
    auto fill = colorOf(look::kWhite);
    fill.a = 0.92;
    const Pill pill{Role::ZoomIndicator,
                    Role::ZoomIndicatorText,
                    editor::zoomIndicatorText(b.in.view.zoom),
                    {12, 700, FontFamily::Sans, true},
                    look::kSlate,
                    fill,
                    "#cbd5e1",
                    std::nullopt,
                    10,
                    5};
    return pill;
}

void addZoomIndicator(SceneBuilder& b, const Box& box) {
    const auto pill = zoomIndicator(b);
    addPill(b, pill, box);
    b.overlayHit(HitKind::ZoomIndicator, box, Cursor::Pointer, editor::kZoomIndicatorTooltip);
}

} // namespace

void addBackground(SceneBuilder& b) {
    b.scene.background = colorOf(backgroundColor(b.in.settings.canvasBgColor()));
    if (b.in.settings.gridVisible())
        b.scene.grid = gridDots(b.in.view);
}

void addOverlays(SceneBuilder& b) {
    addEmptyHint(b);
    const auto size = [&b](const Pill& pill) { return pillBox(b, pill, 0, 0, HAlign::Right); };
    const Box button = size(ipTableButton());
    const Box zoom = size(zoomIndicator(b));
    const auto places =
        placeOverlays({b.in.canvasWidth, b.in.canvasHeight, button.right - button.left,
                       button.bottom - button.top, zoom.right - zoom.left, zoom.bottom - zoom.top});
    addConflictPanel(b, places);
    addIpTableButton(b, places.button);
    addZoomIndicator(b, places.zoom);
}

} // namespace zyp::scene
