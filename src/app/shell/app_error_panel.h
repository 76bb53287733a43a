#pragma once

#include <QWidget>

class QLabel;

namespace zyp::app {

// What the application guard shows over the whole window after a failure: the message, " Opnieuw
// proberen" (back to the program) and "App herladen" (a fresh window; unsaved work is lost).
class AppErrorPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppErrorPanel(QWidget* window);
    void showFailure(const QString& message);

signals:
    void reloadRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_message = nullptr;
};

} // namespace zyp::app
