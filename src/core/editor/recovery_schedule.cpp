#include "editor/recovery_schedule.h"

#include "editor/workspace.h"

namespace zyp::editor {

namespace {
// What a recovery copy holds: the networks and the tab names.
constexpr ChangeSet kContent = Change::Network | Change::Geometry | Change::Tabs;
} // namespace

RecoverySchedule::RecoverySchedule(const Workspace& workspace, Scheduler& scheduler,
                                   Actions actions)
    : m_workspace(workspace), m_scheduler(scheduler), m_actions(std::move(actions)) {}

RecoverySchedule::~RecoverySchedule() {
    cancelTimers();
}

void RecoverySchedule::cancelTimers() {
    for (auto* timer : {&m_settleTimer, &m_maxWaitTimer}) {
        if (*timer)
            m_scheduler.cancel(**timer);
        timer->reset();
    }
}

void RecoverySchedule::workspaceChanged(ChangeSet changes) {
    if (m_ended)
        return;
    const bool dragging = m_workspace.dragRunning();
    // The dirty marks are not kept up to date while a drag runs; its end tells again.
    if (!dragging && !m_workspace.anyDirty()) {
        cancelTimers();
        m_waitingForDrag = false;
        if (m_copyWritten && m_actions.remove)
            m_actions.remove();
        m_copyWritten = false;
        return;
    }
    const bool dragEnded = m_waitingForDrag && !dragging;
    if (!changes.hasAny(kContent) && !dragEnded)
        return;
    m_waitingForDrag = false;
    if (m_settleTimer)
        m_scheduler.cancel(*m_settleTimer);
    m_settleTimer = m_scheduler.after(kRecoverySettleMs, [this] {
        m_settleTimer.reset();
        due();
    });
    if (!m_maxWaitTimer)
        m_maxWaitTimer = m_scheduler.after(kRecoveryMaxWaitMs, [this] {
            m_maxWaitTimer.reset();
            due();
        });
}

void RecoverySchedule::due() {
    cancelTimers();
    // A half-finished drag is no state worth keeping; the copy follows once it ends.
    if (m_workspace.dragRunning()) {
        m_waitingForDrag = true;
        return;
    }
    if (!m_workspace.anyDirty())
        return;
    if (m_actions.write)
        m_actions.write();
    m_copyWritten = true;
}

void RecoverySchedule::copyInPlace() {
    if (!m_ended)
        m_copyWritten = true;
}

void RecoverySchedule::endCleanly() {
    if (m_ended)
        return;
    m_ended = true;
    cancelTimers();
    m_waitingForDrag = false;
    // Also when the schedule believes no copy exists: a write may still be under way.
    if (m_actions.remove)
        m_actions.remove();
    m_copyWritten = false;
}

} // namespace zyp::editor
