#pragma once

#include "console/prompt_session.h"
#include "editor/manual_scheduler.h"
#include "inspector/line_recall.h"
#include "inspector/tab_body.h"
#include "model/ids.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace zyp::app {

class ConsoleView;
class PacketsPanel;
class SendRow;
class WhyBox;

// The Opdrachtprompt tab of a PC or server: a terminal with the prompt C:\> and an input line.
// Each line runs through the command prompt's interpreter on the network as it is now; a ping
// plays out through the workspace's ping session (so the canvas animates it), a trace line by
// line. Under the terminal the "Waarom?" box explains a ping or trace that failed. The terminal
// lives as long as the window; the recall list of Up and Down only while the tab is shown.
class PromptTab : public TabBody {
    Q_OBJECT
public:
    PromptTab(const InspectorContext& context, QWidget* parent);
    ~PromptTab() override;
    void refresh(const InspectorContext& context) override;
    void pingChanged(const editor::Workspace& workspace) override;

    // Runs one line as if typed and sent.
    void submit(const QString& line);
    const console::PromptSession& session() const { return *m_session; }
    ConsoleView* terminal() const { return m_terminal; }
    SendRow* sendRow() const { return m_send; }
    QLabel* promptLabel() const { return m_prompt; }
    WhyBox* whyBox() const { return m_why; }
    PacketsPanel* packetsPanel() const { return m_packets; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void recall(int step);
    void showState();
    void showWhy();

    editor::Workspace* m_workspace;
    model::DeviceId m_deviceId;
    editor::ManualScheduler m_idleClock;
    std::unique_ptr<console::PromptSession> m_session;
    LineRecall m_recall;
    // The last trace's diagnosis went to the workspace, which rings its device on the canvas.
    bool m_traceHanded = false;
    ConsoleView* m_terminal = nullptr;
    QLabel* m_prompt = nullptr;
    SendRow* m_send = nullptr;
    WhyBox* m_why = nullptr;
    PacketsPanel* m_packets = nullptr;
};

} // namespace zyp::app
