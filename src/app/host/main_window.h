#pragma once

#include <QMainWindow>

namespace zyp::app {

// The one window of the program. For now it holds an empty central area that the editor fills.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace zyp::app
