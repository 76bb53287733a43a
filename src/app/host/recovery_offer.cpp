#include "host/recovery_offer.h"

#include "editor/host_services.h"
#include "editor/recovery_copy.h"
#include "files/open_project.h"
#include "host/recovery_files.h"
#include "host/recovery_keeper.h"
#include "host/workspace_controller.h"
#include "model/whole_file.h"
#include "shell/recovery_prompt.h"

#include <QDateTime>
#include <QFileInfo>

namespace zyp::app {

namespace {

editor::LocalStamp stampOf(const QDateTime& written) {
    const auto date = written.date();
    const auto time = written.time();
    // The last field is the age in calendar days: a copy written at 23:50 yesterday gives 1, even
    // if it is now 00:10.
    return {date.year(), date.month(),  date.day(),
            time.hour(), time.minute(), static_cast<int>(date.daysTo(QDate::currentDate()))};
}

// Only a regular file of a project's size: anything else in the folder is no copy of ours and is
// set aside like a damaged one.
std::optional<files::OpenedWorkspace> readCopy(const QString& path, const files::ProjectKey* key) {
    const auto read = model::readRegularFile(path.toStdString(), files::kMaxProjectFileBytes);
    if (!read.bytes)
        return std::nullopt;
    return editor::readRecoveredWorkspace(*read.bytes, key);
}

} // namespace

RecoveryOffer::RecoveryOffer(QWidget& window, WorkspaceController& controller,
                             RecoveryKeeper& keeper, editor::HostServices& host)
    : m_window(window), m_controller(controller), m_keeper(keeper), m_files(keeper.files()),
      m_host(host) {}

RecoveryOffer::~RecoveryOffer() {
    // Copies not answered for stay for the next start.
    if (!m_current.isEmpty())
        m_files.release(m_current);
    for (const auto& copy : m_waiting)
        m_files.release(copy);
}

RecoveryPrompt* RecoveryOffer::prompt() const {
    return m_prompt.data();
}

void RecoveryOffer::start() {
    m_waiting = m_files.claimOrphans();
    offerNext();
}

void RecoveryOffer::offerNext() {
    m_current.clear();
    m_tabs.clear();
    m_members = model::Json::object();
    const auto& prepared = m_controller.projectKey();
    const auto* key = prepared.key ? &*prepared.key : nullptr;
    while (!m_waiting.isEmpty()) {
        const auto path = m_waiting.takeFirst();
        auto copy = readCopy(path, key);
        if (!copy) {
            const auto aside = m_files.setAside(path);
            m_host.showMessage(aside.isEmpty() ? editor::stuckCopyMessage(path.toStdString())
                                               : editor::damagedCopyMessage(aside.toStdString()));
            continue;
        }
        m_current = path;
        m_tabs = std::move(copy->tabs);
        m_members = std::move(copy->members);
        if (!m_prompt) {
            m_prompt = new RecoveryPrompt(&m_window);
            connect(m_prompt, &RecoveryPrompt::restoreRequested, this, &RecoveryOffer::restore);
            connect(m_prompt, &RecoveryPrompt::deleteRequested, this, &RecoveryOffer::remove);
            connect(m_prompt, &RecoveryPrompt::laterRequested, this, &RecoveryOffer::later);
        }
        const auto question = editor::recoveryQuestion(editor::summarize(m_tabs),
                                                       stampOf(QFileInfo(path).lastModified()));
        m_prompt->ask(QString::fromStdString(question));
        return;
    }
    if (m_prompt)
        m_prompt->hide();
}

void RecoveryOffer::restore() {
    if (m_current.isEmpty())
        return;
    if (m_prompt)
        m_prompt->hide();
    // The restored tabs are unsaved work of this program now, kept in its own copy. The old copy
    // becomes that copy, so a crash right after the restore still leaves the work on disk.
    editor::restoreRecoveredTabs(m_controller.workspace(), std::move(m_tabs), std::move(m_members));
    m_keeper.takeOver(m_current);
    m_current.clear();
    // One restore replaces all tabs; the other copies wait for a later start.
    for (const auto& copy : m_waiting)
        m_files.release(copy);
    m_waiting.clear();
}

void RecoveryOffer::remove() {
    if (m_current.isEmpty())
        return;
    m_files.discard(m_current);
    offerNext();
}

void RecoveryOffer::later() {
    if (m_current.isEmpty())
        return;
    // The file stays; the copy has already left the waiting list, so offerNext does not come back
    // to it.
    m_files.release(m_current);
    offerNext();
}

} // namespace zyp::app
