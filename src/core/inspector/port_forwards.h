#pragma once

#include "inspector/draft.h"
#include "sim/address_assignment.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::inspector {

const std::vector<model::PortForward>& draftPortForwards(const Draft& draft);
std::string draftDmzHost(const Draft& draft);

// Every edit creates the router's NAT record when the draft has none.
// Appends a TCP rule with a new random id and three empty texts.
Draft withNewPortForward(Draft draft);
Draft withoutPortForward(Draft draft, std::string_view ruleId);
enum class ForwardMember { ExternalPort, InternalPort, InternalIp, Protocol };
Draft withForwardMember(Draft draft, std::string_view ruleId, ForwardMember member,
                        std::string text);
Draft withDmzHost(Draft draft, std::string text);

// The router's WAN address from the saved network's assignments, when it has received one.
const sim::Assignment* wanAssignmentOf(const model::Device& router,
                                       const sim::Assignments& assignments);

} // namespace zyp::inspector
