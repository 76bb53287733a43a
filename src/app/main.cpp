#include "files/project_key.h"
#include "host/app_fonts.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZYP-tool"));
    QApplication::setOrganizationName(QStringLiteral("lanlab"));
    zyp::app::setUpAppFonts();

    const QStringList arguments = QApplication::arguments().mid(1);
    zyp::app::MainWindow window;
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
