#include "editor/recovery_copy.h"

#include "editor/workspace.h"
#include "files/open_project.h"

#include <cstdio>
#include <variant>

namespace zyp::editor {

std::vector<files::NamedNetwork> workspaceTabs(const Workspace& workspace) {
    std::vector<files::NamedNetwork> tabs;
    tabs.reserve(workspace.tabs().size());
    for (const auto& tab : workspace.tabs())
        tabs.push_back({tab.name, workspace.networkOf(tab.id)});
    return tabs;
}

files::EncryptResult sealRecoveryCopy(const std::vector<files::NamedNetwork>& tabs,
                                      const files::ProjectKey* key, const model::Json& members) {
    return files::encryptProjectText(files::writeWorkspaceDocument(tabs, members), key);
}

std::optional<files::OpenedWorkspace> readRecoveredWorkspace(std::string_view text,
                                                             const files::ProjectKey* key) {
    const auto opened = files::decryptProjectText(text, key);
    if (!opened.plainText)
        return std::nullopt;
    auto document = files::readDocumentText(*opened.plainText);
    auto* workspace = std::get_if<files::OpenedWorkspace>(&document);
    if (!workspace)
        return std::nullopt;
    return std::move(*workspace);
}

std::optional<std::vector<files::NamedNetwork>> readRecoveryCopy(std::string_view text,
                                                                 const files::ProjectKey* key) {
    auto workspace = readRecoveredWorkspace(text, key);
    if (!workspace)
        return std::nullopt;
    return std::move(workspace->tabs);
}

void restoreRecoveredTabs(Workspace& workspace, std::vector<files::NamedNetwork> tabs,
                          model::Json members) {
    if (tabs.empty())
        return;
    workspace.replaceAllTabs(std::move(tabs));
    workspace.setDocumentMembers(std::move(members));
    // No fingerprint is empty, so every restored tab differs from its saved state.
    std::vector<std::pair<std::string, std::string>> unsaved;
    for (const auto& tab : workspace.tabs())
        unsaved.emplace_back(tab.id, std::string());
    workspace.markSaved(unsaved);
}

// Two tabs with 2 and 3 devices give 2 tabs and 5 devices.
RecoverySummary summarize(const std::vector<files::NamedNetwork>& tabs) {
    RecoverySummary summary;
    summary.tabs = tabs.size();
    for (const auto& tab : tabs)
        summary.devices += tab.network.devices.size();
    return summary;
}

namespace {

// Only exactly 1 takes the singular: "1 tabblad", but "0 tabbladen" and "3 tabbladen".
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// Pads to at least two digits, so 9 becomes "09" and 12 stays "12". The buffer takes seven
// characters and the terminator; snprintf cuts off anything longer.
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

// Relies on daysAgo alone for the wording and does not compare dates itself. Any value other than
// 0 or 1, a negative one included, falls through to the full date, in which day and month are not
// padded.
std::string writtenWhen(const LocalStamp& stamp) {
    const auto time = twoDigits(stamp.hour) + ":" + twoDigits(stamp.minute);
    if (stamp.daysAgo == 0)
        return "vandaag om " + time;
    if (stamp.daysAgo == 1)
        return "gisteren om " + time;
    return "op " + std::to_string(stamp.day) + "-" + std::to_string(stamp.month) + "-" +
           std::to_string(stamp.year) + " om " + time;
}

std::string recoveryQuestion(const RecoverySummary& summary, const LocalStamp& written) {
    return "ZYP-tool is de vorige keer gestopt terwijl er nog niet-opgeslagen werk was. Er is " +
           writtenWhen(written) + " een herstelkopie van gemaakt met " +
           counted(summary.tabs, "tabblad", "tabbladen") + " en " +
           counted(summary.devices, "apparaat", "apparaten") + ". Wil je dit werk herstellen?";
}

std::string damagedCopyMessage(std::string_view asideName) {
    return "Een herstelkopie van niet-opgeslagen werk kon niet worden gelezen: het bestand is "
           "beschadigd of met een andere sleutel gemaakt. Het is niet verwijderd, maar apart "
           "gezet als " +
           std::string(asideName) + ".";
}

std::string stuckCopyMessage(std::string_view fileName) {
    return "Een herstelkopie van niet-opgeslagen werk kon niet worden gelezen en ook niet apart "
           "worden gezet: " +
           std::string(fileName) + ".";
}

} // namespace zyp::editor
