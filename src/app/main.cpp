#include "host/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZYP-tool"));
    QApplication::setOrganizationName(QStringLiteral("lanlab"));

    zyp::app::MainWindow window;
    window.show();
    return QApplication::exec();
}
