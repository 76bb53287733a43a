#include "editor/manual_scheduler.h"
#include "files/project_key.h"
#include "host/app_fonts.h"
#include "host/guarded_application.h"
#include "host/inspect_request.h"
#include "host/main_window.h"
#include "host/picture_command.h"
#include "host/qt_settings_store.h"
#include "host/qt_translations.h"
#include "host/recovery_files.h"
#include "host/show_request.h"
#include "host/tab_actions.h"
#include "host/usage_text.h"
#include "host/window_place_keeper.h"
#include "host/workspace_controller.h"
#include "inspector/browser_tab.h"
#include "style/app_style.h"

#include <QApplication>
#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// `zyp-tool --screenshot OUT.png [FILE] [--inspect LABEL[:TAB]]... [--float]`: the window at its
// start size as a picture, for the documentation and visual checks; needs no display. Each
// --inspect opens a device's window (the first in slot 1, the second in slot 2), docked unless
// --float is given; `--float-at X,Y` floats them with the first window's top-left corner at that
// point of the main window. `--size WxH` renders the window at that size instead.
// `--ping TARGET`, `--console LINE` and `--prompt LINE` (repeatable, in their order) run in the
// first window first, each prompt line to its end, and `--browse TEXT` requests TEXT in the open
// Webbrowser tab; the picture shows their result once the timers have run.
// `--show help[:SLUG]|settings[:CATEGORY]|about[:TAB]` opens that dialog on top.
bool screenshotRequested(int argc, char* argv[]) {
    return argc >= 3 && std::strcmp(argv[1], "--screenshot") == 0;
}

// "1280x800"; none unless both sides lie between the window's least size and 4000.
std::optional<QSize> screenshotSize(const QString& text) {
    const auto parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    bool wideOk = false;
    bool highOk = false;
    const int width = parts.at(0).toInt(&wideOk);
    const int height = parts.at(1).toInt(&highOk);
    if (!wideOk || !highOk || width < 480 || height < 360 || width > 4000 || height > 4000)
        return std::nullopt;
    return QSize(width, height);
}

// "820,90"; none unless both are whole numbers from 0 to 4000.
std::optional<QPoint> screenshotPoint(const QString& text) {
    const auto parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const int x = parts.at(0).trimmed().toInt(&xOk);
    const int y = parts.at(1).trimmed().toInt(&yOk);
    if (!xOk || !yOk || x < 0 || y < 0 || x > 4000 || y > 4000)
        return std::nullopt;
    return QPoint(x, y);
}

// Long enough for a four-line ping to be done.
constexpr int kTimersSettleMs = 5000;

