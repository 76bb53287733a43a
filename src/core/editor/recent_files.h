#pragma once

// The projects opened or saved last, newest first, for the submenu of BESTAND.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

inline constexpr std::size_t kRecentFilesKept = 8;
// The settings key of the list: one path a line.
inline constexpr std::string_view kRecentFilesKey = "recentFiles";
inline constexpr std::string_view kNoRecentFiles = "Nog geen recente bestanden";

// `path` in front, once, and at most the newest kRecentFilesKept.
std::vector<std::string> withRecentFile(std::vector<std::string> list, std::string_view path);
std::vector<std::string> withoutRecentFile(std::vector<std::string> list, std::string_view path);

std::string recentFilesText(const std::vector<std::string>& list);
// Empty lines are skipped; the newest kRecentFilesKept count, each once.
std::vector<std::string> parseRecentFiles(std::string_view text);

// When a recent file is chosen that is no longer there.
std::string missingRecentFileMessage(std::string_view path);

} // namespace zyp::editor
