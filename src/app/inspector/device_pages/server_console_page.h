#pragma once

#include "editor/scheduler.h"
#include "model/network.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace zyp::app {

// The out-of-band management console a server serves on mgmt0, also while it is switched off. Its
// restart is only shown on the page: the server itself keeps running.
class ServerConsolePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRestartMs = 2500;

    ServerConsolePage(const model::Device& device, editor::Scheduler& scheduler,
                      QWidget* parent = nullptr);
    bool restarting() const { return m_restarting; }

private:
    void restart();
    void showState();

    editor::TimerGroup m_timers;
    bool m_restarting = false;
    QLabel* m_health;
    QLabel* m_cpu;
    QLabel* m_memory;
    QLabel* m_power;
    QPushButton* m_restart;
};

} // namespace zyp::app