// A file that cannot be opened ends the run with its message and no picture: nobody is there to
// click a message box away.
int writeScreenshot(const QStringList& arguments) {
    bool failed = false;
    zyp::app::WindowServices services;
    services.messageSink = [&failed](std::string_view text) {
        qCritical("%.*s", static_cast<int>(text.size()), text.data());
        failed = true;
    };
    QString file;
    std::vector<zyp::app::InspectRequest> inspect;
    bool floating = false;
    std::optional<QPoint> floatAt;
    std::optional<QSize> size;
    std::vector<zyp::app::TabAction> actions;
    std::optional<QString> browse;
    std::optional<zyp::app::ShowRequest> show;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--size") && i + 1 < arguments.size()) {
            size = screenshotSize(arguments.at(++i));
            if (!size) {
                qCritical("Ongeldige grootte: %s (gebruik bijvoorbeeld 1280x800).",
                          qPrintable(arguments.at(i)));
                return 2;
            }
        } else if (argument == QLatin1String("--inspect") && i + 1 < arguments.size()) {
            inspect.push_back(zyp::app::parseInspectRequest(arguments.at(++i)));
        } else if ((argument == QLatin1String("--ping") || argument == QLatin1String("--console") ||
                    argument == QLatin1String("--prompt")) &&
                   i + 1 < arguments.size()) {
            using Kind = zyp::app::TabAction::Kind;
            const auto kind = argument == QLatin1String("--ping")      ? Kind::Ping
                              : argument == QLatin1String("--console") ? Kind::ConsoleLine
                                                                       : Kind::PromptLine;
            actions.push_back({kind, arguments.at(++i)});
        } else if (argument == QLatin1String("--browse") && i + 1 < arguments.size()) {
            browse = arguments.at(++i);
        } else if (argument == QLatin1String("--show") && i + 1 < arguments.size()) {
            show = zyp::app::parseShowRequest(arguments.at(++i));
            if (!show) {
                qCritical("Onbekend venster: %s (gebruik help, settings of about).",
                          qPrintable(arguments.at(i)));
                return 2;
            }
        } else if (argument == QLatin1String("--float-at") && i + 1 < arguments.size()) {
            floatAt = screenshotPoint(arguments.at(++i));
            if (!floatAt) {
                qCritical("Ongeldige plaats: %s (gebruik bijvoorbeeld 820,90).",
                          qPrintable(arguments.at(i)));
                return 2;
            }
            floating = true;
        } else if (argument == QLatin1String("--float")) {
            floating = true;
        } else if (file.isEmpty() && !argument.startsWith(QLatin1Char('-'))) {
            file = argument;
        } else {
            qCritical("Onbekend argument: %s", qPrintable(argument));
            return 2;
        }
    }
    // The clock moves only when told, so the picture shows the pings' lines all played out.
    zyp::editor::ManualScheduler clock;
    if (!actions.empty() || browse)
        services.scheduler = &clock;
    zyp::app::MainWindow window(services);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    if (size)
        window.resize(*size);
    window.show();
    if (!file.isEmpty())
        window.openPath(file);
    if (failed)
        return 2;
    QApplication::processEvents();
    if (const auto error = zyp::app::openInspectors(window, inspect, floating)) {
        qCritical("%s", qPrintable(*error));
        return 2;
    }
    if (floatAt && !inspect.empty()) {
        window.controller().workspace().floatSlot(zyp::editor::SlotKey::Slot1, floatAt->x(),
                                                  floatAt->y());
        QApplication::processEvents();
    }
    if (const auto error =
            zyp::app::runTabActions(window, actions, [&clock](int ms) { clock.advance(ms); })) {
        qCritical("%s", qPrintable(*error));
        return 2;
    }
    if (browse) {
        auto* browser = window.findChild<zyp::app::BrowserTab*>();
        if (!browser) {
            qCritical("Geen Webbrowser-tabblad geopend (gebruik --inspect LABEL:browser).");
            return 2;
        }
        browser->navigate(*browse);
    }
    clock.advance(kTimersSettleMs);
    // A page that arrived resizes a floating window, which lays its body out again: let both
    // settle before the picture is taken.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    if (show) {
        if (const auto error = zyp::app::openShowRequest(window, *show)) {
            qCritical("%s", qPrintable(*error));
            return 2;
        }
        QApplication::processEvents();
    }
    const bool saved = window.grab().save(arguments.at(1), "PNG");
    if (!saved)
        qCritical("Kon %s niet schrijven.", qPrintable(arguments.at(1)));
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (zyp::app::usageRequested(argc, argv)) {
        const auto usage = zyp::app::usageText();
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    const bool screenshot = screenshotRequested(argc, argv);
    const bool picture = zyp::app::pictureExportRequested(argc, argv);
    if (!screenshot && !picture && zyp::app::displayMissing()) {
        const auto text = zyp::app::noDisplayText();
        std::fwrite(text.data(), 1, text.size(), stderr);
        return 1;
    }
    if ((screenshot || picture) && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    zyp::app::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZYP-tool"));
    QApplication::setOrganizationName(QStringLiteral("lanlab"));
    // Ties the windows to the menu entry zyp-tool.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zyp-tool"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/zyp-tool.svg")));
    zyp::app::setUpAppFonts();
    zyp::app::applyAppStyle();
    if (picture)
        return zyp::app::runPictureExport(QApplication::arguments().mid(2));
    if (!zyp::app::installQtDutch(app))
        qInfo("De Nederlandse teksten van Qt zijn niet gevonden (pakket qt6-translations-l10n); de "
              "bestandsvensters blijven Engels.");

    const QStringList arguments = QApplication::arguments().mid(1);
    if (screenshot)
        return writeScreenshot(arguments);
    // Only the program a student works in keeps recovery copies and its window's place; pictures
    // never do.
    zyp::app::QtSettingsStore placeStore;
    const auto makeWindow = [&placeStore] {
        zyp::app::WindowServices services;
        services.recoveryFolder = zyp::app::defaultRecoveryFolder();
        services.workInBackground = true;
        auto window = std::make_unique<zyp::app::MainWindow>(services);
        new zyp::app::WindowPlaceKeeper(*window, placeStore, zyp::app::MainWindow::kStartWidth,
                                        zyp::app::MainWindow::kStartHeight);
        return window;
    };
    auto first = makeWindow();

    // "App herladen" replaces the window by a fresh one; what was not saved is gone.
    std::unique_ptr<zyp::app::MainWindow> current;
    std::function<void(std::unique_ptr<zyp::app::MainWindow>)> install;
    install = [&current, &install, &makeWindow](std::unique_ptr<zyp::app::MainWindow> next) {
        QObject::connect(next.get(), &zyp::app::MainWindow::reloadRequested, next.get(),
                         [&install, &makeWindow] {
                             QTimer::singleShot(0,
                                                [&install, &makeWindow] { install(makeWindow()); });
                         });
        next->findChild<zyp::app::WindowPlaceKeeper*>()->show();
        if (current) {
            current->closeWithoutAsking();
            current.release()->deleteLater();
        }
        current = std::move(next);
    };
    install(std::move(first));
    app.setFailureHandler([&current](const QString& message) {
        if (current)
            current->showFailure(message);
    });
    auto& window = *current;

    QTimer::singleShot(0, &window, [&window, arguments] {
        // Prepared once the window is up, so a classroom machine has its key file from the first
        // start; the notice names the file, never the key.
        if (const auto notice = zyp::files::keyNotice(window.controller().projectKey())) {
            qInfo("%s", notice->c_str());
            window.controller().postToast(*notice);
        }
        // A project given on the command line, as a file manager passes it.
        if (!arguments.isEmpty() && !arguments.front().startsWith(QLatin1Char('-')))
            window.openPath(arguments.front());
        // Last, so the question lies on top of whatever was opened.
        window.offerRecovery();
    });
    return QApplication::exec();
}
