/*
 * Shows a device's power state as a button with matching label, colours, icon and tooltip. A state
 * is first reduced to one of three known names, then compared with the one on show, and a look is
 * applied only when they differ. The click is left to whoever owns the button.
 */
#include "inspector/power_button.h"

#include "icons/line_icons.h"
#include "style/palette.h"

namespace zyp::app {

namespace {

// The two char pointers refer to string literals, which live as long as the program, so a look can
// be returned by value.
struct PowerLook {
    const char* label;
    QColor background;
    QColor text;
    QColor border;
    const char* tooltip;
};

PowerLook lookOf(std::string_view state) {
    if (state == "off")
        return {"Uit", palette::kRed50, palette::kRed600, palette::kRed200,
                "Apparaat is uitgeschakeld — klik om in te schakelen"};
    if (state == "booting")
        return {"Opstarten…", palette::kAmber50, palette::kAmber700, palette::kAmber200,
                "Apparaat is aan het opstarten — klik om direct uit te schakelen"};
    return {"Aan", palette::kGreen50, palette::kGreen600, palette::kGreen200,
            "Apparaat is ingeschakeld — klik om uit te schakelen"};
}

} // namespace

PowerButton::PowerButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("powerButton"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setIconSize(QSize(14, 14));
    // m_state is still empty at this point, so "on" counts as a change and the first styling is
    // applied.
    setState("on");
}

void PowerButton::setState(std::string_view state) {
    // Reduced before the comparison: an unknown name while "on" is showing becomes "on" and
    // returns early, and state() never reports the unknown name.
    const std::string shown = state == "off" || state == "booting" ? std::string(state) : "on";
    if (shown == m_state)
        return;
    m_state = shown;
    const auto look = lookOf(m_state);
    // The literals hold characters outside ASCII, such as the ellipsis and the dash, so they are
    // decoded as UTF-8.
    setText(QString::fromUtf8(look.label));
    setToolTip(QString::fromUtf8(look.tooltip));
    setIcon(lineIcon("power", look.text));
    setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 8px; padding: 4px 10px; font-size: 12px;"
                       " font-weight: 700; }"),
        look.background, look.text, look.border));
}

} // namespace zyp::app
