#include "cli/local_files.h"

#include "cli/each_at_once.h"
#include "cli/network_file.h"
#include "model/system_error_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zyp::cli {

namespace {

namespace fs = std::filesystem;

std::string reasonOf(int error) {
    return model::systemErrorText(error, std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closing reports a late write error (a full disk on a network share, say).
    int release() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const auto written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

FileKind localFileKind(const std::string& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        const int error = errno;
        if (error == ELOOP)
            return FileKind::LinkLoop;
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            return FileKind::DanglingLink;
        // Anything else (no permission, say) is left to the read, which names the problem.
        return error == ENOENT ? FileKind::Missing : FileKind::Regular;
    }
    if (S_ISREG(target.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(target.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(target.st_mode))
        return FileKind::Fifo;
    if (S_ISSOCK(target.st_mode))
        return FileKind::Socket;
    return FileKind::Device;
}

std::optional<std::vector<std::string>> localFolderEntries(const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(path, error))
        return std::nullopt;
    std::vector<std::string> names;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (!it->is_directory(kind))
            names.push_back(it->path().filename().string());
    }
    return names;
}

namespace {

// A new content written beside the file it is to replace; `error` is 0 when it is all there.
struct Beside {
    std::string temporary;
    int error = 0;
};

// The new file keeps the permissions of the one it replaces; a new one gets the usual ones. With
// `flush` it is on the disk when this returns.
Beside writeBeside(const std::string& path, const std::string& content, bool flush) {
    const fs::path target(path);
    const auto folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Beside beside{(folder / ("." + target.filename().string() + ".XXXXXX")).string()};
    Descriptor fd(::mkstemp(beside.temporary.data()));
    if (fd.get() < 0) {
        beside.error = errno;
        beside.temporary.clear();
        return beside;
    }
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), content) ||
        (flush && ::fsync(fd.get()) != 0))
        beside.error = errno;
    if (fd.release() != 0 && beside.error == 0)
        beside.error = errno;
    return beside;
}

// Renames the new content over the file, or removes it when it is not whole; the reason when the
// file was not replaced.
std::optional<std::string> putInPlace(const Beside& beside, const std::string& path) {
    int error = beside.error;
    if (error == 0 && ::rename(beside.temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    if (!beside.temporary.empty())
        ::unlink(beside.temporary.c_str());
    return reasonOf(error);
}

} // namespace

std::optional<std::string> replaceLocalFile(const std::string& path, const std::string& content) {
    return putInPlace(writeBeside(path, content, true), path);
}

std::vector<std::optional<std::string>>
replaceLocalFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    // All are written before any is flushed: the first flush then commits what the file system
    // keeps about all of them at once, and each flush after it waits only for its own data, so a
    // thousand pages of feedback do not wait for a thousand commits.
    std::vector<Beside> written;
    for (const auto& [path, content] : files)
        written.push_back(writeBeside(path, content, false));
    for (auto& beside : written) {
        if (beside.error != 0)
            continue;
        const Descriptor fd(::open(beside.temporary.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0)
            beside.error = errno;
    }
    std::vector<std::optional<std::string>> reasons;
    for (std::size_t i = 0; i < files.size(); ++i)
        reasons.push_back(putInPlace(written[i], files[i].first));
    return reasons;
}

std::optional<std::string> makeLocalFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && fs::is_directory(path, error))
        return std::nullopt;
    return error ? reasonOf(error.value()) : reasonOf(ENOTDIR);
}

CheckEnvironment localEnvironment() {
    CheckEnvironment environment;
    environment.readFile = [](const std::string& path) {
        return readFileUpTo(path, kMaxProjectBytes);
    };
    environment.fileSize = [](const std::string& path) -> std::optional<std::uintmax_t> {
        std::error_code error;
        const auto size = fs::file_size(path, error);
        return error ? std::nullopt : std::optional(size);
    };
    environment.folderEntries = localFolderEntries;
    environment.fileKind = localFileKind;
    environment.writeFile = replaceLocalFile;
    environment.writeFiles = replaceLocalFiles;
    environment.makeFolder = makeLocalFolder;
    environment.workers = usefulWorkers();
    return environment;
}

CheckEnvironment localEnvironment(files::ProjectKeyProvider& keys) {
    auto environment = localEnvironment();
    environment.projectKey = [&keys]() -> const files::ProjectKey* {
        const auto& preparation = keys.get();
        if (const auto notice = files::keyNotice(preparation))
            std::fprintf(stderr, "%s\n", notice->c_str());
        return preparation.key ? &*preparation.key : nullptr;
    };
    return environment;
}

} // namespace zyp::cli
