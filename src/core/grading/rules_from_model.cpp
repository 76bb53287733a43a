#include "grading/rules_from_model.h"

#include "grading/named_target.h"
#include "model/address_notation.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "sim/ip_table.h"
#include "sim/network_evaluation.h"
#include "sim/ping_lines.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace zyp::grading {

namespace {

using model::DeviceType;

// The pointer refers into the device list given to namedDevices, so a Named must not outlive that
// list.
struct Named {
    const model::Device* device;
    std::string name; // as the rules name it: the label, or the id when the label is ambiguous
};

constexpr bool isPc(DeviceType type) {
    return type == DeviceType::Pc;
}

// The devices of the kinds `keep` accepts, by the name the rules give them.
std::vector<Named> namedDevices(const sim::Devices& devices, bool (*keep)(DeviceType)) {
    std::vector<Named> named;
    for (const auto& device : devices) {
        if (!keep(device.type))
            continue;
        const bool labelFindsIt = sim::deviceByName(devices, device.label) == &device &&
                                  !model::trimWhiteSpace(device.label).empty();
        named.push_back({&device, labelFindsIt ? device.label : device.id});
    }
    std::stable_sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        return sim::plainNameLess(a.name, b.name);
    });
    return named;
}

// An assignment carries a node id, which deviceIdOfNode turns into a device id before comparing;
// one match is enough.
bool hasDhcpAddress(const sim::NetworkEvaluation& evaluation, const model::Device& device) {
    const auto& assignments = evaluation.status.assignments;
    return std::any_of(assignments.begin(), assignments.end(), [&](const sim::Assignment& a) {
        return sim::deviceIdOfNode(a.deviceId) == device.id;
    });
}

// Text that only grows. Keys written with line() after rule() belong to that rule until the next
// rule() starts a new block.
class RulesText {
public:
    void comment(std::string_view text) { m_text += "# " + std::string(text) + "\n"; }

    // The description is escaped here, but checkLine is copied as it is, so the caller must pass a
    // finished TOML line.
    void rule(std::string_view description, std::string_view checkLine) {
        m_text += "\n[[regel]]\nomschrijving = " + tomlString(description) + "\npunten = 1\n" +
                  std::string(checkLine) + "\n";
    }
    void line(std::string_view key, std::string_view value) {
        m_text += std::string(key) + " = " + tomlString(value) + "\n";
    }
    void blank() { m_text += "\n"; }

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

std::string pairOf(std::string_view key, std::string_view first, std::string_view second) {
    return std::string(key) + " = [" + tomlString(first) + ", " + tomlString(second) + "]";
}

// Both ends by name: a student's DHCP may hand the addresses out in another order.
void pingRules(const sim::NetworkEvaluation& evaluation, RulesText& out) {
    const auto ends = namedDevices(evaluation.devices, model::isHost);
    std::vector<bool> reachable;
    for (const auto& target : ends) {
        reachable.push_back(reachableAddress(evaluation.view, *target.device).has_value());
        if (!reachable.back()) {
            out.blank();
            out.comment(target.name +
                        " heeft in het model geen IP-adres: geen pingregels ernaartoe.");
        }
    }
    for (const auto& source : ends) {
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const auto& target = ends[i];
            if (source.device == target.device || !reachable[i])
                continue;
            const auto plan =
                sim::planPing(evaluation.view, *source.device, target.device->id, [] { return 1; });
            if (sim::pingSucceeded(plan.lines)) {
                out.rule(source.name + " pingt " + target.name,
                         pairOf("ping", source.name, target.name));
                out.line("verwacht", "ok");
            } else {
                out.rule(source.name + " kan " + target.name + " niet pingen",
                         pairOf("ping", source.name, target.name));
                out.line("verwacht", "fout");
                if (!plan.lines.empty())
                    out.line("reden", plan.lines.front());
            }
        }
    }
}

// Every PC that reaches the internet in the model.
void internetRules(const sim::NetworkEvaluation& evaluation, const model::GlobalSettings& settings,
                   RulesText& out) {
    for (const auto& pc : namedDevices(evaluation.devices, isPc)) {
        const auto result = sim::evaluateWebRequest(evaluation.view, *pc.device, "internet",
                                                    settings.allowEnterpriseRouterWebGui());
        if (result && result->page.isInternet) {
            out.rule(pc.name + " komt op het internet", pairOf("browse", pc.name, "internet"));
            out.line("verwacht", "ok");
        }
    }
}

// The label of the device an address leads to, when that label names it in a rules file.
std::optional<std::string> deviceNameAt(const sim::NetworkEvaluation& evaluation,
                                        std::string_view address) {
    const auto* device = sim::resolveTarget(address, evaluation.view).device;
    if (!device)
        return std::nullopt;
    const auto* byLabel = sim::deviceByName(evaluation.devices, device->label);
    return byLabel == device && !model::trimWhiteSpace(device->label).empty() ? device->label
                                                                              : device->id;
}

