#include "diagnosis/diagnosis.h"

namespace zyp::diagnosis {

const std::vector<std::string_view>& allCodes() {
    static const std::vector<std::string_view> codes{
        code::kDeviceOff,     code::kNoCablePath,  code::kVlanMismatch,    code::kNoAddress,
        code::kNoDhcpServer,  code::kDhcpPoolFull, code::kDifferentSubnet, code::kWrongGateway,
        code::kFirewall,      code::kNat,          code::kForwardTarget,   code::kNoDnsRecord,
        code::kUnknownTarget, code::kWrongPort,    code::kWebGuiOff,       code::kIpConflict};
    return codes;
}

Diagnosis explainPing(const Inputs&, const Device&, std::string_view) {
    return {};
}
Diagnosis explainBrowse(const Inputs&, const Device&, std::string_view) {
    return {};
}
Diagnosis explainAddress(const Inputs&, const Device&) {
    return {};
}

} // namespace zyp::diagnosis
