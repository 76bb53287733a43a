#pragma once

#include "editor/scheduler.h"

#include <QObject>
#include <unordered_map>

class QTimer;

namespace zyp::app {

// The editor's timers as single-shot QTimers on the user-interface thread.
class QtScheduler : public QObject, public editor::Scheduler {
public:
    explicit QtScheduler(QObject* parent = nullptr);
    editor::TimerId after(int ms, std::function<void()> callback) override;
    void cancel(editor::TimerId id) override;

private:
    editor::TimerId m_next = 1;
    std::unordered_map<editor::TimerId, QTimer*> m_timers;
};

} // namespace zyp::app
