#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace zyp::app {

// The recovery folder: where a copy of unsaved work lives while the program runs. Each running
// program has a copy of its own, named by its process and start, and holds a lock beside it while
// it lives; a copy whose lock nobody holds belongs to a program that stopped without cleaning up.
class RecoveryFiles {
public:
    // Creates the folder when needed and takes this program's lock.
    explicit RecoveryFiles(QString folder);
    // Lets go of every lock; the copies stay.
    ~RecoveryFiles();
    RecoveryFiles(const RecoveryFiles&) = delete;
    RecoveryFiles& operator=(const RecoveryFiles&) = delete;

    const QString& folder() const { return m_folder; }
    // Where this program writes its copy.
    const QString& ownCopy() const { return m_ownCopy; }

    // The copies of programs that no longer run, newest first. Each is claimed (its lock taken),
    // so that another program starting at the same moment does not offer it too.
    QStringList claimOrphans();
    // Gives a claimed copy back, for a later start.
    void release(const QString& copy);
    // Deletes a claimed copy and its lock.
    void discard(const QString& copy);
    // Renames a claimed copy that cannot be read to "<name>.beschadigd" (a free name) and gives it
    // up; the new path, or empty when the rename failed.
    QString setAside(const QString& copy);

    // "<folder>/recovery-<pid>-<start>-<n>.zyp": unique per program and per window in it.
    static QString copyName(qint64 pid, qint64 startMs, int serial);

private:
    QString m_folder;
    QString m_ownCopy;
    std::unique_ptr<QLockFile> m_ownLock;
    std::map<QString, std::unique_ptr<QLockFile>> m_claimed;
};

// The folder recovery copies live in: ZYP_RECOVERY_DIR when set, else "recovery" in the user's
// application data folder.
QString defaultRecoveryFolder();

} // namespace zyp::app
