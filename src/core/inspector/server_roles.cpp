#include "inspector/server_roles.h"

#include "model/address_notation.h"

#include <algorithm>
#include <cmath>

namespace zyp::inspector {

namespace {

// `subnetMask` is not set here, because even an empty text would count as present and stop
// shownDhcpMask from falling back to the device's own mask.
model::DhcpScope emptyScope() {
    model::DhcpScope scope;
    scope.startIp = "";
    scope.endIp = "";
    scope.gateway = "";
    scope.dns = "";
    return scope;
}

model::OobManagement emptyOob() {
    model::OobManagement oob;
    oob.enabled = false;
    oob.ipAddress = "";
    oob.subnetMask = "";
    oob.gateway = "";
    return oob;
}

template <class T> void orDefault(std::optional<T>& member, T value) {
    // Only an absent member is filled; a stored false or empty text counts as present and is kept.
    if (!member)
        member = std::move(value);
}

// The member of a scope, const or not.
template <class Scope> auto& scopeMember(Scope& scope, ScopeMember member) {
    // The cases must all have the same type, because the return type is deduced as a single
    // reference type. A const scope yields a const reference, which lets scopeMemberText share
    // this switch.
    switch (member) {
    case ScopeMember::StartIp:
        return scope.startIp;
    case ScopeMember::EndIp:
        return scope.endIp;
    case ScopeMember::SubnetMask:
        return scope.subnetMask;
    case ScopeMember::Gateway:
        return scope.gateway;
    case ScopeMember::Dns:
        return scope.dns;
    case ScopeMember::Dns2:
        return scope.dns2;
    }
    return scope.startIp;
}

const model::DhcpScope* draftScope(const Draft& draft) {
    const auto& roles = draft.device.config.serverRoles;
    return roles && roles->dhcpScope ? &*roles->dhcpScope : nullptr;
}

// The pool size as a step of the last octet; the octet is clamped anyway, so a wild setting
// only needs to stay a number.
long long poolDelta(double poolSize) {
    // A pool of 50 addresses gives a step of 49, because the start address is itself part of the
    // pool. NaN and infinity give 0, since llround has no defined result for them.
    const double delta = poolSize - 1;
    if (!std::isfinite(delta))
        return 0;
    return std::llround(std::clamp(delta, -1000.0, 1000.0));
}

} // namespace

model::ServerRoles completedRoles(const std::optional<model::ServerRoles>& roles) {
    auto completed = roles.value_or(model::ServerRoles{});
    orDefault(completed.dhcpEnabled, false);
    orDefault(completed.dhcpScope, emptyScope());
    orDefault(completed.webEnabled, false);
    orDefault(completed.webHtml, std::string());
    orDefault(completed.dnsEnabled, false);
    orDefault(completed.dnsRecords, std::vector<model::DnsRecord>());
    orDefault(completed.fileEnabled, false);
    orDefault(completed.oobManagement, emptyOob());
    return completed;
}

Draft withDhcpStart(Draft draft, std::string text, double poolSize) {
    return withRoles(std::move(draft), [&](model::ServerRoles& roles) {
        auto& scope = *roles.dhcpScope;
        if (auto end = model::addToLastOctet(text, poolDelta(poolSize)))
            scope.endIp = std::move(*end);
        scope.startIp = std::move(text);
    });
}

std::string shownDhcpMask(const Draft& draft) {
    if (const auto* scope = draftScope(draft); scope && scope->subnetMask)
        return *scope->subnetMask;
    return draft.device.config.subnetMask.value_or("");
}

Draft withRouterDhcpEnabled(Draft draft, bool enabled) {
    const auto* scope = draftScope(draft);
    model::ServerRoles roles;
    roles.dhcpEnabled = enabled;
    roles.dhcpScope = scope ? *scope : emptyScope();
    draft.device.config.serverRoles = std::move(roles);
    return draft;
}

Draft withServerScopeMember(Draft draft, ScopeMember member, std::string text, double poolSize) {
    // The start is the one member that also moves another, the end of the range.
    if (member == ScopeMember::StartIp)
        return withDhcpStart(std::move(draft), std::move(text), poolSize);
    return withRoles(std::move(draft), [&](model::ServerRoles& roles) {
        scopeMember(*roles.dhcpScope, member) = std::move(text);
    });
}

Draft withRouterScopeMember(Draft draft, ScopeMember member, std::string text) {
    auto& roles = draft.device.config.serverRoles;
    if (!roles)
        roles.emplace();
    orDefault(roles->dhcpEnabled, false);
    orDefault(roles->dhcpScope, emptyScope());
    scopeMember(*roles->dhcpScope, member) = std::move(text);
    return draft;
}

std::string scopeMemberText(const Draft& draft, ScopeMember member) {
    const auto* scope = draftScope(draft);
    if (!scope)
        return {};
    return scopeMember(*scope, member).value_or("");
}

} // namespace zyp::inspector
