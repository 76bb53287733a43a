#include "inspector/port_forwards.h"

#include "model/uuid.h"

#include <algorithm>

namespace zyp::inspector {

namespace {

// The draft's NAT record with its rule list, created empty when the router has none.
model::RouterNat& natOf(Draft& draft) {
    auto& nat = draft.device.config.routerNat;
    if (!nat)
        nat.emplace();
    if (!nat->portForwards)
        nat->portForwards.emplace();
    return *nat;
}

std::optional<std::string>& forwardMember(model::PortForward& rule, ForwardMember member) {
    switch (member) {
    case ForwardMember::ExternalPort:
        return rule.externalPort;
    case ForwardMember::InternalPort:
        return rule.internalPort;
    case ForwardMember::InternalIp:
        return rule.internalIp;
    case ForwardMember::Protocol:
        return rule.protocol;
    }
    // Reached only by a value outside the four enumerators; the function returns a reference and
    // so must still name a member.
    return rule.externalPort;
}

} // namespace

const std::vector<model::PortForward>& draftPortForwards(const Draft& draft) {
    static const std::vector<model::PortForward> none;
    const auto& nat = draft.device.config.routerNat;
    return nat && nat->portForwards ? *nat->portForwards : none;
}

std::string draftDmzHost(const Draft& draft) {
    const auto& nat = draft.device.config.routerNat;
    return nat ? nat->dmzHostIp.value_or("") : std::string();
}

Draft withNewPortForward(Draft draft) {
    model::PortForward rule;
    rule.id = model::newUuid();
    rule.externalPort = "";
    rule.internalPort = "";
    rule.internalIp = "";
    rule.protocol = "TCP";
    natOf(draft).portForwards->push_back(std::move(rule));
    return draft;
}

Draft withoutPortForward(Draft draft, std::string_view ruleId) {
    std::erase_if(*natOf(draft).portForwards,
                  [&](const model::PortForward& rule) { return rule.id == ruleId; });
    return draft;
}

Draft withForwardMember(Draft draft, std::string_view ruleId, ForwardMember member,
                        std::string text) {
    auto& rules = *natOf(draft).portForwards;
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const model::PortForward& r) { return r.id == ruleId; });
    // An unknown id leaves the rules as they are, although natOf may have added an empty record.
    if (rule != rules.end())
        forwardMember(*rule, member) = std::move(text);
    return draft;
}

Draft withDmzHost(Draft draft, std::string text) {
    // Setting the host also leaves an empty rule list behind when there was none, since natOf adds
    // both.
    natOf(draft).dmzHostIp = std::move(text);
    return draft;
}

const sim::Assignment* wanAssignmentOf(const model::Device& router,
                                       const sim::Assignments& assignments) {
    return sim::routerWanAssignment(router, assignments);
}

} // namespace zyp::inspector
