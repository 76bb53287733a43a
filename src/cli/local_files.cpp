#include "cli/local_files.h"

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

std::optional<std::string> replaceLocalFile(const std::string& path, const std::string& content) {
    const fs::path target(path);
    const auto folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    auto temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        return reasonOf(errno);
    // The new file keeps the permissions of the one it replaces; a new one gets the usual ones.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    int error = 0;
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), content) || ::fsync(fd.get()) != 0)
        error = errno;
    if (fd.release() != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    ::unlink(temporary.c_str());
    return reasonOf(error);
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
    environment.makeFolder = makeLocalFolder;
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
