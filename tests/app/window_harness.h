/*
 * Builds a complete main window on in-memory services, so a widget test can drive it without real
 * dialogs, files or timers. A test sets the host's answers and files first, then acts on the
 * canvas at points worked out from the live network and the current view, and reads the results
 * back from the host, the store or the workspace. The window holds pointers to the services next
 * to it, so they have to outlive it.
 */
#pragma once

// The main window as the widget tests build it: settings in memory, a manual clock, a host whose
// dialogs answer as told and whose files live in memory, and a fixed project key.

#include "canvas/canvas_widget.h"
#include "editor/canvas_view.h"
#include "editor/device_geometry.h"
#include "editor/host_services.h"
#include "editor/manual_scheduler.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "model/device_ports.h"
#include "model/settings_store.h"

#include <QCoreApplication>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyp::apptest {

// Dialogs answer as told, files live in memory.
class FakeHost : public editor::HostServices {
public:
    // Stays set after a dialog has used it, so later dialogs give the same answer until the test
    // changes it. Left empty, both dialogs return no path.
    std::optional<std::string> nextPath;
    std::map<std::string, std::string> files;
    std::vector<std::string> messages;
    int saveDialogs = 0;

    std::optional<std::string> openDialog(std::string_view,
                                          const std::vector<editor::FileFilter>&) override {
        return nextPath;
    }
    std::optional<std::string> saveDialog(std::string_view, std::string_view,
                                          const std::vector<editor::FileFilter>&) override {
        // Counted before the answer, so a dialog that returns no path counts too.
        ++saveDialogs;
        return nextPath;
    }
    ReadResult readTextFile(const std::string& path) override {
        const auto it = files.find(path);
        if (it == files.end())
            return {std::nullopt, "niet gevonden"};
        return {it->second, {}};
    }
    std::string writeTextFile(const std::string& path, const std::string& text) override {
        files[path] = text;
        return {};
    }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void setTitle(std::string_view) override {}
    void closeWindow() override {}
    void destroyWindow() override {}
};

struct Harness {
    model::MemorySettingsStore store;
    editor::ManualScheduler clock;
    FakeHost host;
    // Declared last and so destroyed first, while the store, clock and host it points to still
    // exist.
    std::unique_ptr<app::MainWindow> window;

    Harness() {
        files::KeySources keys;
        keys.environmentValue = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
        window =
            std::make_unique<app::MainWindow>(app::WindowServices{&store, &clock, &host, keys, {}});
        window->show();
    }
    editor::Workspace& ws() { return window->controller().workspace(); }
    app::CanvasWidget& canvas() { return window->canvas(); }
    // Rounds to the nearest pixel, because mouse events in the tests take whole points: 10.6
    // becomes 11, where a plain cast would give 10.
    QPoint screenOf(editor::Position world) {
        const auto p = editor::worldToScreen(ws().view(), world);
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    // The device must exist in the live network, as the lookup result is dereferenced unchecked.
    QPoint portPoint(const std::string& id, std::int64_t port) {
        return screenOf(editor::portPosition(*model::deviceById(ws().live(), id), port));
    }
    // Paints at once, then handles the events still queued.
    void repaint() {
        canvas().repaint();
        QCoreApplication::processEvents();
    }
};

} // namespace zyp::apptest
