#include "model/whole_file.h"

#include "model/system_error_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyp::model {

namespace {

// A settings file is a few kilobytes.
constexpr std::uintmax_t kMaxWholeFileBytes = std::uintmax_t{16} << 20;

FileContent failed(int error) {
    return {std::nullopt, systemErrorText(error, std::strerror(error))};
}

} // namespace

std::string tooLargeReason(std::uintmax_t limit) {
    const auto size = limit >= (std::uintmax_t{1} << 20) ? std::to_string(limit >> 20) + " MB"
                                                         : std::to_string(limit) + " bytes";
    return "het is groter dan " + size + " en dus geen bestand van ZYP-tool";
}

FileContent readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; fstat then tells
    // what was opened, whatever the name pointed at a moment before.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, std::string(kNotARegularFile)};
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit)
        return {std::nullopt, tooLargeReason(limit)};
    // One byte more than the file holds tells a file that grew while it is read.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == content.size()) {
            if (filled > limit)
                return {std::nullopt, tooLargeReason(limit)};
            content.resize(std::min<std::uintmax_t>(limit + 1, 2 * content.size() + 4096));
        }
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit)
        return {std::nullopt, tooLargeReason(limit)};
    content.resize(filled);
    return {std::move(content), {}};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    return readRegularFile(file, kMaxWholeFileBytes).bytes;
}

} // namespace zyp::model
