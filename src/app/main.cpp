#include "files/project_key.h"
#include "host/app_fonts.h"
#include "host/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZYP-tool"));
    QApplication::setOrganizationName(QStringLiteral("lanlab"));
    zyp::app::setUpAppFonts();

    zyp::app::MainWindow window;
    window.show();

    // Prepared once the window is up, so a classroom machine has its key file from the first
    // start; the notice names the file, never the key.
    zyp::files::ProjectKeyProvider projectKey(zyp::files::defaultKeySources());
    QTimer::singleShot(0, &window, [&projectKey] {
        if (const auto notice = zyp::files::keyNotice(projectKey.get()))
            qInfo("%s", notice->c_str());
    });
    return QApplication::exec();
}
