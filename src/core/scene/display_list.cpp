/*
 * Reads colour texts, tells which hit regions stand for their device, and estimates text widths
 * without a font. parseColor trims the text and picks a reader by its first characters, one for
 * hex digits and one for rgb() and rgba(). Each reader takes the whole text or gives none, and
 * colorOf turns none into a default Color.
 */
#include "scene/display_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zyp::scene {

namespace {

std::optional<Color> parseHex(std::string_view digits) {
    // The length is checked first because values has room for six digits.
    if (digits.size() != 6 && digits.size() != 3)
        return std::nullopt;
    int values[6] = {};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto v = hexDigitValue(digits[i]);
        if (!v)
            return std::nullopt;
        values[i] = *v;
    }
    const auto byte = [](int hi, int lo) { return static_cast<std::uint8_t>(hi * 16 + lo); };
    if (digits.size() == 6)
        return Color{byte(values[0], values[1]), byte(values[2], values[3]),
                     byte(values[4], values[5]), 1};
    // The short form doubles each digit: "f0a" becomes ff, 00, aa, which is 255, 0, 170.
    return Color{byte(values[0], values[0]), byte(values[1], values[1]), byte(values[2], values[2]),
                 1};
}

// Removes spaces only; a tab or line break stays and makes the later parsing fail.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<double> number(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12px" is refused. from_chars also reads "inf" and
    // "nan", which the last test keeps out.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "r, g, b" or "r, g, b, a" inside the parentheses of rgb() or rgba().
std::optional<Color> parseFunction(std::string_view arguments, std::size_t count) {
    std::vector<double> values;
    while (true) {
        const auto comma = arguments.find(',');
        // Without a comma, substr takes all that is left, which is the last value. An empty value,
        // as in "1,,2", makes the whole colour none.
        const auto value = number(arguments.substr(0, comma));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos)
            break;
        arguments.remove_prefix(comma + 1);
    }
    // The count must match exactly: rgb() with four values is refused, and so is rgba() with
    // three.
    if (values.size() != count)
        return std::nullopt;
    const auto channel = [](double v) {
        // Rounds first and then limits, so 254.6 gives 255, 300 gives 255 and -4 gives 0.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return Color{channel(values[0]), channel(values[1]), channel(values[2]),
                 count == 4 ? std::clamp(values[3], 0.0, 1.0) : 1.0};
}

// Counts code points, not bytes, so "…" and "ë" are one character each.
std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have 10 as their top bits and are not counted: "ë" is C3 AB,
        // and only C3 counts.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::optional<Color> parseColor(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('#'))
        return parseHex(text.substr(1));
    for (const auto& [prefix, count] :
         {std::pair<std::string_view, std::size_t>{"rgba(", 4}, {"rgb(", 3}}) {
        // The bracket is part of the prefix, so "rgba(" never matches "rgb(". The match is
        // case-sensitive.
        if (text.starts_with(prefix) && text.ends_with(')'))
            return parseFunction(text.substr(prefix.size(), text.size() - prefix.size() - 1),
                                 count);
    }
    return std::nullopt;
}

Color colorOf(std::string_view text) {
    // Text that cannot be read gives a default Color instead of an error, so a mistyped constant
    // goes unreported.
    return parseColor(text).value_or(Color{});
}

// The delete button is left out, since a press on it has its own meaning.
bool actsAsDevice(HitKind kind) {
    return kind == HitKind::Device || kind == HitKind::StatusDot ||
           kind == HitKind::ConflictBadge || kind == HitKind::ManagedBadge;
}

double estimatedTextWidth(std::string_view text, const Font& font) {
    // Average advance of the program's fonts, in ems: close enough to size boxes around short
    // texts when no font is at hand.
    double em = 0.55;
    if (font.family == FontFamily::Mono)
        em = 0.6;
    else if (font.weight >= 600)
        em = 0.6;
    // "Geen IP" in the 8 px mono font gives 7 * 0.6 * 8 = 33.6.
    return static_cast<double>(codePoints(text)) * em * font.sizePx;
}

} // namespace zyp::scene
