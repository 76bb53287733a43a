#include "host/recovery_writer.h"

#include "editor/recovery_copy.h"

#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace zyp::app {

RecoveryWriter::RecoveryWriter(QString path, std::size_t inlineDevices)
    : m_path(std::move(path)), m_inlineDevices(inlineDevices) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.reset();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RecoveryWriter::write(std::vector<files::NamedNetwork> tabs,
                           std::optional<files::ProjectKey> key, model::Json members) {
    std::size_t devices = 0;
    for (const auto& tab : tabs)
        devices += tab.network.devices.size();
    const bool onTheSpot = devices <= m_inlineDevices;
    Job job{0, std::move(tabs), std::move(key), std::move(members)};
    {
        std::lock_guard lock(m_mutex);
        job.number = ++m_issued;
        if (!onTheSpot) {
            m_waiting = std::move(job);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
    }
    if (onTheSpot)
        perform(job);
    else
        m_wake.notify_one();
}

void RecoveryWriter::perform(const Job& job) {
    const auto sealed =
        editor::sealRecoveryCopy(job.tabs, job.key ? &*job.key : nullptr, job.members);
    if (!sealed.container) {
        qWarning("Herstelkopie niet versleuteld: %s", sealed.error.c_str());
        return;
    }
    // Under the lock, so that a removal either comes after the file landed or stops it.
    std::lock_guard lock(m_mutex);
    if (job.number <= m_dropped || job.number <= m_written)
        return;
    QSaveFile file(m_path);
    const auto& bytes = *sealed.container;
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        qWarning("Herstelkopie niet geschreven naar %s: %s", qPrintable(m_path),
                 qPrintable(file.errorString()));
        return;
    }
    m_written = job.number;
}

void RecoveryWriter::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || m_waiting; });
        if (m_stopping)
            return;
        auto job = std::move(*m_waiting);
        m_waiting.reset();
        // Set before the lock is let go, so that idle never sees a moment with neither a waiting
        // nor a working job.
        m_working = true;
        lock.unlock();
        perform(job);
        lock.lock();
        m_working = false;
    }
}

void RecoveryWriter::remove() {
    std::lock_guard lock(m_mutex);
    m_dropped = m_issued;
    m_waiting.reset();
    QFile::remove(m_path);
}

bool RecoveryWriter::adopt(const QString& copy) {
    std::lock_guard lock(m_mutex);
    m_dropped = m_issued;
    m_waiting.reset();
    // rename(2) replaces the target in one step, so a copy exists at every moment.
    std::error_code error;
    std::filesystem::rename(copy.toStdString(), m_path.toStdString(), error);
    return !error;
}

bool RecoveryWriter::idle() {
    std::lock_guard lock(m_mutex);
    return !m_waiting && !m_working;
}

} // namespace zyp::app
