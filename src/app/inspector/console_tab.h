#pragma once

#include "console/router_console.h"
#include "inspector/line_recall.h"
#include "inspector/tab_body.h"
#include "model/ids.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace zyp::app {

class ConsoleView;
class SendRow;

// The Console tab of an enterprise router: a terminal, the prompt and an input line. Each line
// runs through the router's command interpreter and its configuration goes to the workspace at
// once. The console (mode and log) lives as long as the window; the list of lines recalled with
// Up and Down only while the tab is shown.
class ConsoleTab : public TabBody {
    Q_OBJECT
public:
    ConsoleTab(const InspectorContext& context, QWidget* parent);
    void refresh(const InspectorContext& context) override;

    // Runs one line as if typed and sent.
    void submit(const QString& line);
    const console::ConsoleState& state() const { return m_state; }
    ConsoleView* terminal() const { return m_terminal; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void recall(int step);
    void showState();

    editor::Workspace* m_workspace;
    model::DeviceId m_deviceId;
    std::string m_host;
    console::ConsoleState m_state;
    LineRecall m_recall;
    ConsoleView* m_terminal;
    QLabel* m_prompt;
    SendRow* m_send;
};

} // namespace zyp::app
