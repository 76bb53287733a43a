#pragma once

#include "editor/derive.h"
#include "inspector/field_checks.h"
#include "model/global_settings.h"
#include "model/ids.h"

#include <QWidget>
#include <string_view>

namespace zyp::editor {
class Scheduler;
class Workspace;
} // namespace zyp::editor

namespace zyp::app {

class DraftHolder;

// What a tab body may read besides its draft. The pointers are valid during the call that passes
// them only; a body keeps copies of what it needs later.
struct InspectorContext {
    const model::Device* device = nullptr; // the saved device
    const model::Network* network = nullptr;
    const editor::Derived* derived = nullptr; // usable cables, assignments of the saved network
    const model::GlobalSettings* settings = nullptr;
    bool allowAdvancedServerRoles = false;
    // For the testing tabs and the device pages: pings, apply operations and delayed answers.
    editor::Workspace* workspace = nullptr;
    editor::Scheduler* scheduler = nullptr;
};

// The context of a device of the workspace's live network as it is now; its device is none when
// no device has that id any more.
InspectorContext liveContext(editor::Workspace& workspace, const model::GlobalSettings& settings,
                             editor::Scheduler* scheduler, const model::DeviceId& deviceId);

// The content of one tab. A body builds its widgets once and writes each edit into the draft
// holder. The window calls `refresh` after every draft change and every change of the saved
// network; the body then updates what it shows from the draft and the context: texts only where
// they differ, rows only when their number changed, so a field the user is typing in keeps its
// cursor.
class TabBody : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void refresh(const InspectorContext& context) = 0;
    // Only the ping session moved on (a new line, or done). Most tabs do not show it; the
    // Ping tab updates its console without rebuilding anything else.
    virtual void pingChanged(const editor::Workspace&) {}

signals:
    // The student asked for the help article with this slug.
    void helpArticleRequested(const QString& slug);
};

} // namespace zyp::app
