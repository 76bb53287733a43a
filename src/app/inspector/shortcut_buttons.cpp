#include "inspector/shortcut_buttons.h"

#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/flow_layout.h"

#include <QPushButton>

namespace zyp::app {

ShortcutButtons::ShortcutButtons(QWidget* parent)
    : QWidget(parent), m_layout(new FlowLayout(6, this)) {
    setStyleSheet(palette::sheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 6px; padding: 4px 9px; font-size: 11px; }"
                       "QPushButton:hover { background: %4; }"),
        palette::kWhite, palette::kSlate700, palette::kSlate200, palette::kSlate50));
    // An empty first list equals the initial `m_entries`, so setEntries returns before its
    // setVisible call; the row has to start hidden here.
    hide();
}

void ShortcutButtons::setEntries(std::vector<Entry> entries) {
    if (entries == m_entries)
        return;
    for (auto* button : m_buttons)
        discardLater(button);
    m_buttons.clear();
    m_entries = std::move(entries);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        auto* button = new QPushButton(m_entries[i].text, this);
        button->setToolTip(m_entries[i].toolTip);
        button->setCursor(Qt::PointingHandCursor);
        // The index is captured by value and stays right because a changed list replaces all the
        // buttons together with `m_entries`.
        connect(button, &QPushButton::clicked, this,
                [this, index = static_cast<int>(i)] { emit chosen(index); });
        m_layout->addWidget(button);
        m_buttons.push_back(button);
    }
    setVisible(!m_entries.empty());
}

} // namespace zyp::app
