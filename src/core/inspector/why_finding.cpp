#include "inspector/why_finding.h"

#include "sim/reachability.h"

namespace zyp::inspector {

const diagnosis::Finding* whyFinding(const editor::Workspace& workspace,
                                     editor::ShownDiagnosis::Test test, std::string_view deviceId) {
    const auto* shown = workspace.shownDiagnosis();
    if (!shown || shown->test != test || shown->sourceId != deviceId ||
        shown->diagnosis.findings.empty())
        return nullptr;
    return &shown->diagnosis.findings.front();
}

std::string todoLine(const diagnosis::Finding& finding) {
    if (finding.todo.empty())
        return {};
    return std::string(kTodoPrefix) + finding.todo;
}

std::optional<diagnosis::Finding> addressReason(const model::Network& network,
                                                const editor::Derived& derived,
                                                const model::Device& device) {
    const sim::NetworkView view(network.devices, derived.usableCables, derived.status.assignments);
    // Only the address is asked about; no page request depends on the web-management setting.
    const auto* shown = view.device(device.id);
    if (!shown)
        return std::nullopt;
    const diagnosis::Inputs inputs{view, network.cables, true};
    auto found = diagnosis::explainAddress(inputs, *shown);
    if (found.findings.empty())
        return std::nullopt;
    return std::move(found.findings.front());
}

} // namespace zyp::inspector
