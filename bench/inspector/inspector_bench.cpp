// The device window as the program shows it: opening a server's window (four roles switched on)
// on a generated school network and painting it, one keystroke in a field of its shown tab, and
// a ping played out in a PC's Ping tab, and large and hostile student web pages in the Webbrowser
// tab.
#include "bench_window.h"
#include "editor/manual_scheduler.h"
#include "generated_network.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/ping_tab.h"
#include "inspector/tab_body.h"
#include "inspector/web_page_box.h"
#include "inspector/web_page_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace zyp;

struct OpenWindow : bench::BenchWindow {
    model::DeviceId server;
    model::DeviceId pc; // a PC in VLAN 1

    explicit OpenWindow(int deviceCount) : BenchWindow(1280, 800) {
        auto generated = bench::generateNetwork(deviceCount);
        bench::layOutNetwork(generated.network);
        for (auto& device : generated.network.devices) {
            if (device.id != generated.webServer)
                continue;
            auto& roles = device.config.serverRoles.emplace();
            roles.webEnabled = roles.dnsEnabled = roles.dhcpEnabled = roles.fileEnabled = true;
        }
        server = model::DeviceId(generated.webServer);
        pc = model::DeviceId(generated.vlan1Pc);
        ws().replaceActiveNetwork(std::move(generated.network));
        QApplication::processEvents();
    }
    editor::Workspace& ws() { return window->controller().workspace(); }
    app::InspectorWindow* inspector() {
        return window->inspectors().window(editor::SlotKey::Slot1);
    }
    void open() {
        ws().openDevice(server);
        QApplication::processEvents();
    }
    void close() {
        ws().closeSlot(editor::SlotKey::Slot1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void openAndPaintServerWindow(benchmark::State& state) {
    OpenWindow open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        open.open();
        benchmark::DoNotOptimize(open.inspector()->grab());
        state.PauseTiming();
        open.close();
        state.ResumeTiming();
    }
}

// One character typed into the first text field of the shown tab and one erased, in turns.
void typeOneCharacter(benchmark::State& state) {
    OpenWindow open(static_cast<int>(state.range(0)));
    open.open();
    auto* window = open.inspector();
    window->chooseTab(inspector::TabKey::Network);
    QLineEdit* field = nullptr;
    for (auto* line : window->shownBody()->findChildren<QLineEdit*>()) {
        if (line->isEnabled() && !line->isReadOnly()) {
            field = line;
            break;
        }
    }
    if (!field) {
        state.SkipWithError("the network tab has no text field");
        return;
    }
    field->setFocus();
    bool erase = false;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, erase ? Qt::Key_Backspace : Qt::Key_1, Qt::NoModifier,
                        erase ? QString() : QStringLiteral("1"));
        QApplication::sendEvent(field, &press);
        erase = !erase;
    }
}

// One whole ping in the Ping tab: the header at once, then each line through the clock as the
// window receives it, shown in the console and painted.
void pingTabReceivesSession(benchmark::State& state) {
    OpenWindow open(static_cast<int>(state.range(0)));
    open.ws().openDevice(open.pc);
    QApplication::processEvents();
    auto* window = open.inspector();
    window->chooseTab(inspector::TabKey::Ping);
    auto* tab = dynamic_cast<app::PingTab*>(window->shownBody());
    if (!tab) {
        state.SkipWithError("the PC has no Ping tab");
        return;
    }
    for (auto _ : state) {
        tab->ping(QStringLiteral("www.school.test"));
        for (int line = 0; line < 5; ++line) {
            open.clock.advance(650);
            QApplication::processEvents();
            benchmark::DoNotOptimize(window->grab());
        }
    }
    state.counters["lines"] =
        benchmark::Counter(static_cast<double>(open.ws().pingSession()->log.size()));
}

