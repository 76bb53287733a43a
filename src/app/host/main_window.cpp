#include "host/main_window.h"

#include "app_info.h"

#include <QWidget>

namespace zyp::app {

namespace {
constexpr int kInitialWidth = 800;
constexpr int kInitialHeight = 600;
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(programTitle()));
    resize(kInitialWidth, kInitialHeight);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("editorArea"));
    setCentralWidget(central);
}

} // namespace zyp::app
