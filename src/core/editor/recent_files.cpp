#include "editor/recent_files.h"

#include <algorithm>

namespace zyp::editor {

std::vector<std::string> withRecentFile(std::vector<std::string> list, std::string_view path) {
    list = withoutRecentFile(std::move(list), path);
    list.insert(list.begin(), std::string(path));
    if (list.size() > kRecentFilesKept)
        list.resize(kRecentFilesKept);
    return list;
}

std::vector<std::string> withoutRecentFile(std::vector<std::string> list, std::string_view path) {
    std::erase(list, path);
    return list;
}

std::string recentFilesText(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& path : list)
        text.append(path).append("\n");
    return text;
}

std::vector<std::string> parseRecentFiles(std::string_view text) {
    std::vector<std::string> list;
    while (!text.empty() && list.size() < kRecentFilesKept) {
        const auto end = std::min(text.find('\n'), text.size());
        const auto line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && std::find(list.begin(), list.end(), line) == list.end())
            list.emplace_back(line);
    }
    return list;
}

std::string missingRecentFileMessage(std::string_view path) {
    std::string text = "Het bestand ";
    text.append(path).append(
        " bestaat niet meer (verplaatst of verwijderd) en is uit de recente bestanden gehaald.");
    return text;
}

} // namespace zyp::editor
