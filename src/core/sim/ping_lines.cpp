#include "sim/ping_lines.h"

#include "model/device_config.h"

#include <random>

namespace zyp::sim {

namespace {

// pingSucceeded looks for the first word of this prefix through a literal of its own, so change
// both together. No failure line may begin with that word.
constexpr std::string_view kReplyPrefix = "Antwoord van ";

std::vector<std::string> times(int count, std::string line) {
    return std::vector<std::string>(static_cast<std::size_t>(count), line);
}

std::string header(std::string_view name) {
    return "Pingen naar " + std::string(name) + " met 32 bytes data:";
}

// Reads target.device straight away, so planPing has to filter out Unresolved before calling this.
PingOutcome outcomeFor(const NetworkView& view, const Device& source,
                       const TargetResolution& target) {
    const auto& device = *target.device;
    switch (target.kind) {
    case TargetKind::EnterpriseRouterInterface: {
        const auto* interface = model::enterpriseInterfaceAt(device, target.port);
        return {device.label, interface ? interface->ipAddress : std::nullopt,
                interfaceReach(view, source, device, target.port)};
    }
    // ICMP without a port makes routerWanReach leave port forwards and the DMZ host aside, so the
    // router itself answers or blocks the ping.
    case TargetKind::RouterWan: {
        const auto* assignment = routerWanAssignment(device, view.assignments());
        return {device.label,
                assignment ? std::optional<std::string>(assignment->ipAddress) : std::nullopt,
                routerWanReach(view, source, device, "ICMP", std::nullopt)};
    }
    case TargetKind::ServerManagement:
        return {device.label, model::oobOf(device)->ipAddress,
                managementPortReach(view, source, device)};
    // Covers plain devices and switch management addresses. pingVerdict recognises a managed
    // switch by itself.
    default:
        return pingVerdict(view, source, device);
    }
}

} // namespace

std::vector<std::string> pingFailureLines(std::optional<PingReason> reason,
                                          const std::string& name) {
    if (!reason)
        return {"Onbekende fout."};
    // Reasons worded as a time-out fill four lines, one for each request. The others are reported
    // once.
    switch (*reason) {
    case PingReason::NoPhysicalPath:
        return {"Kan de bestemmingshost niet vinden: geen kabelverbinding."};
    case PingReason::VlanBlocked:
        return times(4, "Time-out bij wachten op antwoord (ander netwerksegment, wordt hier niet "
                        "doorgelaten).");
    case PingReason::NoIpSource:
        return {"Dit apparaat heeft zelf geen geldig IP-adres."};
    case PingReason::NoIpTarget:
        return {name + " heeft geen geldig IP-adres."};
    case PingReason::DifferentSubnet:
        return times(4, "Time-out bij wachten op antwoord.");
    case PingReason::NatBlocked:
        return times(4, "Time-out bij wachten op antwoord (geblokkeerd door NAT, geen "
                        "poort-forwarding ingesteld).");
    case PingReason::NoGatewayRoute:
        return {
            "Geen route naar bestemming: controleer de gateway-instelling van het LAN-apparaat."};
    case PingReason::DeviceOff:
        return {"Bestemmings- of bronapparaat staat uit of is nog aan het opstarten: verwerkt geen "
                "netwerkverkeer."};
    case PingReason::FirewallBlocked:
        return times(4, "Time-out bij wachten op antwoord (geblokkeerd door de firewall van het "
                        "doelapparaat).");
    case PingReason::ForwardTargetUnreachable:
        return times(4, "Time-out bij wachten op antwoord (doorgestuurd naar een intern adres dat "
                        "niet bereikbaar is).");
    }
    return {"Onbekende fout."};
}

int randomReplyTime() {
    // Each thread seeds its own generator on first use, so calls from different threads share no
    // state and need no lock.
    static thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 8)(generator);
}

std::optional<PingTarget> pingTargetOf(const NetworkView& view, const Device& source,
                                       std::string_view target) {
    if (const auto* device = view.device(target))
        return PingTarget{{TargetKind::Device, device, 0}, pingVerdict(view, source, *device)};
    const auto resolution = resolveTarget(target, view);
    if (resolution.kind == TargetKind::Unresolved)
        return std::nullopt;
    return PingTarget{resolution, outcomeFor(view, source, resolution)};
}

PingPlan planPing(const NetworkView& view, const Device& source, std::string_view target,
                  const ReplyTime& replyTime) {
    PingPlan plan;
    plan.targetDeviceId = view.device(target) ? view.device(target)->id : std::string(target);
    auto found = pingTargetOf(view, source, target);
    std::optional<PingOutcome> outcome;
    if (found)
        outcome = std::move(found->outcome);
    if (!outcome) {
        plan.header = header(target);
        plan.lines = times(4, "Kan de bestemmingshost niet vinden.");
        return plan;
    }
    plan.hops = outcome->verdict.hops;
    plan.header =
        header(outcome->address ? outcome->name + " [" + *outcome->address + "]" : outcome->name);
    if (!outcome->verdict.ok) {
        plan.lines = pingFailureLines(outcome->verdict.reason, outcome->name);
        return plan;
    }
    const auto address = outcome->address.value_or("");
    for (int i = 0; i < 4; ++i)
        plan.lines.push_back(std::string(kReplyPrefix) + address +
                             ": tijd=" + std::to_string(replyTime()) + "ms TTL=64");
    return plan;
}

bool pingSucceeded(const std::vector<std::string>& log) {
    for (const auto& line : log) {
        if (line.starts_with("Antwoord"))
            return true;
    }
    return false;
}

} // namespace zyp::sim
