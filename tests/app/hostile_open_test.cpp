// The project files of the hostile-file table, opened as a student opens them: through the
// window's own host (the real file read) and its open flow, with and without the worker thread.

#include "editor/manual_scheduler.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "hostile_file_cases.h"
#include "inspector/browser_page.h"
#include "inspector/browser_tab.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/web_page_box.h"
#include "inspector/web_page_view.h"
#include "model/device_config.h"
#include "model/settings_store.h"
#include "model/shown_text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zyp;

struct OpeningWindow {
    model::MemorySettingsStore store;
    editor::ManualScheduler clock;
    std::vector<std::string> messages;
    std::unique_ptr<app::MainWindow> window;

    explicit OpeningWindow(bool background) {
        files::KeySources keys;
        keys.environmentValue = hostile::kTestKeyBase64;
        app::WindowServices services{&store, &clock, nullptr, keys, {}};
        services.messageSink = [this](std::string_view text) { messages.emplace_back(text); };
        services.workInBackground = background;
        window = std::make_unique<app::MainWindow>(std::move(services));
        window->show();
    }
    editor::Workspace& ws() { return window->controller().workspace(); }
};

// The first PC's Webbrowser tab opens the page of every web server, as a student would type its
// address; a page the view cannot lay out in time shows its source instead.
void browseEveryWebPage(OpeningWindow& program) {
    const auto& devices = program.ws().live().devices;
    const auto pc = std::find_if(devices.begin(), devices.end(), [](const auto& device) {
        return device.type == model::DeviceType::Pc;
    });
    if (pc == devices.end())
        return;
    program.ws().openDevice(editor::DeviceId(pc->id));
    QCoreApplication::processEvents();
    auto* window = program.window->inspectors().window(editor::SlotKey::Slot1);
    QVERIFY(window);
    window->chooseTab(inspector::TabKey::Browser);
    auto* tab = dynamic_cast<app::BrowserTab*>(window->shownBody());
    QVERIFY(tab);
    for (const auto& device : program.ws().live().devices) {
        if (!model::webRoleEnabled(device))
            continue;
        tab->navigate(QString::fromStdString(device.config.ipAddress.value_or("")));
        program.clock.advance(550);
        QCoreApplication::processEvents();
        QVERIFY(tab->webPage());
        program.window->grab();
        const auto html = device.config.serverRoles->webHtml.value_or("");
        if (inspector::renderedHtml(html).tooComplex)
            QVERIFY(!tab->webPage()->pageView().isVisible());
    }
}

} // namespace

class HostileOpenTest : public QObject {
    Q_OBJECT
private slots:
    // Each file of the table opens, or shows the same message as the core reader gives.
    void projectFilesOpenOrShowTheirMessage_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(hostile::kHostileFiles); ++i)
            QTest::newRow(hostile::kHostileFiles[i].name) << static_cast<int>(i);
    }
    void projectFilesOpenOrShowTheirMessage() {
        QFETCH(int, index);
        const auto& file = hostile::kHostileFiles[index];
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("bestand.zyp")).toStdString();
        { std::ofstream(path, std::ios::binary) << file.fileText(); }
        OpeningWindow program(false);
        program.window->openPath(QString::fromStdString(path));
        if (!file.message.empty()) {
            QCOMPARE(program.messages, std::vector<std::string>{std::string(file.message)});
            QVERIFY(program.ws().live().devices.empty());
            return;
        }
        QCOMPARE(program.messages, std::vector<std::string>{});
        QVERIFY(!program.ws().live().devices.empty());
        // The canvas and the device window show whatever opened, with every text short however
        // long it is in the file.
        program.ws().openDevice(editor::DeviceId(program.ws().live().devices.front().id));
        QCoreApplication::processEvents();
        program.window->grab();
        browseEveryWebPage(program);
        // A name that is cut shows only its first part.
        for (const auto& device : program.ws().live().devices) {
            if (device.label.size() <= model::kShownTextLength * 4)
                continue;
            const auto tooMuch = QString::fromStdString(device.label.substr(0, 1000));
            for (const auto* label : program.window->findChildren<QLabel*>())
                QVERIFY(!label->text().contains(tooMuch));
            for (const auto* button : program.window->findChildren<QAbstractButton*>())
                QVERIFY(!button->text().contains(tooMuch));
        }
    }

    // Whatever the path names that is no project file is refused unread, with the path and the
    // reason, and the window is ready for the next file.
    void entriesThatAreNoFileAreRefused_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("background");
        for (std::size_t i = 0; i < std::size(hostile::kHostileEntries); ++i) {
            for (const bool background : {false, true})
                QTest::addRow("%s%s", hostile::kHostileEntries[i].name,
                              background ? ", on the worker" : "")
                    << static_cast<int>(i) << background;
        }
    }
    void entriesThatAreNoFileAreRefused() {
        QFETCH(int, index);
        QFETCH(bool, background);
        const auto& entry = hostile::kHostileEntries[index];
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("x.zyp")).toStdString();
        entry.make(path);
        OpeningWindow program(background);
        program.window->openPath(QString::fromStdString(path));
        QTRY_COMPARE(program.messages.size(), 1u);
        QCOMPARE(program.messages.front(),
                 "Kon het bestand niet lezen: " + path + " (" + entry.reason + ").");

        const auto good = dir.filePath(QStringLiteral("goed.zyp")).toStdString();
        {
            std::ofstream(good, std::ios::binary)
                << hostile::sealed(hostile::networkOf({hostile::pcRecord(1)}));
        }
        program.window->openPath(QString::fromStdString(good));
        QTRY_COMPARE(program.ws().live().devices.size(), 1u);
        QCOMPARE(program.messages.size(), 1u);
    }
};

QTEST_MAIN(HostileOpenTest)
#include "hostile_open_test.moc"
