#pragma once

#include "editor/host_services.h"
#include "editor/workspace.h"
#include "files/open_project.h"
#include "files/secure_container.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::editor {

enum class FileKind { Project, Json };

struct FileKindInfo {
    std::string_view title;
    FileFilter filter;
    std::string_view extension;
    std::string_view mime;
};
FileKindInfo fileKind(FileKind kind);

inline constexpr std::string_view kOpenDialogTitle = "Netwerk openen";
inline constexpr std::string_view kTabFileName = "netwerk-tabblad.zyp";
inline constexpr std::string_view kWorkspaceFileName = "netwerk-werkmap.zyp";
inline constexpr std::string_view kTabSavedToast = "Netwerk opgeslagen";
inline constexpr std::string_view kWorkspaceSavedToast = "Werkmap opgeslagen";
inline constexpr std::string_view kExportedToast = "Netwerk geëxporteerd als JSON";
inline constexpr std::string_view kPictureDialogTitle = "Netwerk exporteren als afbeelding";
inline constexpr std::string_view kPictureExportedToast = "Netwerk geëxporteerd als afbeelding";

// What a failed write of a file the user chose shows: the path and the system's reason.
std::string saveFailedMessage(std::string_view path, std::string_view reason);

// When the picture itself cannot be made (too large for memory, a failing encoder).
std::string pictureFailedMessage(std::string_view path);

enum class PictureFormat { Png, Svg };
// SVG for a name ending in .svg (any case), PNG for anything else.
PictureFormat pictureFormatOf(std::string_view path);
// The file content of the active tab's picture in a format; none when it cannot be made.
using PictureRenderer = std::function<std::optional<std::string>(PictureFormat)>;

// Saving, exporting and opening project files: the dialogs and file access come from the host,
// the content and its fingerprints from the workspace, captured before any dialog shows.
class ProjectFiles {
public:
    using KeySource = std::function<const files::ProjectKey*()>;
    using Toast = std::function<void(std::string_view)>;
    ProjectFiles(Workspace& workspace, HostServices& host, KeySource key, Toast toast);

    bool saveTab(std::string_view tabId);
    bool saveActiveTab();
    bool saveWorkspace();
    bool exportNetworkJson();
    // The save dialog offers PNG and SVG; the chosen name decides which one is written.
    bool exportPicture(const PictureRenderer& render);
    void openProjectFile();
    // A path the user gave another way, such as on the command line.
    void openProjectPath(const std::string& path);
    void openProjectText(std::string_view fileName, std::string_view text);
    // The chosen path once written, none when cancelled or not written.
    std::optional<std::string> saveTextFile(const std::string& text, std::string_view proposedName,
                                            FileKind kind);

    // Told the path of every project opened from or saved to a file, for the recent files.
    void onProjectFileUsed(std::function<void(const std::string&)> used) {
        m_used = std::move(used);
    }
    // The project file a tab was last opened from or saved to; empty when none.
    std::string filePathOf(std::string_view tabId) const;

    // The answers of the unsaved-changes prompts.
    void saveAndExit();
    void saveAndCloseTab(std::string_view tabId);

private:
    std::optional<std::string> sealed(const std::string& text);
    // What an open brought: its message, or the network or tabs in the workspace. The ids of the
    // tabs that now hold the file's content; none on a failure.
    std::vector<std::string> showOpened(files::OpenResult opened);
    // Tabs now hold the file at `path`.
    void fileUsed(const std::string& path, const std::vector<std::string>& tabIds);
    // Writes a whole file the user chose; a failure is shown with the path and the reason.
    bool writeChosenFile(const std::string& path, const std::string& content);

    Workspace& m_workspace;
    HostServices& m_host;
    KeySource m_key;
    Toast m_toast;
    std::function<void(const std::string&)> m_used;
    std::map<std::string, std::string, std::less<>> m_tabFiles;
};

} // namespace zyp::editor
