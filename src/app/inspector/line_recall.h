#pragma once

#include <QString>

class QEvent;
#include <cstddef>
#include <optional>
#include <vector>

namespace zyp::app {

// The lines typed into a console, recalled with Up and Down as a terminal does.
class LineRecall {
public:
    // A new line is the newest (an empty one is not kept); recalling starts again from the newest.
    void add(QString line);
    void clear();
    // Up (step < 0) goes to older lines and stays at the oldest; Down goes to newer ones and past
    // the newest to an empty field. Nothing when the field stays as it is.
    std::optional<QString> step(int step);

    // -1 for Up, +1 for Down pressed in the field; nothing for any other event.
    static std::optional<int> stepOf(const QEvent& event);

private:
    std::vector<QString> m_lines;
    std::optional<std::size_t> m_at;
};

} // namespace zyp::app
