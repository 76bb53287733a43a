#include "host/recovery_files.h"

#include "editor/recovery_copy.h"
#include "host/qt_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>

namespace zyp::app {

namespace {

const QString kPrefix = QStringLiteral("recovery-");
const QString kExtension = QStringLiteral(".zyp");

QString lockOf(const QString& copy) {
    return copy + QStringLiteral(".lock");
}

// A lock that counts as stale only when its program is gone, never by its age: a lesson lasts
// longer than any default.
std::unique_ptr<QLockFile> takeLock(const QString& copy) {
    auto lock = std::make_unique<QLockFile>(lockOf(copy));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

QString RecoveryFiles::copyName(qint64 pid, qint64 startMs, int serial) {
    return kPrefix + QStringLiteral("%1-%2-%3").arg(pid).arg(startMs).arg(serial) + kExtension;
}

RecoveryFiles::RecoveryFiles(QString folder) : m_folder(std::move(folder)) {
    QDir().mkpath(m_folder);
    // Two windows of one program (a reload, or the tests) each keep their own copy.
    static std::atomic<int> serial = 0;
    m_ownCopy = QDir(m_folder).filePath(copyName(QCoreApplication::applicationPid(),
                                                 QDateTime::currentMSecsSinceEpoch(), ++serial));
    m_ownLock = takeLock(m_ownCopy);
    if (!m_ownLock)
        qWarning("Geen slot op de herstelmap %s: er worden geen herstelkopieën bewaard.",
                 qPrintable(m_folder));
}

RecoveryFiles::~RecoveryFiles() = default;

QStringList RecoveryFiles::claimOrphans() {
    QDir dir(m_folder);
    auto copies =
        dir.entryInfoList({kPrefix + QStringLiteral("*") + kExtension}, QDir::Files, QDir::Time);
    QStringList claimed;
    for (const auto& info : copies) {
        const auto path = info.absoluteFilePath();
        if (path == QFileInfo(m_ownCopy).absoluteFilePath() || m_claimed.count(path))
            continue;
        if (auto lock = takeLock(path)) {
            m_claimed[path] = std::move(lock);
            claimed.push_back(path);
        }
    }
    // A program that stopped before it wrote anything leaves only its lock behind.
    for (const auto& info : dir.entryInfoList(
             {kPrefix + QStringLiteral("*") + kExtension + QStringLiteral(".lock")}, QDir::Files)) {
        const auto copy = info.absoluteFilePath().chopped(5);
        if (!QFileInfo::exists(copy) && copy != QFileInfo(m_ownCopy).absoluteFilePath())
            takeLock(copy); // removed again as it goes out of scope
    }
    return claimed;
}

void RecoveryFiles::release(const QString& copy) {
    m_claimed.erase(copy);
}

void RecoveryFiles::discard(const QString& copy) {
    QFile::remove(copy);
    release(copy);
}

QString RecoveryFiles::setAside(const QString& copy) {
    QString aside = copy + qtText(editor::kDamagedSuffix);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = copy + qtText(editor::kDamagedSuffix) + QString::number(n);
    const bool moved = QFile::rename(copy, aside);
    release(copy);
    return moved ? aside : QString();
}

QString defaultRecoveryFolder() {
    const auto configured = qEnvironmentVariable("ZYP_RECOVERY_DIR");
    if (!configured.isEmpty())
        return configured;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

} // namespace zyp::app
