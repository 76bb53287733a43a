#pragma once

#include "files/secure_container.h"
#include "sim/ping_lines.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zyp::cli {

enum ExitCode { kRan = 0, kUsage = 2, kCannotOpen = 3, kNoSuchDevice = 4 };

// What the checker needs from the outside world, passed in so tests run it in-process.
struct CheckEnvironment {
    // The whole content of a file, or none when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    // The project key; asked only when a .zyp file is opened. Null: no key could be prepared.
    std::function<const files::ProjectKey*()> projectKey;
    sim::ReplyTime replyTime = sim::randomReplyTime;
    // The size of a file in bytes, none when unknown; without it sizes are not checked.
    std::function<std::optional<std::uintmax_t>(const std::string& path)> fileSize;
    // The names of the files directly in a folder (not its subfolders); none when the path is
    // not a folder.
    std::function<std::optional<std::vector<std::string>>(const std::string& path)> folderEntries;
    // Writes a whole file; false when it cannot.
    std::function<bool(const std::string& path, const std::string& content)> writeFile;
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
