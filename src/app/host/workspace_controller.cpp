#include "host/workspace_controller.h"

#include "editor/recent_files.h"
#include "host/qt_text.h"
#include "host/recovery_keeper.h"

#include <QCollator>
#include <QFileInfo>

namespace zyp::app {

WorkspaceController::WorkspaceController(model::SettingsStore& store, editor::Scheduler& scheduler,
                                         editor::HostServices& host, files::KeySources keySources,
                                         QObject* parent)
    : QObject(parent), m_store(store), m_host(host), m_scheduler(scheduler), m_settings(store),
      m_key(std::move(keySources)),
      m_workspace(std::make_unique<editor::Workspace>(m_settings.settings(), scheduler)) {
    // Names sort as the user's language sorts them (PC-2 before PC-10).
    auto collator = std::make_shared<QCollator>();
    collator->setNumericMode(true);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    m_workspace->setNameOrder([collator](const std::string& a, const std::string& b) {
        const int order = collator->compare(QString::fromStdString(a), QString::fromStdString(b));
        return order != 0 ? order < 0 : a < b;
    });
    m_files = std::make_unique<editor::ProjectFiles>(
        *m_workspace, host,
        [this]() -> const files::ProjectKey* {
            const auto& prepared = projectKey();
            return prepared.key ? &*prepared.key : nullptr;
        },
        [this](std::string_view message) { postToast(message); });
    m_files->onProjectFileUsed([this](const std::string& path) {
        m_store.write(editor::kRecentFilesKey,
                      editor::recentFilesText(editor::withRecentFile(recentFiles(), path)));
        // The tabs' tooltips name their file.
        emit changed(editor::Change::Tabs);
    });
    m_workspace->setChangeCallback([this](editor::ChangeSet changes) {
        // A drag draws its last routes meanwhile; anything else waits with the busy pointer.
        const bool waiting = m_workspace->routesPending() && !m_workspace->dragRunning();
        if (waiting != std::exchange(m_waitingForRoutes, waiting))
            waiting ? m_routesBusy.begin() : m_routesBusy.end();
        emit changed(changes);
        if (m_recovery)
            m_recovery->workspaceChanged(changes);
    });
    // A drag's routes are searched on a worker thread; the answer is handed to the window's
    // thread, where the workspace lives, and dropped if the controller is gone by then.
    m_routeWorker = std::make_unique<editor::RouteWorker>(
        [this](std::uint64_t generation, editor::RoutingResult result) {
            auto routes = std::make_shared<editor::RoutingResult>(std::move(result));
            QMetaObject::invokeMethod(
                this,
                [this, generation, routes] {
                    m_workspace->acceptRoutes(generation, std::move(*routes));
                },
                Qt::QueuedConnection);
        });
    m_workspace->setRouteRequester(
        [this](editor::RouteRequest request) { m_routeWorker->submit(std::move(request)); });
    m_settings.setChangeCallback([this](const model::GlobalSettings& settings) {
        m_workspace->setSettings(settings);
        emit settingsChanged();
    });
}

std::vector<std::string> WorkspaceController::recentFiles() const {
    const auto text = m_store.read(editor::kRecentFilesKey);
    return text ? editor::parseRecentFiles(*text) : std::vector<std::string>{};
}

void WorkspaceController::openRecentFile(const std::string& path) {
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        m_store.write(editor::kRecentFilesKey,
                      editor::recentFilesText(editor::withoutRecentFile(recentFiles(), path)));
        m_host.showMessage(editor::missingRecentFileMessage(path));
        return;
    }
    m_files->openProjectPath(path);
}

void WorkspaceController::routeLargeLoadsInBackground() {
    m_workspace->setLoadRoutingLimit(kCablesRoutedAtOnce);
}

WorkspaceController::~WorkspaceController() {
    // Requests stop before the worker they are submitted to is destroyed, and the change callbacks
    // go before the members they use.
    m_workspace->setRouteRequester({});
    m_routeWorker.reset();
    m_workspace->setChangeCallback({});
    m_settings.setChangeCallback({});
    // Before the workspace its timers read.
    m_recovery.reset();
}

void WorkspaceController::keepRecoveryCopies(const QString& folder) {
    // The key is fetched and copied at each write, so the writer's thread works on a copy of its
    // own.
    m_recovery = std::make_unique<RecoveryKeeper>(
        folder, *m_workspace, m_scheduler,
        [this]() -> std::optional<files::ProjectKey> { return projectKey().key; });
}

void WorkspaceController::endCleanly() {
    if (m_recovery)
        m_recovery->endCleanly();
}

// This and resetSettings do not touch the workspace themselves; it gets its settings through the
// callback set in the constructor.
void WorkspaceController::updateSettings(const model::Json& partial) {
    m_settings.updateSettings(partial);
}

void WorkspaceController::resetSettings() {
    m_settings.resetDefaults();
}

const files::KeyPreparation& WorkspaceController::projectKey() {
    return m_key.get();
}

} // namespace zyp::app
