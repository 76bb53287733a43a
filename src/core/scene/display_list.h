#pragma once

// Plain drawing values: what the canvas paints and where the pointer can act, computed without a
// window. Geometry is final: a stroke is centred on its outline (as a painter strokes it), text is
// already broken into lines and placed in its own box, so the painter only draws each item in
// list order.

#include "editor/device_geometry.h"
#include "model/ids.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zyp::scene {

using editor::Box;
using editor::Position;

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    double a = 1; // 0 transparent … 1 opaque
    bool operator==(const Color&) const = default;
};

// The value of one hexadecimal digit of a colour text; also used where colours are fixed while
// compiling.
constexpr std::optional<int> hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// "#rrggbb", "#rgb", "rgb(r, g, b)" or "rgba(r, g, b, a)"; none for anything else.
std::optional<Color> parseColor(std::string_view text);
// For the program's own colour texts, which always parse; black otherwise.
Color colorOf(std::string_view text);

struct Stroke {
    Color color;
    double width = 1;
    std::vector<double> dashes; // dash, gap, dash, …; empty for a solid line
    bool operator==(const Stroke&) const = default;
};

struct Shadow {
    double dx = 0;
    double dy = 0;
    double blur = 0;
    Color color;
    bool operator==(const Shadow&) const = default;
};

struct Corners {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;
    static Corners all(double r) { return {r, r, r, r}; }
    bool operator==(const Corners&) const = default;
};

struct RectShape {
    Box box;
    Corners radius;
    std::optional<Color> fill;
    std::optional<Stroke> stroke;
    std::optional<Shadow> shadow;
    bool operator==(const RectShape&) const = default;
};

struct CircleShape {
    Position center;
    double radius = 0;
    std::optional<Color> fill;
    std::optional<Stroke> stroke;
    std::optional<Shadow> shadow;
    bool operator==(const CircleShape&) const = default;
};

// Ends and joins are round unless `roundCaps` is off.
struct PolylineShape {
    std::vector<Position> points;
    Stroke stroke;
    bool roundCaps = true;
    bool operator==(const PolylineShape&) const = default;
};

enum class FontFamily { Sans, Mono };

struct Font {
    double sizePx = 12;
    int weight = 400; // 400 normal, 600 semi-bold, 700 bold
    FontFamily family = FontFamily::Sans;
    bool tabularDigits = false;
    bool operator==(const Font&) const = default;
};

enum class HAlign { Left, Center, Right };

// One line of text, vertically centred in its box and aligned horizontally inside it.
struct TextShape {
    std::string text;
    Box box;
    Font font;
    Color color;
    HAlign align = HAlign::Center;
    bool operator==(const TextShape&) const = default;
};

// A line icon by name ("monitor", "server", "sliders", …), drawn in a square of `size` around its
// centre.
struct IconShape {
    std::string name;
    Position center;
    double size = 0;
    Color color;
    bool operator==(const IconShape&) const = default;
};

// Line icons the canvas draws besides the device icons of the catalogue; the app compiles these
// names into its resources.
inline constexpr std::string_view kWarningIcon = "triangle-exclamation-point";
inline constexpr std::string_view kTrashIcon = "trash";
inline constexpr std::string_view kResetRouteIcon = "rotate-ccw";
inline constexpr std::string_view kIpTableIcon = "chart-column";

using Shape = std::variant<RectShape, CircleShape, PolylineShape, TextShape, IconShape>;

// Bottom to top; items are listed in draw order, which already follows these layers.
enum class Layer { Cables, Devices, CableControls, Marquee, Overlay };

