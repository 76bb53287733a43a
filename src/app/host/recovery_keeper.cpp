#include "host/recovery_keeper.h"

#include "editor/recovery_copy.h"
#include "editor/workspace.h"

namespace zyp::app {

RecoveryKeeper::RecoveryKeeper(const QString& folder, const editor::Workspace& workspace,
                               editor::Scheduler& scheduler, KeySource key)
    : m_workspace(workspace), m_key(std::move(key)), m_files(folder), m_writer(m_files.ownCopy()),
      m_schedule(workspace, scheduler,
                 {[this] {
                      m_writer.write(editor::workspaceTabs(m_workspace), m_key(),
                                     m_workspace.documentMembers());
                  },
                  [this] { m_writer.remove(); }}) {}

void RecoveryKeeper::takeOver(const QString& copy) {
    if (m_writer.adopt(copy)) {
        m_schedule.copyInPlace();
        m_files.release(copy);
        return;
    }
    // The rename failed: write the restored work now, before the old copy goes.
    m_writer.write(editor::workspaceTabs(m_workspace), m_key());
    m_schedule.copyInPlace();
    m_files.discard(copy);
}

} // namespace zyp::app