// The names in the records of the model's DNS servers that `keep` accepts, each once (case
// ignored), in record order.
template <typename Keep>
std::vector<std::string> recordNames(const sim::NetworkEvaluation& evaluation, Keep keep) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& server : evaluation.devices) {
        if (!model::dnsRoleEnabled(server) || !server.config.serverRoles->dnsRecords)
            continue;
        for (const auto& record : *server.config.serverRoles->dnsRecords) {
            const auto name = std::string(model::trimWhiteSpace(model::textOf(record.hostname)));
            if (!name.empty() && keep(record) && seen.insert(model::asciiLower(name)).second)
                names.push_back(name);
        }
    }
    return names;
}

// Every name in the records of the model's DNS servers, each once, in record order.
std::vector<std::string> dnsNames(const sim::NetworkEvaluation& evaluation) {
    return recordNames(evaluation, [](const model::DnsRecord&) { return true; });
}

// A name check from every PC for every name its DNS servers answer in the model, with the device
// the name leads to.
void nameRules(const sim::NetworkEvaluation& evaluation, RulesText& out) {
    const auto names = dnsNames(evaluation);
    for (const auto& pc : namedDevices(evaluation.devices, isPc)) {
        for (const auto& name : names) {
            const auto address = sim::resolveName(evaluation.view, *pc.device, name);
            if (!address)
                continue;
            const auto device = deviceNameAt(evaluation, *address);
            out.rule(pc.name + " vindt " + name + (device ? " bij " + *device : std::string()),
                     pairOf("naam", pc.name, name));
            out.line("verwacht", "ok");
            if (device)
                out.line("wijst_naar", *device);
        }
    }
}

// Host names that a DNS server maps to a server with the web role, each once, in record order.
std::vector<std::string> webHostNames(const sim::NetworkEvaluation& evaluation) {
    return recordNames(evaluation, [&evaluation](const model::DnsRecord& record) {
        const auto* web = sim::deviceByAddress(
            model::trimWhiteSpace(model::textOf(record.ipAddress)), evaluation.view);
        return web && web->type == DeviceType::Server && model::webRoleEnabled(*web);
    });
}

void browseRules(const sim::NetworkEvaluation& evaluation, const model::GlobalSettings& settings,
                 RulesText& out) {
    const auto hosts = webHostNames(evaluation);
    for (const auto& pc : namedDevices(evaluation.devices, isPc)) {
        for (const auto& host : hosts) {
            const auto result = sim::evaluateWebRequest(evaluation.view, *pc.device, host,
                                                        settings.allowEnterpriseRouterWebGui());
            if (!result)
                continue;
            const auto& page = result->page;
            if (page.status == sim::PageStatus::Fail) {
                out.rule(pc.name + " kan " + host + " niet openen",
                         pairOf("browse", pc.name, host));
                out.line("verwacht", "fout");
                out.line("reden", page.message);
            } else {
                out.rule(pc.name + " opent " + host, pairOf("browse", pc.name, host));
                out.line("verwacht", "ok");
                out.line("pagina", sim::pageStatusKey(page.status));
            }
        }
    }
}

void dhcpRules(const sim::NetworkEvaluation& evaluation, RulesText& out) {
    const auto all = namedDevices(evaluation.devices, model::isDhcpClient);
    for (const auto& client : all) {
        if (hasDhcpAddress(evaluation, *client.device))
            out.rule(client.name + " krijgt een adres via DHCP",
                     "dhcp = " + tomlString(client.name));
    }
}

void conflictRule(const model::Network& network, const sim::NetworkEvaluation& evaluation,
                  RulesText& out) {
    const auto table =
        sim::ipTable(evaluation.devices, network.cables, evaluation.status.assignments, true);
    const bool any = std::any_of(table.rows.begin(), table.rows.end(),
                                 [](const sim::IpDialogRow& row) { return row.conflict; });
    // A rule for zero conflicts would fail on the model itself, so a remark takes its place.
    if (any) {
        out.blank();
        out.comment("Het model heeft zelf IP-conflicten: geen regel voor conflicten.");
        return;
    }
    out.rule("Geen IP-conflicten", "conflicten = 0");
}

} // namespace

std::string tomlString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character; as unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string rulesFromModel(const model::Network& network, const model::GlobalSettings& settings,
                           std::string_view title, const std::optional<std::string>& tab) {
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    RulesText out;
    out.comment("Regels gemaakt uit een modelantwoord. Het model haalt ze allemaal.");
    out.comment("Verwijder de regels die niet tellen en pas de punten aan.");
    out.line("titel", title);
    if (tab)
        out.line("tabblad", *tab);
    pingRules(evaluation, out);
    internetRules(evaluation, settings, out);
    nameRules(evaluation, out);
    browseRules(evaluation, settings, out);
    dhcpRules(evaluation, out);
    conflictRule(network, evaluation, out);
    return out.text();
}

} // namespace zyp::grading
