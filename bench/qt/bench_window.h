#pragma once

// The program's main window as the widget benchmarks use it: settings in memory, time on a
// manual clock, a fixed test key, not shown on any screen.

#include "editor/manual_scheduler.h"
#include "host/main_window.h"
#include "model/settings_store.h"

#include <QApplication>
#include <memory>

namespace zyp::bench {

struct BenchWindow {
    model::MemorySettingsStore store;
    editor::ManualScheduler clock;
    std::unique_ptr<app::MainWindow> window;

    // `inBackground`: opening and loading work as in the program, on worker threads.
    BenchWindow(int width, int height, bool inBackground = false) {
        files::KeySources keys;
        keys.environmentValue = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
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
