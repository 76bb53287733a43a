#pragma once

#include "files/document_text.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace zyp::editor {
class HostServices;
}

namespace zyp::app {

class RecoveryFiles;
class RecoveryKeeper;
class RecoveryPrompt;
class WorkspaceController;

// At start-up, the copies of programs that stopped with unsaved work are offered one at a time,
// newest first: restore (which ends the offer), delete, or keep for a later start. A copy that
// cannot be read is reported and set aside, never deleted.
class RecoveryOffer : public QObject {
public:
    RecoveryOffer(QWidget& window, WorkspaceController& controller, RecoveryKeeper& keeper,
                  editor::HostServices& host);
    ~RecoveryOffer() override;

    void start();
    // The prompt, once a copy was offered.
    RecoveryPrompt* prompt() const;

private:
    void offerNext();
    void restore();
    void remove();
    void later();

    QWidget& m_window;
    WorkspaceController& m_controller;
    RecoveryKeeper& m_keeper;
    RecoveryFiles& m_files;
    editor::HostServices& m_host;
    QPointer<RecoveryPrompt> m_prompt;
    QStringList m_waiting;
    QString m_current;
    std::vector<files::NamedNetwork> m_tabs;
    model::Json m_members = model::Json::object(); // an assignment the copy carries
};

} // namespace zyp::app
