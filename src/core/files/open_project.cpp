#include "files/open_project.h"

#include "model/json_text.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace zyp::files {

using model::Json;

namespace {

// Ignores case, so "Plan.ZYP" matches "zyp". The length test keeps the subtraction below from
// wrapping around, and the casts are needed because std::tolower must not get a negative char
// value.
bool endsWithExtension(std::string_view name, std::string_view extension) {
    const std::string suffix = "." + std::string(extension);
    if (name.size() < suffix.size())
        return false;
    const auto tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

OpenResult failure(std::string_view message) {
    return OpenFailure{std::string(message)};
}

} // namespace

OpenResult readDocumentText(std::string_view jsonText) {
    const auto parsed = model::parseJsonText(jsonText);
    if (!parsed)
        return failure(messages::kNotJson);
    if (isWorkspaceDocument(*parsed)) {
        OpenedWorkspace workspace;
        for (const auto& tab : parsed->at("tabs"))
            workspace.tabs.push_back({tab.at("name").get<std::string>(), readNetwork(tab)});
        workspace.members = documentMembers(*parsed);
        return workspace;
    }
    if (isNetworkDocument(*parsed))
        return OpenedNetwork{readNetwork(*parsed), documentMembers(*parsed)};
    return failure(messages::kNoNetwork);
}

OpenResult openProjectText(std::string_view fileName, std::string_view fileText,
                           const ProjectKey* key) {
    if (!endsWithExtension(fileName, kProjectExtension))
        return failure(messages::kWrongExtension);
    const auto decrypted = decryptProjectText(fileText, key);
    if (!decrypted.plainText) {
        const bool legacy = decrypted.error && decrypted.error->kind == SecureFileErrorKind::Legacy;
        return failure(legacy ? messages::kLegacyFile : messages::kInvalidContainer);
    }
    return readDocumentText(*decrypted.plainText);
}

// An OpenFailure matches neither alternative and leaves the counter as it was.
void raiseIdCounter(model::IdCounter& counter, const OpenResult& opened) {
    if (const auto* network = std::get_if<OpenedNetwork>(&opened))
        counter.raiseAbove(network->network);
    if (const auto* workspace = std::get_if<OpenedWorkspace>(&opened)) {
        for (const auto& tab : workspace->tabs)
            counter.raiseAbove(tab.network);
    }
}

} // namespace zyp::files
