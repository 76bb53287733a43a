#pragma once

#include "files/secure_container.h"
#include "sim/ping_lines.h"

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
