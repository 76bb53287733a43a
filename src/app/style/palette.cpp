#include "style/palette.h"

#include "scene/display_list.h"
#include "scene/scene_builder.h"
#include "scene/traffic_dots.h"

#include <string_view>

namespace zyp::app::palette {

namespace {

// Being consteval, this needs scene::hexDigitValue() to stay usable in constant expressions.
consteval int hexDigit(char c) {
    const auto value = scene::hexDigitValue(c);
    if (!value)
        throw "not a hex digit"; // stops the build: a palette entry is not a colour
    return *value;
}

consteval int hexByte(std::string_view hex, std::size_t at) {
    // The first digit is the high one: "1d" gives 1 * 16 + 13 = 29. The caller must make sure that
    // at + 1 lies within the string.
    return hexDigit(hex[at]) * 16 + hexDigit(hex[at + 1]);
}

// "#rrggbb" read while compiling, so every entry below is ready before any other static
// initialiser of the program reads it.
consteval QColor fromHex(std::string_view hex, int alpha = 255) {
    if (hex.size() != 7 || hex[0] != '#')
        throw "not a #rrggbb colour";
    // The pairs start at 1, 3 and 5, after the '#': "#1d4ed8" becomes 29, 78, 216.
    return QColor(hexByte(hex, 1), hexByte(hex, 3), hexByte(hex, 5), alpha);
}

} // namespace

// constinit makes the build fail if an entry would need initialising at run time, so the guarantee
// about order cannot be lost unnoticed.
constinit const QColor kWhite = fromHex(scene::look::kWhite);
// Shadows of windows are drawn in black, faded.
constinit const QColor kBlack = fromHex("#000000");

constinit const QColor kSlate50 = fromHex("#f8fafc");
constinit const QColor kSlate100 = fromHex("#f1f5f9");
constinit const QColor kSlate200 = fromHex(scene::look::kBorderGrey);
constinit const QColor kSlate300 = fromHex("#cbd5e1");
constinit const QColor kSlate400 = fromHex(scene::look::kPale);
constinit const QColor kSlate500 = fromHex(scene::look::kMuted);
constinit const QColor kSlate600 = fromHex(scene::look::kSlate);
constinit const QColor kSlate700 = fromHex("#334155");
constinit const QColor kSlate800 = fromHex(scene::look::kInk);
constinit const QColor kSlate900 = fromHex("#0f172a");

constinit const QColor kRed50 = fromHex("#fef2f2");
constinit const QColor kRed100 = fromHex("#fee2e2");
constinit const QColor kRed200 = fromHex("#fecaca");
constinit const QColor kRed300 = fromHex("#fca5a5");
constinit const QColor kRed600 = fromHex(scene::look::kDanger);
constinit const QColor kRed700 = fromHex("#b91c1c");
constinit const QColor kRed800 = fromHex("#991b1b");

constinit const QColor kGreen50 = fromHex("#f0fdf4");
constinit const QColor kGreen200 = fromHex("#bbf7d0");
constinit const QColor kGreen300 = fromHex("#86efac");
constinit const QColor kGreen400 = fromHex("#4ade80");
// Shares the colour of the traffic dots, so changing those also changes whatever uses this green,
// such as the toasts.
constinit const QColor kGreen600 = fromHex(scene::kTrafficDotColor);
constinit const QColor kGreen700 = fromHex("#15803d");
constinit const QColor kGreen800 = fromHex("#166534");

constinit const QColor kAmber50 = fromHex("#fffbeb");
constinit const QColor kAmber200 = fromHex("#fde68a");
constinit const QColor kAmber500 = fromHex(scene::look::kWanAmber);
constinit const QColor kAmber600 = fromHex("#d97706");
constinit const QColor kAmber700 = fromHex("#b45309");
constinit const QColor kAmber800 = fromHex("#92400e");

constinit const QColor kGreen500 = fromHex("#22c55e");

constinit const QColor kCyan50 = fromHex("#ecfeff");
constinit const QColor kCyan100 = fromHex("#cffafe");
constinit const QColor kCyan300 = fromHex("#67e8f9");
constinit const QColor kCyan600 = fromHex("#0891b2");
constinit const QColor kCyan700 = fromHex("#0e7490");
constinit const QColor kSky100 = fromHex("#e0f2fe");

constinit const QColor kBlue25 = fromHex("#f8faff");
constinit const QColor kBlue50 = fromHex("#eff6ff");
constinit const QColor kBlue100 = fromHex("#dbeafe");
constinit const QColor kBlue300 = fromHex("#93c5fd");
constinit const QColor kBlue600 = fromHex(scene::look::kSelectionBlue);
constinit const QColor kBlue700 = fromHex("#1d4ed8");

constinit const QColor kViolet600 = fromHex("#7c3aed");

// Has the same source as kBlue600 but is named for its role, so the selection can get another
// colour without touching the other uses of that blue.
constinit const QColor kSelection = fromHex(scene::look::kSelectionBlue);

// 45 % of 255 is 114.75, rounded to 115.
constinit const QColor kBackdrop = fromHex("#0f172a", 115); // slate 900 at 45 %

// Takes its colour by value, so the palette constant passed in stays as it is.
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// kBackdrop, with alpha 115 or hex 73, comes out as "#730f172a"; an opaque colour gets the short
// form without alpha.
QString css(const QColor& colour) {
    // Qt reads an alpha fraction in rgba() by truncating, so 0.94 would come back as 239 of
    // 255; the hex form carries the alpha exactly.
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QColor layerColour(packets::Layer layer) {
    return QColor(QString::fromLatin1(scene::layerColor(layer)));
}

} // namespace zyp::app::palette
