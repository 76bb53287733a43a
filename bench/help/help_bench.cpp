// The help dialog as the program shows it: building its body with the window, opening it from
// the HELP menu and painting it, one keystroke in its search field, and choosing another article.
#include "bench_window.h"
#include "editor/manual_scheduler.h"
#include "help/help_dialog.h"
#include "help/help_tree_view.h"
#include "host/workspace_controller.h"
#include "shell/command_table.h"
#include "shell/floating_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

struct Window : bench::BenchWindow {
    app::FloatingDialog* frame = nullptr;

    Window() : BenchWindow(1280, 900) {}
    void open() {
        window->commands().run(editor::CommandId::Help);
        QApplication::processEvents();
        // Built by its first opening.
        frame = window->findChild<app::FloatingDialog*>(QStringLiteral("helpFrame"));
    }
    void close() {
        frame->dismiss();
        QApplication::processEvents();
    }
    app::HelpDialog& help() { return window->help(); }
};

// The body as the window builds it on first use: every tree row and the first article.
void buildHelpBody(benchmark::State& state) {
    editor::ManualScheduler clock;
    for (auto _ : state) {
        app::HelpDialog body(clock);
        body.resize(860, 620);
        benchmark::DoNotOptimize(body.grab());
    }
}

// HELP > Help: the dialog opens on "Snelstartgids" and is painted.
void openHelpDialog(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.open();
        benchmark::DoNotOptimize(window.frame->grab());
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

// One keystroke of "icmp" typed and erased again, in turns, with the dialog painted after each:
// the tree narrows, and on the first letters another article comes on view.
void searchKeystroke(benchmark::State& state) {
    Window window;
    window.open();
    auto* field = window.help().searchField();
    field->setFocus();
    const QString word = QStringLiteral("icmp");
    int step = 0;
    for (auto _ : state) {
        const bool typing = step < word.size();
        const QString text = typing ? QString(word[step]) : QString();
        QKeyEvent press(QEvent::KeyPress, typing ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        text);
        QApplication::sendEvent(field, &press);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.frame->grab());
        step = (step + 1) % (2 * static_cast<int>(word.size()));
    }
}

// A press on another article row: the article is built and painted ("IP-klassen" with its table
// and "Ping-meldingen" with a table of twelve rows, in turns).
void chooseArticle(benchmark::State& state) {
    Window window;
    window.open();
    window.help().openArticle(QStringLiteral("ip-klassen"));
    window.help().searchField()->setText(QStringLiteral("i"));
    QApplication::processEvents();
    auto* tree = window.help().tree();
    app::HelpArticleRow* rows[] = {tree->articleRow(QStringLiteral("ping-fouten")),
                                   tree->articleRow(QStringLiteral("ip-klassen"))};
    int turn = 0;
    for (auto _ : state) {
        emit rows[turn]->clicked();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.frame->grab());
        turn = 1 - turn;
    }
}

BENCHMARK(buildHelpBody)->Unit(benchmark::kMillisecond);
BENCHMARK(openHelpDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(chooseArticle)->Unit(benchmark::kMillisecond);

} // namespace
