#pragma once

// The file reader on untrusted bytes: as the text of a .zyp file (the container parser), as the
// plain JSON inside one, and sealed in a container with the test key so that the whole way from
// file to network is taken. Whatever opens is then derived, tabled, pinged, browsed and drawn.

#include "files/document_text.h"
#include "files/open_project.h"
#include "fuzz_support.h"

#include <string_view>
#include <variant>

namespace zyp::fuzz {

namespace detail {

inline void exerciseOpened(const files::OpenResult& opened, const model::GlobalSettings& settings) {
    if (const auto* network = std::get_if<files::OpenedNetwork>(&opened)) {
        exerciseNetwork(network->network, settings);
        // What opened writes back and opens again as the same network.
        const auto again = files::readDocumentText(files::writeTabDocument(network->network));
        const auto* reread = std::get_if<files::OpenedNetwork>(&again);
        require(reread &&
                    files::fingerprint(reread->network) == files::fingerprint(network->network),
                "an opened network survives writing and reading");
    }
    if (const auto* workspace = std::get_if<files::OpenedWorkspace>(&opened)) {
        for (const auto& tab : workspace->tabs)
            exerciseNetwork(tab.network, settings);
        const auto again = files::readDocumentText(files::writeWorkspaceDocument(workspace->tabs));
        const auto* reread = std::get_if<files::OpenedWorkspace>(&again);
        require(reread && reread->tabs.size() == workspace->tabs.size(),
                "an opened workspace survives writing and reading");
    }
}

} // namespace detail

inline void driveOpenFile(std::string_view text) {
    const auto& key = testKey();

    // The bytes as a container: almost never valid, but the header, Base64 and tag checks run.
    const auto asContainer = files::openProjectText("fuzz.zyp", text, &key);

    // The bytes as the document inside a valid container.
    const auto sealed = files::encryptProjectText(text, &key);
    require(sealed.container.has_value(), "any text can be sealed");
    const auto opened = files::openProjectText("fuzz.zyp", *sealed.container, &key);
    require(opened.index() == files::readDocumentText(text).index(),
            "a sealed document opens as its plain text does");

    const auto settings = model::GlobalSettings{};
    detail::exerciseOpened(asContainer, settings);
    detail::exerciseOpened(opened, settings);
    // The same with the network warnings and the enterprise router's page switched the other way.
    detail::exerciseOpened(opened, settings.merged({{"showNetworkWarnings", false},
                                                    {"autoMdix", false},
                                                    {"allowEnterpriseRouterWebGui", true}}));
}

} // namespace zyp::fuzz
