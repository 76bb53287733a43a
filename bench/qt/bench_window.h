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

    BenchWindow(int width, int height) {
        files::KeySources keys;
        keys.environmentValue = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
        window = std::make_unique<app::MainWindow>(
            app::WindowServices{&store, &clock, nullptr, keys, [](std::string_view) {}});
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(width, height);
        window->show();
        QApplication::processEvents();
    }
};

} // namespace zyp::bench
