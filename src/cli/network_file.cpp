/*
 * Takes a path to a usable network in two steps: openNetworkFile reads and opens the content, and
 * networkOf picks the network out of it. settingsFrom stands beside them and loads the optional
 * settings. Each reports trouble as a Failure with its own exit code, so callers can pass it on as
 * it is.
 */
#include "cli/network_file.h"

#include "model/json_text.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace zyp::cli {

namespace {

// Compares from the end and lowers only the name, so the extension must be given in lower case:
// "Model.JSON" matches ".json". The length test keeps the backward walk from running past a
// shorter name.
bool hasExtension(const std::string& name, std::string_view extension) {
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::optional<std::string> readFileUpTo(const std::string& path, std::uintmax_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content;
    std::string chunk(std::size_t{1} << 20, '\0');
    // The last, partly filled read sets the stream to failed yet delivers bytes, and the gcount
    // test keeps them. A file of 1.5 MiB takes one full chunk and one half chunk; the next read
    // gives zero and ends the loop.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        content.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // Testing after each chunk means an endless source is dropped at most one chunk past the
        // limit.
        if (content.size() > limit)
            return std::nullopt;
    }
    // Reaching the end also sets the fail state, so only bad() tells a real read error apart.
    if (in.bad())
        return std::nullopt;
    return content;
}

Outcome<files::OpenResult> openNetworkFile(const std::string& file,
                                           const CheckEnvironment& environment) {
    if (environment.fileSize) {
        const auto size = environment.fileSize(file);
        if (size && *size > kMaxProjectBytes)
            return Failure{kCannotOpen, std::string(kTooLargeMessage)};
    }
    const auto text = environment.readFile(file);
    if (!text)
        return Failure{kCannotOpen, "Kon het bestand niet lezen: " + file};
    // A JSON export is the same document without the container around it.
    auto opened = hasExtension(file, ".json")
                      ? files::readDocumentText(*text)
                      : files::openProjectText(file, *text, environment.projectKey());
    if (const auto* failure = std::get_if<files::OpenFailure>(&opened))
        return Failure{kCannotOpen, failure->message};
    return opened;
}

Outcome<model::Network> networkOf(const files::OpenResult& opened,
                                  const std::optional<std::string>& tab) {
    if (const auto* network = std::get_if<files::OpenedNetwork>(&opened)) {
        if (tab)
            return Failure{kUsage, "Dit bestand bevat één netwerk, geen werkmap met tabbladen."};
        return network->network;
    }
    const auto& tabs = std::get<files::OpenedWorkspace>(opened).tabs;
    // Relies on an opened workspace having at least one tab.
    if (!tab)
        return tabs.front().network;
    for (const auto& named : tabs) {
        // The name must match exactly, including case, and the first of several equal names wins.
        if (named.name == *tab)
            return named.network;
    }
    return Failure{kNoSuchDevice, "Geen tabblad met de naam: " + *tab};
}

Outcome<model::GlobalSettings> settingsFrom(const std::optional<std::string>& settingsFile,
                                            const CheckEnvironment& environment) {
    if (!settingsFile)
        return model::GlobalSettings{};
    const auto text = environment.readFile(*settingsFile);
    // An unreadable file and invalid JSON both end up as an empty value, so they share one message
    // with JSON that is not an object, such as a list.
    const auto parsed = text ? model::parseJsonText(*text) : std::nullopt;
    if (!parsed || !parsed->is_object())
        return Failure{kCannotOpen, "Kon het instellingenbestand niet lezen: het moet een "
                                    "JSON-object zijn: " +
                                        *settingsFile};
    return model::GlobalSettings::fromStored(*parsed);
}

} // namespace zyp::cli
