#pragma once

#include "editor/change_set.h"
#include "editor/scheduler.h"

#include <functional>
#include <optional>

namespace zyp::editor {

class Workspace;

// A copy of unsaved work waits this long after the last change, so a burst of edits is written
// once...
inline constexpr int kRecoverySettleMs = 2000;
// ...but never longer than this after the first change it does not hold yet, so continuous
// editing still leaves a copy behind.
inline constexpr int kRecoveryMaxWaitMs = 30000;

// Decides when the recovery copy of the workspace is written and when it goes away. It is told
// of every workspace change and asks the workspace whether a tab is dirty and whether a drag runs;
// the writing and removing itself is done by the caller.
class RecoverySchedule {
public:
    struct Actions {
        std::function<void()> write;
        std::function<void()> remove;
    };

    RecoverySchedule(const Workspace& workspace, Scheduler& scheduler, Actions actions);
    ~RecoverySchedule();
    RecoverySchedule(const RecoverySchedule&) = delete;
    RecoverySchedule& operator=(const RecoverySchedule&) = delete;

    void workspaceChanged(ChangeSet changes);
    // The program ends without unsaved work left behind (saved, discarded or none): the copy is
    // removed and nothing is written any more.
    void endCleanly();

    // This program's copy now holds the workspace as it is (a restored copy moved into place):
    // it is removed once nothing is unsaved, like a copy the schedule wrote.
    void copyInPlace();

    // Whether this program's copy exists as far as the schedule knows.
    bool copyWritten() const { return m_copyWritten; }
    // Whether changes wait to be written.
    bool waiting() const { return m_settleTimer.has_value() || m_waitingForDrag; }

private:
    void due();
    void cancelTimers();

    const Workspace& m_workspace;
    Scheduler& m_scheduler;
    Actions m_actions;
    std::optional<TimerId> m_settleTimer;
    std::optional<TimerId> m_maxWaitTimer;
    bool m_waitingForDrag = false;
    bool m_copyWritten = false;
    bool m_ended = false;
};

} // namespace zyp::editor
