#pragma once

#include "files/document_text.h"
#include "files/open_project.h"
#include "files/secure_container.h"
#include "model/json_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::editor {

class Workspace;

// The texts of the question at start-up and of a copy that cannot be read.
inline constexpr std::string_view kRecoveryTitle = "Niet-opgeslagen werk gevonden";
inline constexpr std::string_view kRestoreButton = "Herstellen";
inline constexpr std::string_view kDeleteButton = "Verwijderen";
inline constexpr std::string_view kLaterButton = "Later";
inline constexpr std::string_view kRestoreTooltip =
    "De tabbladen openen; sla ze daarna zelf op waar je wilt";
inline constexpr std::string_view kDeleteTooltip = "De herstelkopie definitief weggooien";
inline constexpr std::string_view kLaterTooltip =
    "De herstelkopie bewaren en het bij de volgende start opnieuw vragen";
inline constexpr std::string_view kDamagedSuffix = ".beschadigd";

// Every tab's name and network in tab-bar order, the active one with its live content: what a
// workspace file and a recovery copy hold.
std::vector<files::NamedNetwork> workspaceTabs(const Workspace& workspace);

// The content of a recovery copy: the workspace document, sealed as a project file is, with the
// project's own members (an assignment the student works on).
files::EncryptResult sealRecoveryCopy(const std::vector<files::NamedNetwork>& tabs,
                                      const files::ProjectKey* key,
                                      const model::Json& members = model::Json::object());

// The tabs and members of a recovery copy; none when it is damaged, cut short, sealed under
// another key or holds no workspace.
std::optional<files::OpenedWorkspace> readRecoveredWorkspace(std::string_view text,
                                                             const files::ProjectKey* key);
// Its tabs alone.
std::optional<std::vector<files::NamedNetwork>> readRecoveryCopy(std::string_view text,
                                                                 const files::ProjectKey* key);

// Replaces all tabs by those of a copy, and the project's members by its members. Every tab is
// marked unsaved, so the student still saves it where they want.
void restoreRecoveredTabs(Workspace& workspace, std::vector<files::NamedNetwork> tabs,
                          model::Json members = model::Json::object());

struct RecoverySummary {
    std::size_t tabs = 0;
    std::size_t devices = 0;
};
RecoverySummary summarize(const std::vector<files::NamedNetwork>& tabs);

// When a copy was written, in local time; `daysAgo` 0 for today, 1 for yesterday.
struct LocalStamp {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int daysAgo = 0;
};

// "vandaag om 09:05", "gisteren om 17:30", "op 3-12-2026 om 08:00".
std::string writtenWhen(const LocalStamp& stamp);

// The question of the start-up prompt: when the copy was written and what it holds.
std::string recoveryQuestion(const RecoverySummary& summary, const LocalStamp& written);

// A copy that could not be read was set aside under `asideName`, never deleted.
std::string damagedCopyMessage(std::string_view asideName);

// A copy could not be set aside either; it stays where it is.
std::string stuckCopyMessage(std::string_view fileName);

} // namespace zyp::editor
