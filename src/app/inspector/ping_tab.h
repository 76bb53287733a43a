#pragma once

#include "inspector/ping_shortcuts.h"
#include "inspector/tab_body.h"
#include "model/ids.h"

#include <optional>
#include <string>
#include <vector>

namespace zyp::app {

class ConsoleView;
class PacketsPanel;
class SendRow;
class ShortcutButtons;
class WhyBox;

// The Ping tab: an address field with " Ping", a button for every address worth pinging and a
// console that shows the workspace's ping session while this device is its source, and under it
// why the session failed once it has ended, and the messages of the ping step by step. A device
// that only passes traffic on gets an explanation instead.
class PingTab : public TabBody {
    Q_OBJECT
public:
    PingTab(const InspectorContext& context, QWidget* parent);
    void refresh(const InspectorContext& context) override;
    void pingChanged(const editor::Workspace& workspace) override;

    // Puts the address in the field and pings it, as a shortcut button does.
    void ping(const QString& target);
    ConsoleView* console() const { return m_console; }
    WhyBox* whyBox() const { return m_why; }
    PacketsPanel* packetsPanel() const { return m_packets; }

private:
    void start(const QString& target);
    void showShortcuts(std::vector<inspector::PingShortcut> shortcuts);
    void showSession(const editor::Workspace& workspace);

    editor::Workspace* m_workspace;
    model::DeviceId m_deviceId;
    SendRow* m_send = nullptr;
    ShortcutButtons* m_shortcutRow = nullptr;
    std::vector<inspector::PingShortcut> m_shortcuts;
    ConsoleView* m_console = nullptr;
    WhyBox* m_why = nullptr;
    PacketsPanel* m_packets = nullptr;
    std::optional<int> m_shownSession; // the id of the session whose lines are shown
};

} // namespace zyp::app
