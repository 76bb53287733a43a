#include "cli/network_file.h"

#include "model/json_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
    // Opening a pipe without a writer waits for one; without blocking it opens at once, and a
    // pipe that does have a writer is then read as before.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string content;
    std::string chunk(std::size_t{1} << 20, '\0');
    bool failed = false;
    while (true) {
        const auto count = ::read(fd, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            failed = count < 0;
            break;
        }
        content.append(chunk.data(), static_cast<std::size_t>(count));
        if (content.size() > limit) {
            failed = true;
            break;
        }
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    return content;
}

Outcome<std::string> readNetworkText(const std::string& file, const CheckEnvironment& environment) {
    if (environment.fileSize) {
        const auto size = environment.fileSize(file);
        if (size && *size > kMaxProjectBytes)
            return Failure{kCannotOpen, std::string(kTooLargeMessage)};
    }
    auto text = environment.readFile(file);
    if (!text)
        return Failure{kCannotOpen, "Kon het bestand niet lezen: " + file};
    return std::move(*text);
}

Outcome<files::OpenResult> openNetworkText(const std::string& file, const std::string& text,
                                           const CheckEnvironment& environment) {
    // A JSON export is the same document without the container around it.
    auto opened = hasExtension(file, ".json")
                      ? files::readDocumentText(text)
                      : files::openProjectText(file, text, environment.projectKey());
    if (const auto* failure = std::get_if<files::OpenFailure>(&opened))
        return Failure{kCannotOpen, failure->message};
    return opened;
}

Outcome<files::OpenResult> openNetworkFile(const std::string& file,
                                           const CheckEnvironment& environment) {
    const auto text = readNetworkText(file, environment);
    if (const auto* failure = std::get_if<Failure>(&text))
        return *failure;
    return openNetworkText(file, std::get<std::string>(text), environment);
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