// What an item shows, so that the painter, a test or a debugger can tell items apart.
enum class Role {
    CableGlow,
    Cable,
    CablePreview,
    TrafficDot,
    PingDot,
    SelectionHalo,
    DeviceBox,
    SelectionOutline,
    DiagnosisRing,
    InfoArea,
    InfoDivider,
    PortArea,
    PortBlock,
    DeviceIcon,
    DeviceLabel,
    AddressLine,
    StatusDot,
    Port,
    PortRing,
    PortNumber,
    BadgeBox,
    Badge,
    InterfaceLabelBox,
    InterfaceLabel,
    ConflictBadge,
    ConflictIcon,
    DeleteButton,
    DeleteIcon,
    ManagedBadge,
    ManagedIcon,
    SegmentHandle,
    CableButton,
    CableButtonIcon,
    Marquee,
    EmptyHint,
    ConflictPanel,
    ConflictPanelIcon,
    ConflictPanelText,
    IpTableButton,
    IpTableButtonIcon,
    IpTableButtonText,
    ZoomIndicator,
    ZoomIndicatorText,
};

struct Item {
    Layer layer = Layer::Devices;
    Role role = Role::DeviceBox;
    Shape shape;
    double opacity = 1;
    std::string ownerId;     // the device or cable the item belongs to, if any
    std::int64_t index = -1; // port index or segment number, if any
    bool operator==(const Item&) const = default;
};

// The dot pattern over the background, in canvas pixels: one dot at offset + spacing × (i, j).
struct GridDots {
    double spacing = 20;
    double offsetX = 10; // 0 ≤ offset < spacing
    double offsetY = 10;
    double radius = 1.5;
    Color color;
    bool operator==(const GridDots&) const = default;
};

// Pointer shapes; RowResize is the up-down arrow, ColResize the left-right one.
enum class Cursor { Default, Pointer, OpenHand, ClosedHand, Crosshair, RowResize, ColResize };

// What the pointer is over. StatusDot, ConflictBadge and ManagedBadge are parts of a device with
// a tooltip of their own; the overlays (ConflictPanel, IpTableButton, ZoomIndicator) lie in
// canvas pixels.
enum class HitKind {
    SegmentStrip,
    Device,
    StatusDot,
    ConflictBadge,
    ManagedBadge,
    Port,
    DeleteButton,
    SegmentHandle,
    DeleteCableButton,
    ResetRouteButton,
    ConflictPanel,
    IpTableButton,
    ZoomIndicator,
};

// StatusDot, ConflictBadge and ManagedBadge take a press as the device box does.
bool actsAsDevice(HitKind kind);

struct CircleArea {
    Position center;
    double radius = 0;
    bool operator==(const CircleArea&) const = default;
};

// The points within width / 2 of the segment from a to b.
struct StripArea {
    Position a;
    Position b;
    double width = 0;
    bool operator==(const StripArea&) const = default;
};

using Area = std::variant<Box, CircleArea, StripArea>;

enum class Space { World, Screen };

struct HitRegion {
    HitKind kind = HitKind::Device;
    Space space = Space::World;
    Area area;
    Cursor cursor = Cursor::Default;
    std::string tooltip;
    model::DeviceId deviceId;
    std::int64_t port = -1;
    model::CableId cableId;
    std::int64_t segment = -1;
    bool horizontal = false; // for a segment: whether it runs horizontally
    bool operator==(const HitRegion&) const = default;
};

// Everything the canvas draws and where the pointer can act, for one moment.
struct Scene {
    Color background;
    std::optional<GridDots> grid;
    std::vector<Item> world;   // inside the view transform, world coordinates
    std::vector<Item> overlay; // over the canvas, canvas pixels
    // In draw order: a region listed later lies on top of an earlier one.
    std::vector<HitRegion> hits;
    bool animating = false; // dots move: the app keeps its frame timer running
    // The moving dots are world[dotsBegin, dotsBegin + dotsCount), in the cable layer, so that a
    // frame of the animation can replace them without building everything else again.
    std::size_t dotsBegin = 0;
    std::size_t dotsCount = 0;
};

// Width of a single line of text in a font. The app measures with the real font; the estimate
// serves tests and any caller without fonts.
using TextMeasure = std::function<double(std::string_view text, const Font& font)>;
double estimatedTextWidth(std::string_view text, const Font& font);

} // namespace zyp::scene
