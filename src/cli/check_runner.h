#pragma once

#include "files/secure_container.h"
#include "sim/ping_lines.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyp::cli {

enum ExitCode { kRan = 0, kUsage = 2, kCannotOpen = 3, kNoSuchDevice = 4 };

// What a path names, as far as deciding whether to read it: only a regular file is read, so a
// pipe or a device in a class folder can never block the command.
enum class FileKind { Regular, Folder, Missing, Fifo, Device, Socket, DanglingLink, LinkLoop };

// What the checker needs from the outside world, passed in so tests run it in-process.
struct CheckEnvironment {
    // The whole content of a file, or none when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    // The project key; asked only when a .zyp file is opened. Null: no key could be prepared.
    std::function<const files::ProjectKey*()> projectKey;
    sim::ReplyTime replyTime = sim::randomReplyTime;
    // The size of a file in bytes, none when unknown; without it sizes are not checked.
    std::function<std::optional<std::uintmax_t>(const std::string& path)> fileSize;
    // The names of the entries directly in a folder, all but its subfolders (so also links and
    // pipes); none when the path is not a folder.
    std::function<std::optional<std::vector<std::string>>(const std::string& path)> folderEntries;
    // What a path names, without reading it; without it every path is taken as a regular file.
    std::function<FileKind(const std::string& path)> fileKind;
    // Replaces a whole file, so that a failed write keeps the old one; the reason (Dutch) when it
    // cannot.
    std::function<std::optional<std::string>(const std::string& path, const std::string& content)>
        writeFile;
    // Replaces several files, each whole as writeFile does, at less cost than one by one; the
    // reason for each that was not replaced, in order. Without it each goes through writeFile.
    std::function<std::vector<std::optional<std::string>>(
        const std::vector<std::pair<std::string, std::string>>& files)>
        writeFiles;
    // Makes a folder and the folders above it; the reason when it cannot.
    std::function<std::optional<std::string>(const std::string& path)> makeFolder;
    // How many hand-ins a class is read, graded and given their pages by at once. Above one, every
    // function here but projectKey must be safe to call from that many threads at a time
    // (projectKey is asked once, on one of them).
    unsigned workers = 1;
};

struct CheckResult {
    int exitCode = kRan;
    std::string out;
    std::string err;
};

// Runs one zyp-check command line (without the program name).
CheckResult runCheck(const std::vector<std::string>& args, const CheckEnvironment& environment);

extern const char* const kUsageText;

} // namespace zyp::cli
