#pragma once

#include "editor/scheduler.h"
#include "inspector/browser_page.h"
#include "inspector/tab_body.h"
#include "model/ids.h"

#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace zyp::app {

class PacketsPanel;
class ShortcutButtons;
class WebPageBox;
class WhyBox;

// The Webbrowser tab of a PC: an address bar, shortcut buttons and the page frame. A request is
// answered 550 ms after it was made, as the network was when it was made; under an error page the
// box says why.
class BrowserTab : public TabBody {
    Q_OBJECT
public:
    BrowserTab(const InspectorContext& context, QWidget* parent);
    ~BrowserTab() override;

    void refresh(const InspectorContext& context) override;
    void pingChanged(const editor::Workspace& workspace) override;
    // Puts the text into the field and requests it; a blank text does nothing.
    void navigate(const QString& text);

    const inspector::BrowserState& state() const { return m_state; }
    QLineEdit* addressField() const { return m_address; }
    QWidget* pageFrame() const { return m_frame; }
    WebPageBox* webPage() const { return m_webPage; }
    TabBody* devicePage() const { return m_devicePage; }
    WhyBox* whyBox() const { return m_why; }
    PacketsPanel* packetsPanel() const { return m_packets; }

private:
    void showShortcuts(const model::Network& network);
    void showPage(const InspectorContext* context);
    void showPageContent(const InspectorContext* context);
    void showWhy(const editor::Workspace& workspace);

    editor::Workspace* m_workspace = nullptr;
    editor::Scheduler* m_scheduler = nullptr;
    std::unique_ptr<editor::TimerGroup> m_timers;
    model::DeviceId m_deviceId;
    inspector::BrowserState m_state;
    std::vector<inspector::BrowserShortcut> m_shortcuts;

    QLineEdit* m_address = nullptr;
    ShortcutButtons* m_shortcutRow = nullptr;
    QWidget* m_frame = nullptr;
    QVBoxLayout* m_frameColumn = nullptr;
    WebPageBox* m_webPage = nullptr;
    TabBody* m_devicePage = nullptr;
    WhyBox* m_why = nullptr;
    PacketsPanel* m_packets = nullptr;
};

} // namespace zyp::app
