#pragma once

// The program's main window as the widget benchmarks use it: settings in memory, time on a
// manual clock, a fixed test key, not shown on any screen.

#include "editor/manual_scheduler.h"
#include "files/base64.h"
#include "files/secure_container.h"
#include "host/main_window.h"
#include "model/settings_store.h"

#include <QApplication>
#include <memory>

namespace zyp::bench {

// The project key every benchmark window is given, for benchmarks that seal files themselves.
inline files::ProjectKey benchProjectKey() {
    files::ProjectKey key;
    key.bytes.fill(7);
    return key;
}

struct BenchWindow {
    model::MemorySettingsStore store;
    editor::ManualScheduler clock;
    std::unique_ptr<app::MainWindow> window;

    // `inBackground`: opening and loading work as in the program, on worker threads.
    BenchWindow(int width, int height, bool inBackground = false) {
        files::KeySources keys;
        keys.environmentValue = files::encodeBase64(benchProjectKey().bytes);
        app::WindowServices services{&store, &clock, nullptr, keys, [](std::string_view) {}};
        services.workInBackground = inBackground;
        window = std::make_unique<app::MainWindow>(services);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(width, height);
        window->show();
        QApplication::processEvents();
    }
};

} // namespace zyp::bench
