#pragma once

#include "inspector/draft.h"
#include "inspector/server_roles.h"

#include <functional>
#include <optional>
#include <string>

namespace zyp::inspector {

// One value of the draft that a window field shows and edits: how the field reads it from the
// draft, and the draft after the user typed or chose a new value.
template <class T> struct DraftField {
    std::function<T(const Draft&)> read;
    std::function<Draft(Draft, T)> write;
};
using DraftText = DraftField<std::string>;
using DraftFlag = DraftField<bool>;

DraftText labelField();
DraftFlag managedField();
// The port count as the decimal text a choice list holds.
DraftText portCountField();
DraftText managementIpField();
// A text member of the device itself or of its configuration (address fields, the IP mode): a new
// field of either needs no code here.
DraftText deviceField(std::optional<std::string> model::Device::*member);
DraftText configField(std::optional<std::string> model::DeviceConfig::*member);
// The server's mgmt0 port; edits complete the roles first, so no other member is lost.
DraftFlag oobEnabledField();
DraftText oobField(std::optional<std::string> model::OobManagement::*member);
// A server role switched on or off.
DraftFlag roleField(std::optional<bool> model::ServerRoles::*flag);
DraftText webHtmlField();
// The firewall's on/off box and the consumer router's DMZ host.
DraftFlag firewallEnabledField();
DraftText dmzHostField();
// One member of the server's DHCP pool. The mask shows the server's own while the pool has none
// (without writing it); a typed start fills in the end of a pool of `poolSize` addresses, read at
// each edit, since the setting may change while the window is open.
DraftText serverScopeField(ScopeMember member, const double& poolSize);
// The consumer router's DHCP box and one member of its scope.
DraftFlag routerDhcpField();
DraftText routerScopeField(ScopeMember member);

} // namespace zyp::inspector