// A student's page of `kilobytes` kB: headings, paragraphs, lists and links over and over.
std::string largePage(std::int64_t kilobytes) {
    const std::string part =
        "<h2>Nieuws van de school</h2><p>De <b>open dag</b> is op zaterdag. Kom langs bij "
        "<a href=\"info.html\">de informatiestand</a> en bekijk het lokaal.</p>"
        "<ul><li>Netwerken</li><li>Servers</li><li>Beveiliging</li></ul>\n";
    std::string html = "<html><body>";
    while (html.size() < static_cast<std::size_t>(kilobytes) * 1024)
        html += part;
    return html + "</body></html>";
}

// What the tab shows for a web page: the page box with the part of the page it renders, painted.
void showLargeWebPage(benchmark::State& state) {
    const auto html = largePage(state.range(0));
    for (auto _ : state) {
        app::WebPageBox box("Webserver-1", html, false);
        box.resize(440, 320);
        benchmark::DoNotOptimize(box.grab());
    }
}

// The whole page rendered without a limit: what the limit spares the window.
void renderWholeWebPage(benchmark::State& state) {
    const auto html = QString::fromStdString(largePage(state.range(0)));
    for (auto _ : state) {
        app::WebPageView view;
        view.resize(440, 260);
        view.showHtml(html);
        benchmark::DoNotOptimize(view.grab());
    }
}

std::string repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Pages made to hold up the page view: just inside every limit the page box lays out, and far
// beyond them, where it shows the source instead. The window waits this long at most.
struct HostilePage {
    const char* name;
    std::string html;
};

std::vector<HostilePage> hostilePages() {
    const auto cells = repeated("<td>a</td>", 48);
    const auto rows = repeated("<tr><td>a</td></tr>", 48);
    // 16 kB paragraphs of 300-byte words, 64 kB in all.
    const auto paragraph = repeated(std::string(299, 'x') + " ", 53);
    const auto paragraphs = repeated("<p>" + paragraph, 4);
    const auto field = repeated("veld ", 5);
    return {
        {"3 tables deep, 49 cells each",
         repeated("<table><tr>" + cells + "<td>x", 3) + repeated("</td></tr></table>", 3)},
        {"3 tables deep, 49 rows each",
         repeated("<table>" + rows + "<tr><td>x", 3) + repeated("</td></tr></table>", 3)},
        {"2 tables deep, 148 cells inside",
         repeated("<table><tr><td>", 2) + repeated("<td>q", 148)},
        {"150 rows, 3.9 kB of text", "<table>" + repeated("<tr><td>" + field, 150)},
        {"150 cells in one row, 3.9 kB of text", "<table>" + repeated("<td>" + field, 150)},
        {"100 lists deep", repeated("<ul><li>", 100)},
        {"99 large fonts, 64 kB of text", repeated("<font size=7>", 99) + paragraphs},
        {"100 divs and 3900 breaks", repeated("<div>", 100) + repeated("<br>", 3900)},
        {"3999 paragraphs", repeated("<p>" + std::string(10, 'y') + " ", 3999)},
        {"64 kB of 300-byte words", paragraphs},
        {"huge letters",
         "<div style=\"font-size: 3000px; letter-spacing: 500px\">" + paragraphs + "</div>"},
        {"a line of 16 kB", "<pre>" + repeated("regel ", 2660) + "</pre>"},
        {"20 tables deep (source shown)", repeated("<table><tr><td>laag", 20)},
        {"4 MB of nested tables (source shown)", repeated("<table><tr><td>x", 250000)},
        {"a word of 64 kB (source shown)", std::string(65536, 'x')},
    };
}

// The page box as the Webbrowser tab shows it, laid out and painted at the width of the tab.
void showHostileWebPage(benchmark::State& state) {
    const auto page = hostilePages()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(page.name);
    for (auto _ : state) {
        app::WebPageBox box("Webserver-1", page.html, false);
        box.resize(440, 320);
        benchmark::DoNotOptimize(box.grab());
    }
}

BENCHMARK(openAndPaintServerWindow)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(typeOneCharacter)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(pingTabReceivesSession)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(showLargeWebPage)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(renderWholeWebPage)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(showHostileWebPage)
    ->DenseRange(0, static_cast<int>(hostilePages().size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
