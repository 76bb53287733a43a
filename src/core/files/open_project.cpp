#include "files/open_project.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace zyp::files {

using model::Json;

namespace {

// Far deeper than any network document; a file nested beyond it is refused before writing or
// comparing it could exhaust the stack.
constexpr int kMaxNestingDepth = 512;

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

std::optional<Json> parseJson(std::string_view text) {
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxNestingDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limitDepth, false);
        if (tooDeep || parsed.is_discarded())
            return std::nullopt;
        return parsed;
    } catch (...) {
        // The reader does not throw with exceptions switched off, but nothing in a file may ever
        // end the program.
        return std::nullopt;
    }
}

OpenResult failure(std::string_view message) {
    return OpenFailure{std::string(message)};
}

} // namespace

OpenResult readDocumentText(std::string_view jsonText) {
    const auto parsed = parseJson(jsonText);
    if (!parsed)
        return failure(messages::kNotJson);
    if (isWorkspaceDocument(*parsed)) {
        OpenedWorkspace workspace;
        for (const auto& tab : parsed->at("tabs"))
            workspace.tabs.push_back({tab.at("name").get<std::string>(), readNetwork(tab)});
        return workspace;
    }
    if (isNetworkDocument(*parsed))
        return OpenedNetwork{readNetwork(*parsed)};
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

void raiseIdCounter(model::IdCounter& counter, const OpenResult& opened) {
    if (const auto* network = std::get_if<OpenedNetwork>(&opened))
        counter.raiseAbove(network->network);
    if (const auto* workspace = std::get_if<OpenedWorkspace>(&opened)) {
        for (const auto& tab : workspace->tabs)
            counter.raiseAbove(tab.network);
    }
}

} // namespace zyp::files
