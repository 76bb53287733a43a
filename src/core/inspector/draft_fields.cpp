#include "inspector/draft_fields.h"

#include "inspector/firewall_edits.h"
#include "inspector/port_forwards.h"
#include "model/device_config.h"

#include <charconv>

namespace zyp::inspector {

namespace {

const model::OobManagement* oobOf(const Draft& draft) {
    const auto& roles = draft.device.config.serverRoles;
    return roles && roles->oobManagement ? &*roles->oobManagement : nullptr;
}

// A text member of the record that `pick` finds in the draft's device.
template <class Pick, class Record>
DraftText memberText(Pick pick, std::optional<std::string> Record::*member) {
    return {
        [pick, member](const Draft& draft) { return model::textOf(pick(draft.device).*member); },
        [pick, member](Draft draft, std::string text) {
            pick(draft.device).*member = std::move(text);
            return draft;
        }};
}

} // namespace

DraftText labelField() {
    return {[](const Draft& draft) { return draft.device.label; },
            [](Draft draft, std::string text) {
                draft.device.label = std::move(text);
                return draft;
            }};
}

DraftFlag managedField() {
    return {[](const Draft& draft) { return model::flagOf(draft.device.managed); },
            [](Draft draft, bool on) {
                draft.device.managed = on;
                return draft;
            }};
}

DraftText portCountField() {
    return {[](const Draft& draft) { return std::to_string(draftPortCount(draft)); },
            [](Draft draft, std::string text) {
                std::int64_t count = 0;
                std::from_chars(text.data(), text.data() + text.size(), count);
                draft.device.portCount = count;
                return draft;
            }};
}

DraftText managementIpField() {
    return {[](const Draft& draft) { return draftManagementIp(draft); },
            [](Draft draft, std::string text) {
                draft.device.managementIp = std::move(text);
                return draft;
            }};
}

DraftText deviceField(std::optional<std::string> model::Device::*member) {
    return memberText(
        [](auto& device) -> auto& { return device; }, member);
}

DraftText configField(std::optional<std::string> model::DeviceConfig::*member) {
    return memberText(
        [](auto& device) -> auto& { return device.config; }, member);
}

DraftFlag oobEnabledField() {
    return {[](const Draft& draft) {
                const auto* oob = oobOf(draft);
                return oob != nullptr && model::flagOf(oob->enabled);
            },
            [](Draft draft, bool on) {
                // Unticking only hides the fields: their texts stay in the draft.
                return withRoles(std::move(draft), [on](model::ServerRoles& roles) {
                    roles.oobManagement->enabled = on;
                });
            }};
}

DraftText oobField(std::optional<std::string> model::OobManagement::*member) {
    return {[member](const Draft& draft) {
                const auto* oob = oobOf(draft);
                return oob ? model::textOf((*oob).*member) : std::string();
            },
            [member](Draft draft, std::string text) {
                return withRoles(std::move(draft), [&](model::ServerRoles& roles) {
                    (*roles.oobManagement).*member = std::move(text);
                });
            }};
}

DraftFlag roleField(std::optional<bool> model::ServerRoles::*flag) {
    return {[flag](const Draft& draft) {
                const auto& roles = draft.device.config.serverRoles;
                return roles && model::flagOf((*roles).*flag);
            },
            [flag](Draft draft, bool on) {
                return withRoles(std::move(draft),
                                 [flag, on](model::ServerRoles& roles) { roles.*flag = on; });
            }};
}

DraftText webHtmlField() {
    return {[](const Draft& draft) {
                const auto& roles = draft.device.config.serverRoles;
                return roles ? model::textOf(roles->webHtml) : std::string();
            },
            [](Draft draft, std::string html) {
                return withRoles(std::move(draft), [&](model::ServerRoles& roles) {
                    roles.webHtml = std::move(html);
                });
            }};
}

DraftFlag firewallEnabledField() {
    return {draftFirewallEnabled,
            [](Draft draft, bool on) { return withFirewallEnabled(std::move(draft), on); }};
}

DraftText dmzHostField() {
    return {draftDmzHost,
            [](Draft draft, std::string text) { return withDmzHost(std::move(draft), text); }};
}

DraftText serverScopeField(ScopeMember member, const double& poolSize) {
    return {[member](const Draft& draft) {
                return member == ScopeMember::SubnetMask ? shownDhcpMask(draft)
                                                         : scopeMemberText(draft, member);
            },
            [member, &poolSize](Draft draft, std::string text) {
                return withServerScopeMember(std::move(draft), member, std::move(text), poolSize);
            }};
}

DraftFlag routerDhcpField() {
    return {[](const Draft& draft) {
                const auto& roles = draft.device.config.serverRoles;
                return roles && roles->dhcpEnabled.value_or(false);
            },
            [](Draft draft, bool on) { return withRouterDhcpEnabled(std::move(draft), on); }};
}

DraftText routerScopeField(ScopeMember member) {
    return {[member](const Draft& draft) { return scopeMemberText(draft, member); },
            [member](Draft draft, std::string text) {
                return withRouterScopeMember(std::move(draft), member, std::move(text));
            }};
}

} // namespace zyp::inspector
