#pragma once

#include "editor/host_services.h"
#include "editor/project_files.h"
#include "editor/route_worker.h"
#include "editor/scheduler.h"
#include "editor/workspace.h"
#include "files/project_key.h"
#include "host/busy_pointer.h"
#include "host/qt_text.h"
#include "model/settings_store.h"

#include <QObject>
#include <memory>

namespace zyp::app {

class RecoveryKeeper;

// The window's one handle on the editor: owns the settings, the workspace and the file flows,
// and turns the workspace's change callback into a Qt signal. Widgets read from it and call its
// operations; none of them keeps a second copy of the network.
class WorkspaceController : public QObject {
    Q_OBJECT
public:
    // The store, scheduler, host and key sources stay owned by the caller.
    WorkspaceController(model::SettingsStore& store, editor::Scheduler& scheduler,
                        editor::HostServices& host, files::KeySources keySources,
                        QObject* parent = nullptr);
    ~WorkspaceController() override;

    editor::Workspace& workspace() { return *m_workspace; }
    const editor::Workspace& workspace() const { return *m_workspace; }
    editor::ProjectFiles& files() { return *m_files; }
    const model::GlobalSettings& settings() const { return m_settings.settings(); }
    // Members replace the current settings, which are stored at once.
    void updateSettings(const model::Json& partial);
    // Every setting back to its default, stored at once.
    void resetSettings();

    // The key, prepared on first use; the notice tells once where a new key file was made.
    const files::KeyPreparation& projectKey();

    // A network loaded with many cables is routed on the worker, with the busy pointer while the
    // window waits for its cables; off until called, so that pictures and tests get routes at once.
    void routeLargeLoadsInBackground();
    static constexpr std::size_t kCablesRoutedAtOnce = 200;

    // Keeps a copy of unsaved work in `folder` from now on; off until called.
    void keepRecoveryCopies(const QString& folder);
    // None unless recovery copies are kept.
    RecoveryKeeper* recovery() { return m_recovery.get(); }
    // The program ends with nothing unsaved left behind (saved, discarded or none).
    void endCleanly();

    // The projects opened or saved last, newest first.
    std::vector<std::string> recentFiles() const;
    // Opens a recent project; one that is no longer there leaves the list with a message.
    void openRecentFile(const std::string& path);

    // A short message in the window's toast stack.
    void postToast(std::string_view message) { emit toastPosted(qtText(message)); }
    // The help dialog, open on the article with this slug.
    void openHelpArticle(const QString& slug) { emit helpArticleRequested(slug); }

signals:
    void changed(zyp::editor::ChangeSet changes);
    void settingsChanged();
    void toastPosted(const QString& message);
    void helpArticleRequested(const QString& slug);

private:
    model::SettingsStore& m_store;
    editor::HostServices& m_host;
    editor::Scheduler& m_scheduler;
    model::GlobalSettingsProvider m_settings;
    files::ProjectKeyProvider m_key;
    std::unique_ptr<editor::Workspace> m_workspace;
    std::unique_ptr<editor::ProjectFiles> m_files;
    std::unique_ptr<editor::RouteWorker> m_routeWorker;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    BusyPointer m_routesBusy;
    bool m_waitingForRoutes = false;
};

} // namespace zyp::app
