/*
 * A button that confirms a copy for a limited time. Whether m_timer holds a value is its whole
 * state: restyle derives text, icon and colours from it, so it has to run after every change of
 * m_timer.
 */
#include "help/copy_article_button.h"

#include "icons/line_icons.h"
#include "style/palette.h"

namespace zyp::app {

CopyArticleButton::CopyArticleButton(editor::Scheduler& scheduler, QWidget* parent)
    : QPushButton(parent), m_scheduler(scheduler) {
    setObjectName(QStringLiteral("helpCopyButton"));
    setToolTip(QStringLiteral("Kopieer artikel als tekst"));
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was; Tab still reaches the button.
    setFocusPolicy(Qt::TabFocus);
    setIconSize(QSize(14, 14));
    restyle();
}

CopyArticleButton::~CopyArticleButton() {
    // The pending callback captures this, so it must not outlive the button. The scheduler in turn
    // has to outlive it.
    if (m_timer)
        m_scheduler.cancel(*m_timer);
}

void CopyArticleButton::showCopied() {
    // Otherwise the first timer would end the second confirmation early: after copies at 0 and
    // 1000 ms the text must change back at 2500, not 1500.
    if (m_timer)
        m_scheduler.cancel(*m_timer);
    m_timer = m_scheduler.after(kCopiedMs, [this] {
        // Cleared before restyle, which would still draw the copied look.
        m_timer.reset();
        restyle();
    });
    restyle();
}

void CopyArticleButton::reset() {
    if (!m_timer)
        return;
    m_scheduler.cancel(*m_timer);
    m_timer.reset();
    restyle();
}

void CopyArticleButton::restyle() {
    const bool copied = m_timer.has_value();
    // The leading space keeps the text apart from the icon.
    setText(copied ? QStringLiteral(" Gekopieerd") : QStringLiteral(" Kopieer"));
    const QColor ink = copied ? palette::kGreen700 : palette::kSlate600;
    setIcon(lineIcon(copied ? "check" : "copy", ink));
    setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 7px; padding: 5px 10px; font-size: 12px;"
                       " font-weight: 600; }"
                       "QPushButton:hover { background: %4; }"),
        copied ? palette::kGreen50 : palette::kWhite, ink,
        copied ? palette::kGreen200 : palette::kSlate200,
        copied ? palette::kGreen50 : palette::kSlate50));
}

} // namespace zyp::app
