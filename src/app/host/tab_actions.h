#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zyp::app {

class MainWindow;

// Something done in the first device window before a screenshot is taken: a ping on its Ping
// tab or a line typed on its Console tab.
struct TabAction {
    enum class Kind { Ping, ConsoleLine };
    Kind kind;
    QString text;
};

// Runs the actions in order in the window of slot 1, each on its own tab, and then shows the tab
// that was shown before. The Dutch message when there is no window or it has no such tab.
std::optional<QString> runTabActions(MainWindow& window, const std::vector<TabAction>& actions);

} // namespace zyp::app
