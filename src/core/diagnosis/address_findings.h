#pragma once

// Findings about one device's address: none, no DHCP answer, a full pool, an address another
// device of its domain uses, an address outside the subnet of its neighbours, a wrong gateway.

#include "diagnosis/diagnosis.h"

#include <optional>
#include <string>
#include <vector>

namespace zyp::diagnosis::detail {

// Why `device` has no usable address of its own; empty when it has one (or needs none).
std::vector<Finding> addressFindings(const Inputs& inputs, const Device& device);
// Why a consumer router's WAN side got no address from its provider.
std::vector<Finding> wanAddressFindings(const Inputs& inputs, const Device& router);
// Other devices of its broadcast domain that use the same address, one finding each.
std::vector<Finding> conflictFindings(const Inputs& inputs, const Device& device);

// One end of a test whose address is compared with the other's.
struct AddressEnd {
    const Device* device = nullptr;
    std::string address;
    std::string mask;
    std::string gateway; // empty when the end has none
    std::string nodeKey; // where its segment is looked up
};
// Which of two ends in different subnets is wrong, and what to do about it. The end whose address
// does not fit its own segment (outside its gateway's subnet, or outside the subnet the other
// devices of its segment share) is named; else `source`.
Finding subnetFinding(const Inputs& inputs, const AddressEnd& source, const AddressEnd& target);

// `lanDevice` uses a gateway other than `expected`, the address of `router` in its network.
Finding gatewayFinding(const Inputs& inputs, const Device& lanDevice, const std::string& expected,
                       const Device& router, std::string_view article);

} // namespace zyp::diagnosis::detail
