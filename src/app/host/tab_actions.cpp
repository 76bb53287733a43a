#include "host/tab_actions.h"

#include "host/main_window.h"
#include "inspector/console_tab.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/ping_tab.h"
#include "inspector/prompt_tab.h"
#include "sim/ping_lines.h"

#include <QApplication>

namespace zyp::app {

namespace {

template <class Body> Body* showBody(InspectorWindow& window, inspector::TabKey key) {
    window.chooseTab(key);
    // The window may go on showing another tab, so the key is checked before the cast; null tells
    // the caller that the tab is not there.
    return window.shownTab() == key ? dynamic_cast<Body*>(window.shownBody()) : nullptr;
}

} // namespace

std::optional<QString> runTabActions(MainWindow& window, const std::vector<TabAction>& actions,
                                     const std::function<void(int)>& advance) {
    if (actions.empty())
        return std::nullopt;
    auto* inspector = window.inspectors().window(editor::SlotKey::Slot1);
    if (!inspector)
        return QStringLiteral("Open eerst een apparaat met --inspect.");
    const auto shown = inspector->shownTab();
    for (const auto& action : actions) {
        if (action.kind == TabAction::Kind::Ping) {
            auto* tab = showBody<PingTab>(*inspector, inspector::TabKey::Ping);
            if (!tab)
                return QStringLiteral("Dit apparaat heeft geen Ping-tabblad.");
            tab->ping(action.text);
        } else if (action.kind == TabAction::Kind::PromptLine) {
            auto* tab = showBody<PromptTab>(*inspector, inspector::TabKey::Prompt);
            if (!tab)
                return QStringLiteral("Dit apparaat heeft geen Opdrachtprompt-tabblad.");
            tab->submit(action.text);
            // Every command ends: a ping after at most eleven intervals, a trace after its lines.
            for (int step = 0; advance && tab->session().busy() && step < 1000; ++step) {
                advance(sim::kPingLineIntervalMs);
                QApplication::processEvents();
            }
        } else {
            auto* tab = showBody<ConsoleTab>(*inspector, inspector::TabKey::Console);
            if (!tab)
                return QStringLiteral("Dit apparaat heeft geen Console-tabblad.");
            tab->submit(action.text);
        }
        QApplication::processEvents();
    }
    inspector->chooseTab(shown);
    return std::nullopt;
}

} // namespace zyp::app
