#pragma once

#include "inspector/draft.h"

#include <string>

namespace zyp::inspector {

// The roles with every member present; members already there keep their values, missing ones
// get their empty default. Done before any change on the server's Algemeen tab or a role tab, so a
// change to one member never clears another.
model::ServerRoles completedRoles(const std::optional<model::ServerRoles>& roles);

// An edit of the draft's completed roles.
template <class Edit> Draft withRoles(Draft draft, Edit edit) {
    auto roles = completedRoles(draft.device.config.serverRoles);
    edit(roles);
    draft.device.config.serverRoles = std::move(roles);
    return draft;
}

// The server's "Start IP-reeks": stores the text and, when it allows, sets the end of the range to
// the start plus the pool size minus one in the same step.
Draft withDhcpStart(Draft draft, std::string text, double poolSize);

// What the server's "Subnetmasker (voor clients)" shows: the scope's own mask, else the server's
// mask, else nothing. The fallback is not written into the scope.
std::string shownDhcpMask(const Draft& draft);

// The consumer router's DHCP box: the roles become exactly the flag and the current scope.
Draft withRouterDhcpEnabled(Draft draft, bool enabled);

enum class ScopeMember { StartIp, EndIp, SubnetMask, Gateway, Dns, Dns2 };

// One member of the server's scope (roles completed first). The start goes through withDhcpStart
// and so needs the settings' dhcpPoolSize; 50 is that setting's default.
Draft withServerScopeMember(Draft draft, ScopeMember member, std::string text,
                            double poolSize = 50);
// One member of the consumer router's scope; a missing flag becomes false, a missing scope starts
// from four empty texts. No end address is filled in, and no other role member is added.
Draft withRouterScopeMember(Draft draft, ScopeMember member, std::string text);
// The text a scope member shows; empty when absent.
std::string scopeMemberText(const Draft& draft, ScopeMember member);

} // namespace zyp::inspector
