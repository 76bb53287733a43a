#include "editor/project_files.h"

#include "files/open_project.h"
#include "grading/assignment.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <variant>

namespace zyp::editor {

// Any kind other than Json gets the project description. The title is worded for saving, so the
// open dialog takes only the filter from here.
FileKindInfo fileKind(FileKind kind) {
    if (kind == FileKind::Json)
        return {
            "Netwerk exporteren als JSON", {"JSON-bestand", {"json"}}, "json", "application/json"};
    return {"Netwerk opslaan", {"Lanlab-bestand", {"zyp"}}, "zyp", "application/octet-stream"};
}

// Built with append because a string_view cannot be added to a std::string with +. Path "a.zyp"
// and reason "disk full" give "Kon het bestand niet opslaan: a.zyp (disk full).".
std::string saveFailedMessage(std::string_view path, std::string_view reason) {
    std::string text = "Kon het bestand niet opslaan: ";
    text.append(path).append(" (").append(reason).append(").");
    return text;
}

std::string pictureFailedMessage(std::string_view path) {
    std::string text = "Kon de afbeelding niet maken: ";
    text.append(path).append(".");
    return text;
}

// The workspace and the host are kept by reference and must outlive this object. The key source is
// asked again at each save or open, so a changed key counts from the next one; it may be empty,
// which passes a null key on. The toast is called without a check, so it must hold a function.
ProjectFiles::ProjectFiles(Workspace& workspace, HostServices& host, KeySource key, Toast toast)
    : m_workspace(workspace), m_host(host), m_key(std::move(key)), m_toast(std::move(toast)) {}

// On failure the user has already seen the reason when this returns none, so callers just stop.
std::optional<std::string> ProjectFiles::sealed(const std::string& text) {
    auto result = files::encryptProjectText(text, m_key ? m_key() : nullptr);
    if (!result.container)
        m_host.showMessage(result.error);
    return std::move(result.container);
}

std::optional<std::string>
ProjectFiles::saveTextFile(const std::string& text, std::string_view proposedName, FileKind kind) {
    const auto info = fileKind(kind);
    auto path = m_host.saveDialog(info.title, proposedName, {info.filter});
    if (!path || !writeChosenFile(*path, text))
        return std::nullopt;
    return path;
}

std::string ProjectFiles::filePathOf(std::string_view tabId) const {
    const auto found = m_tabFiles.find(tabId);
    return found == m_tabFiles.end() ? std::string() : found->second;
}

void ProjectFiles::fileUsed(const std::string& path, const std::vector<std::string>& tabIds) {
    if (tabIds.empty())
        return;
    for (const auto& id : tabIds)
        m_tabFiles[id] = path;
    if (m_used)
        m_used(path);
}

bool ProjectFiles::writeChosenFile(const std::string& path, const std::string& content) {
    // The host reports success as an empty string; any other text is the reason shown to the user.
    const auto error = m_host.writeTextFile(path, content);
    if (!error.empty()) {
        // Saying nothing would let a student believe the work is safe.
        m_host.showMessage(saveFailedMessage(path, error));
        return false;
    }
    return true;
}

bool ProjectFiles::saveTab(std::string_view tabId) {
    if (!m_workspace.tab(tabId))
        return false;
    const std::string id(tabId);
    const auto& network = m_workspace.networkOf(id);
    const auto text = files::writeTabDocument(network, m_workspace.documentMembers());
    const auto snapshot = files::fingerprint(network);
    const auto container = sealed(text);
    const auto path =
        container ? saveTextFile(*container, kTabFileName, FileKind::Project) : std::nullopt;
    if (!path)
        return false;
    fileUsed(*path, {id});
    m_workspace.markSaved({{id, snapshot}});
    m_toast(kTabSavedToast);
    return true;
}

bool ProjectFiles::saveActiveTab() {
    return saveTab(m_workspace.activeTabId());
}

bool ProjectFiles::saveWorkspace(std::string_view proposedName) {
    std::vector<files::NamedNetwork> tabs;
    std::vector<std::pair<std::string, std::string>> snapshots;
    for (const auto& tab : m_workspace.tabs()) {
        const auto& network = m_workspace.networkOf(tab.id);
        tabs.push_back({tab.name, network});
        snapshots.emplace_back(tab.id, files::fingerprint(network));
    }
    const auto container =
        sealed(files::writeWorkspaceDocument(tabs, m_workspace.documentMembers()));
    const auto path =
        container ? saveTextFile(*container, proposedName, FileKind::Project) : std::nullopt;
    if (!path)
        return false;
    std::vector<std::string> ids;
    for (const auto& [id, snapshot] : snapshots)
        ids.push_back(id);
    fileUsed(*path, ids);
    m_workspace.markSaved(snapshots); // tabs closed meanwhile are skipped there
    m_toast(kWorkspaceSavedToast);
    return true;
}

// Writes the live network as plain, unencrypted text. Nothing is marked saved, so an export does
// not clear unsaved changes.
bool ProjectFiles::exportNetworkJson() {
    const auto* tab = m_workspace.tab(m_workspace.activeTabId());
    const auto name = tab ? tab->name + ".json" : std::string("netwerk.json");
    if (!saveTextFile(files::writeTabDocument(m_workspace.live()), name, FileKind::Json))
        return false;
    m_toast(kExportedToast);
    return true;
}

PictureFormat pictureFormatOf(std::string_view path) {
    constexpr std::string_view kSvg = ".svg";
    // Without this check the subtraction below would wrap around for a name of fewer than four
    // characters, and substr would throw. "net.SVG" has seven: the last four, from index 3, match
    // in lower case and give Svg.
    if (path.size() < kSvg.size())
        return PictureFormat::Png;
    const auto end = path.substr(path.size() - kSvg.size());
    const bool svg = std::equal(end.begin(), end.end(), kSvg.begin(), [](char a, char b) {
        // The cast matters for names with non-ASCII bytes: where char is signed they are negative,
        // and std::tolower is undefined for such values.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    return svg ? PictureFormat::Svg : PictureFormat::Png;
}

bool ProjectFiles::exportPicture(const PictureRenderer& render) {
    const auto* tab = m_workspace.tab(m_workspace.activeTabId());
    const auto name = (tab ? tab->name : std::string("netwerk")) + ".png";
    const auto path = m_host.saveDialog(kPictureDialogTitle, name,
                                        {{"PNG-afbeelding", {"png"}}, {"SVG-afbeelding", {"svg"}}});
    if (!path)
        return false;
    // Rendered only now because the format follows from the chosen path, not from the filter
    // picked in the dialog. A cancelled dialog therefore costs no rendering.
    const auto content = render(pictureFormatOf(*path));
    if (!content) {
        m_host.showMessage(pictureFailedMessage(*path));
        return false;
    }
    if (!writeChosenFile(*path, *content))
        return false;
    m_toast(kPictureExportedToast);
    return true;
}

void ProjectFiles::openProjectFile() {
    const auto path = m_host.openDialog(kOpenDialogTitle, {fileKind(FileKind::Project).filter});
    if (path)
        openProjectPath(*path);
}

void ProjectFiles::openProjectPath(const std::string& path) {
    // Reading, decrypting and parsing happen off the window's thread: a slow disk, a large
    // project or a file that is no file at all never holds up the window. The work gets its own
    // copies of the path and the key, as it outlives this call.
    const auto* key = m_key ? m_key() : nullptr;
    auto opened = std::make_shared<files::OpenResult>(
        files::OpenFailure{"Kon het bestand niet openen: er is niet genoeg geheugen vrij."});
    m_host.runInBackground(
        [path, read = m_host.textFileReader(path), key = key ? std::optional(*key) : std::nullopt,
         opened] {
            auto file = read();
            if (!file.text) {
                *opened = files::OpenFailure{"Kon het bestand niet lezen: " + path + " (" +
                                             file.error + ")."};
                return;
            }
            *opened = files::openProjectText(path, *file.text, key ? &*key : nullptr);
        },
        [this, opened, path] { fileUsed(path, showOpened(std::move(*opened))); });
}

// Does the decrypting and parsing within the call, so the workspace or the message is up to date
// on return.
void ProjectFiles::openProjectText(std::string_view fileName, std::string_view text) {
    showOpened(files::openProjectText(fileName, text, m_key ? m_key() : nullptr));
}

std::vector<std::string> ProjectFiles::showOpened(files::OpenResult opened) {
    if (auto* failure = std::get_if<files::OpenFailure>(&opened)) {
        m_host.showMessage(failure->message);
        return {};
    }
    model::Json members;
    if (auto* network = std::get_if<files::OpenedNetwork>(&opened)) {
        m_workspace.replaceActiveNetwork(std::move(network->network));
        members = std::move(network->members);
    } else {
        auto& workspace = std::get<files::OpenedWorkspace>(opened);
        m_workspace.replaceAllTabs(std::move(workspace.tabs));
        members = std::move(workspace.members);
    }
    // A damaged assignment is said once; the networks are open and the member is kept as it was.
    const auto problem = grading::assignmentProblem(members);
    m_workspace.setDocumentMembers(std::move(members));
    if (problem)
        m_host.showMessage(*problem);
    if (std::holds_alternative<files::OpenedNetwork>(opened))
        return {m_workspace.activeTabId()};
    std::vector<std::string> ids;
    for (const auto& tab : m_workspace.tabs())
        ids.push_back(tab.id);
    return ids;
}

void ProjectFiles::saveAndExit() {
    // Three open tabs go into one workspace file; a single tab is saved as a tab document. A
    // cancelled dialog or failed write keeps the window open.
    const bool saved = m_workspace.tabs().size() > 1 ? saveWorkspace() : saveActiveTab();
    if (saved)
        m_host.destroyWindow();
}

void ProjectFiles::saveAndCloseTab(std::string_view tabId) {
    // Copied because closing the tab may destroy the text the caller's view points at.
    const std::string id(tabId);
    // The prompt and the tab both stay when the save is cancelled or fails, so the user can choose
    // again.
    if (!saveTab(id))
        return;
    m_workspace.hideClosePrompt();
    m_workspace.closeTab(id);
}

} // namespace zyp::editor
