#pragma once

#include "editor/change_set.h"
#include "editor/recovery_schedule.h"
#include "files/secure_container.h"
#include "host/recovery_files.h"
#include "host/recovery_writer.h"

#include <functional>
#include <optional>

namespace zyp::editor {
class Scheduler;
class Workspace;
} // namespace zyp::editor

namespace zyp::app {

// Keeps a copy of the unsaved work of this program in the recovery folder while it runs, so that
// a crash or a power cut costs a few seconds of work, not a lesson's.
class RecoveryKeeper {
public:
    using KeySource = std::function<std::optional<files::ProjectKey>()>;
    RecoveryKeeper(const QString& folder, const editor::Workspace& workspace,
                   editor::Scheduler& scheduler, KeySource key);

    void workspaceChanged(editor::ChangeSet changes) { m_schedule.workspaceChanged(changes); }
    // The program ends with nothing unsaved left behind: the copy goes.
    void endCleanly() { m_schedule.endCleanly(); }

    // Takes over a claimed copy whose tabs were just restored as this program's own copy, so the
    // restored work is held on disk at every moment; the copy is discarded either way.
    void takeOver(const QString& copy);

    RecoveryFiles& files() { return m_files; }
    RecoveryWriter& writer() { return m_writer; }

private:
    const editor::Workspace& m_workspace;
    KeySource m_key;
    RecoveryFiles m_files;
    RecoveryWriter m_writer;
    editor::RecoverySchedule m_schedule; // last: its timers reach the writer
};

} // namespace zyp::app
