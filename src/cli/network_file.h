#pragma once

#include "cli/check_runner.h"
#include "files/open_project.h"
#include "model/global_settings.h"
#include "model/network.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zyp::cli {

// Why a command stopped: the exit code and the message for standard error.
struct Failure {
    int exitCode;
    std::string message;
};

template <class T> using Outcome = std::variant<T, Failure>;

inline CheckResult fromFailure(const Failure& failure) {
    return {failure.exitCode, "", failure.message + (failure.message.ends_with("\n") ? "" : "\n")};
}

// A project is a few megabytes at most; anything far larger is refused before it is read.
inline constexpr std::uintmax_t kMaxProjectBytes = std::uintmax_t{64} << 20;
inline constexpr std::string_view kTooLargeMessage =
    "Kon het bestand niet openen: het is groter dan 64 MB en dus geen netwerk van ZYP-tool.";

// The whole content of a file of at most `limit` bytes; none when it cannot be read or holds
// more. A device or pipe without end (/dev/zero) has no size to refuse it by beforehand.
std::optional<std::string> readFileUpTo(const std::string& path, std::uintmax_t limit);

// The text of a project file, refused by its size before it is read when that is too large.
Outcome<std::string> readNetworkText(const std::string& file, const CheckEnvironment& environment);
// Opens the text of a .zyp project or a .json document read from `file`.
Outcome<files::OpenResult> openNetworkText(const std::string& file, const std::string& text,
                                           const CheckEnvironment& environment);
// Reads and opens a .zyp project or a .json document; the failure carries the message the
// program shows when it cannot.
Outcome<files::OpenResult> openNetworkFile(const std::string& file,
                                           const CheckEnvironment& environment);

// The network of a single-network file, or the named tab of a workspace (the first without a
// name). A tab name for a single network is a usage failure with a bare message.
Outcome<model::Network> networkOf(const files::OpenResult& opened,
                                  const std::optional<std::string>& tab);

// The settings laid over the defaults from a JSON file; the defaults without one.
Outcome<model::GlobalSettings> settingsFrom(const std::optional<std::string>& settingsFile,
                                            const CheckEnvironment& environment);

} // namespace zyp::cli
