/*
 * Plays the actions through the tab widgets themselves: each one switches the slot 1 window to its
 * tab, casts the shown body to the expected type and hands it the text. The first tab that cannot
 * be shown ends the run with a message, after the earlier actions have taken effect.
 */
#include "host/tab_actions.h"

#include "host/main_window.h"
#include "inspector/console_tab.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/ping_tab.h"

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

std::optional<QString> runTabActions(MainWindow& window, const std::vector<TabAction>& actions) {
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
        } else {
            auto* tab = showBody<ConsoleTab>(*inspector, inspector::TabKey::Console);
            if (!tab)
                return QStringLiteral("Dit apparaat heeft geen Console-tabblad.");
            tab->submit(action.text);
        }
        // Handles the events this action queued before the next one starts.
        QApplication::processEvents();
    }
    inspector->chooseTab(shown);
    return std::nullopt;
}

} // namespace zyp::app
