#include "files/project_key.h"
#include "host/app_fonts.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace {

// `zyp-tool --screenshot OUT.png [FILE]`: the window at its start size as a picture, for the
// documentation and visual checks; needs no display.
bool screenshotRequested(int argc, char* argv[]) {
    return argc >= 3 && std::strcmp(argv[1], "--screenshot") == 0;
}

int writeScreenshot(zyp::app::MainWindow& window, const QStringList& arguments) {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    if (arguments.size() > 2)
        window.openPath(arguments.at(2));
    QApplication::processEvents();
    const bool saved = window.grab().save(arguments.at(1), "PNG");
    if (!saved)
        qCritical("Kon %s niet schrijven.", qPrintable(arguments.at(1)));
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool screenshot = screenshotRequested(argc, argv);
    if (screenshot && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZYP-tool"));
    QApplication::setOrganizationName(QStringLiteral("lanlab"));
    zyp::app::setUpAppFonts();

    const QStringList arguments = QApplication::arguments().mid(1);
    zyp::app::MainWindow window;
    if (screenshot)
        return writeScreenshot(window, arguments);
    window.show();

    QTimer::singleShot(0, &window, [&window, arguments] {
        // Prepared once the window is up, so a classroom machine has its key file from the first
        // start; the notice names the file, never the key.
        if (const auto notice = zyp::files::keyNotice(window.controller().projectKey())) {
            qInfo("%s", notice->c_str());
            emit window.controller().toastPosted(QString::fromStdString(*notice));
        }
        // A project given on the command line, as a file manager passes it.
        if (!arguments.isEmpty() && !arguments.front().startsWith(QLatin1Char('-')))
            window.openPath(arguments.front());
    });
    return QApplication::exec();
}
