#pragma once

#include "cli/check_runner.h"
#include "files/project_key.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyp::cli {

// The checker's file access on this machine, behind the environment's functions.

FileKind localFileKind(const std::string& path);
// Every entry of a folder but its subfolders (a link to a folder counts as a subfolder).
std::optional<std::vector<std::string>> localFolderEntries(const std::string& path);
// Writes beside the file and renames over it, so the old content stays whole until the new is on
// disk; the reason in the words of the program's save when it fails.
std::optional<std::string> replaceLocalFile(const std::string& path, const std::string& content);
// The same for several files, with one flush of the disk for all of them; a reason for each file
// that was not replaced, in order.
std::vector<std::optional<std::string>>
replaceLocalFiles(const std::vector<std::pair<std::string, std::string>>& files);
std::optional<std::string> makeLocalFolder(const std::string& path);

// Every file access of the checker on this machine, all but the project key.
CheckEnvironment localEnvironment();
// The same with the key from `keys`, prepared when first asked for; a notice about it (a key
// made anew, a key file that cannot be read) goes to standard error.
CheckEnvironment localEnvironment(files::ProjectKeyProvider& keys);

} // namespace zyp::cli
