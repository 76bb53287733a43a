// The device window as the program shows it: opening a server's window (four roles switched on)
// on a generated school network and painting it, one keystroke in a field of its shown tab, and
// a ping played out in a PC's Ping tab, and a large student web page in the Webbrowser tab.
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

BENCHMARK(openAndPaintServerWindow)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(typeOneCharacter)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(pingTabReceivesSession)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(showLargeWebPage)->Arg(64)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(renderWholeWebPage)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

} // namespace
