#include "inspector/line_recall.h"

#include <QKeyEvent>
#include <utility>

namespace zyp::app {

void LineRecall::add(QString line) {
    if (!line.isEmpty())
        m_lines.push_back(std::move(line));
    m_at.reset();
}

void LineRecall::clear() {
    m_lines.clear();
    m_at.reset();
}

std::optional<QString> LineRecall::step(int step) {
    if (m_lines.empty())
        return std::nullopt;
    if (step < 0) {
        m_at = m_at ? (*m_at == 0 ? 0 : *m_at - 1) : m_lines.size() - 1;
        return m_lines[*m_at];
    }
    if (!m_at)
        return std::nullopt;
    if (*m_at + 1 >= m_lines.size()) {
        m_at.reset();
        return QString();
    }
    return m_lines[++*m_at];
}

std::optional<int> LineRecall::stepOf(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    const int key = static_cast<const QKeyEvent&>(event).key();
    if (key == Qt::Key_Up)
        return -1;
    if (key == Qt::Key_Down)
        return 1;
    return std::nullopt;
}

} // namespace zyp::app
