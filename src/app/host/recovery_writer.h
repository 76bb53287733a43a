#pragma once

#include "files/document_text.h"
#include "files/secure_container.h"
#include "model/json_text.h"

#include <QString>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zyp::app {

// Writes this program's recovery copy: sealed like a project file and put in place with a safe
// write, so a copy is either the old one or the new one, never half of each. A small workspace is
// written on the spot (a few milliseconds); a larger one on a thread of its own, started when
// first needed, so that the window never waits for it. Only the newest content waits to be
// written, and an older one never replaces a newer one.
class RecoveryWriter {
public:
    // Workspaces with more devices than this are sealed on the worker.
    static constexpr std::size_t kInlineDevices = 200;

    explicit RecoveryWriter(QString path, std::size_t inlineDevices = kInlineDevices);
    // A seal in progress is finished, but what has not been written then never is.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // `members`: the project's own members (an assignment), kept with the tabs.
    void write(std::vector<files::NamedNetwork> tabs, std::optional<files::ProjectKey> key,
               model::Json members = model::Json::object());
    // Deletes the copy; a write still under way is dropped.
    void remove();
    // Moves `copy` (sealed under the same key) into this writer's place in one rename, replacing
    // anything written so far; a write still under way is dropped. False when the rename failed.
    bool adopt(const QString& copy);
    // Nothing waits or runs on the worker.
    bool idle();

private:
    struct Job {
        std::uint64_t number = 0;
        std::vector<files::NamedNetwork> tabs;
        std::optional<files::ProjectKey> key;
        model::Json members;
    };
    void perform(const Job& job);
    void run();

    QString m_path;
    std::size_t m_inlineDevices;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_waiting;
    bool m_working = false;
    bool m_stopping = false;
    std::uint64_t m_issued = 0;  // numbers handed to writes so far
    std::uint64_t m_dropped = 0; // writes numbered up to this were removed before they landed
    std::uint64_t m_written = 0; // the newest write that landed
    std::thread m_thread;
};

} // namespace zyp::app
