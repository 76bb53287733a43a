/*
 * Shows a save button that confirms a save for a short time. The pending timer is the whole state:
 * while m_timer holds an id the button shows the confirmation, and restyle derives text, icon and
 * colours from that. Each change to m_timer that alters the look is therefore followed by restyle.
 */
#include "inspector/save_button.h"

#include "icons/line_icons.h"
#include "style/palette.h"

namespace zyp::app {

SaveButton::SaveButton(editor::Scheduler& scheduler, QWidget* parent)
    : QPushButton(parent), m_scheduler(scheduler) {
    setObjectName(QStringLiteral("saveButton"));
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(14, 14));
    restyle();
}

SaveButton::~SaveButton() {
    // The scheduled callback captures this button, so it must not run after the button is gone.
    if (m_timer)
        m_scheduler.cancel(*m_timer);
}

void SaveButton::cancelConfirmation() {
    if (!m_timer)
        return;
    m_scheduler.cancel(*m_timer);
    m_timer.reset();
    restyle();
}

void SaveButton::showSaved() {
    // Without this, saves at 0 and 1000 ms would let the first timer end the confirmation at 1500
    // ms instead of 2500.
    if (m_timer)
        m_scheduler.cancel(*m_timer);
    m_timer = m_scheduler.after(kConfirmationMs, [this] {
        // Cleared before restyle, which would otherwise still find an id and keep the
        // confirmation.
        m_timer.reset();
        restyle();
    });
    restyle();
}

void SaveButton::restyle() {
    const bool saved = m_timer.has_value();
    // The leading space keeps the text apart from the icon, as in the button's own label.
    setText(saved ? QStringLiteral(" Opgeslagen") : QStringLiteral(" Opslaan"));
    setIcon(lineIcon(saved ? "check" : "save", palette::kWhite));
    const QColor background = saved ? palette::kGreen700 : palette::kGreen600;
    setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                       " border-radius: 8px; padding: 7px 16px; font-size: 13px;"
                       " font-weight: 600; }"
                       "QPushButton:hover { background: %3; border-color: %3; }"),
        background, palette::kWhite, palette::kGreen700));
}

} // namespace zyp::app
