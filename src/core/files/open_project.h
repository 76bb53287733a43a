#pragma once

#include "files/document_text.h"
#include "files/secure_container.h"
#include "model/id_counter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zyp::files {

// `members`: the document's other top-level members (documentMembers), kept for the next save.
struct OpenedNetwork {
    model::Network network;
    model::Json members = model::Json::object();
};

struct OpenedWorkspace {
    std::vector<NamedNetwork> tabs;
    model::Json members = model::Json::object();
};

// The Dutch message the user sees; nothing was opened.
struct OpenFailure {
    std::string message;
};

using OpenResult = std::variant<OpenedNetwork, OpenedWorkspace, OpenFailure>;

inline constexpr std::string_view kProjectExtension = "zyp";

// A project is a few megabytes at most; a larger file, or a recovery copy, is refused unread.
inline constexpr std::uintmax_t kMaxProjectFileBytes = std::uintmax_t{64} << 20;

namespace messages {
inline constexpr std::string_view kWrongExtension =
    "Kon het bestand niet openen: alleen .zyp-bestanden kunnen worden geopend.";
inline constexpr std::string_view kLegacyFile =
    "Dit is een ouder, onbeveiligd .zyp-bestand. Deze versie van de app opent alleen beveiligde "
    ".zyp-bestanden. Het converteren van oudere bestanden is binnenkort beschikbaar (BESTAND > "
    "Oudere ZYP-versies converteren).";
inline constexpr std::string_view kInvalidContainer =
    "Kon het bestand niet openen: het is geen geldig .zyp-bestand, of het is beschadigd of buiten "
    "de app gewijzigd.";
inline constexpr std::string_view kNotJson =
    "Kon het bestand niet lezen: dit is geen geldig JSON-bestand.";
inline constexpr std::string_view kNoNetwork = "Kon het bestand niet importeren: het bevat geen "
                                               "geldig netwerk (devices/cables) of werkmap (tabs).";
} // namespace messages

// Everything that happens to a project file after it was read: the name, the container, the JSON
// and its shape are checked in that order, and the first failure gives the user's message.
OpenResult openProjectText(std::string_view fileName, std::string_view fileText,
                           const ProjectKey* key);

// The plain-JSON steps alone: parse the text and decide whether it holds a workspace (tested
// first) or a network.
OpenResult readDocumentText(std::string_view jsonText);

// The identifier counter continues above every id the open brought in.
void raiseIdCounter(model::IdCounter& counter, const OpenResult& opened);

} // namespace zyp::files
