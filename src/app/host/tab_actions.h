#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zyp::app {

class MainWindow;

// Something done in the first device window before a screenshot is taken: a ping on its Ping
// tab, a line typed on its Console tab or on its Opdrachtprompt tab.
struct TabAction {
    enum class Kind { Ping, ConsoleLine, PromptLine };
    Kind kind;
    QString text;
};

// Runs the actions in order in the window of slot 1, each on its own tab, and then shows the tab
// that was shown before. A prompt line takes no input while the one before still runs, so after
// each the clock is wound on by `advance` (milliseconds) until the prompt returns. The Dutch
// message when there is no window or it has no such tab.
std::optional<QString> runTabActions(MainWindow& window, const std::vector<TabAction>& actions,
                                     const std::function<void(int)>& advance = {});

} // namespace zyp::app
