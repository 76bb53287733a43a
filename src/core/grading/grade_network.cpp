#include "grading/grade_network.h"

#include "grading/feedback_text.h"
#include "grading/named_target.h"
#include "help/knowledge_base.h"
#include "model/ascii_text.h"
#include "model/device_config.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "sim/ip_table.h"
#include "sim/network_evaluation.h"
#include "sim/ping_lines.h"

#include <optional>

namespace zyp::grading {

namespace {

// A failure is only a reason to say what happened; `passed` carries no text.
struct Outcome {
    bool passed = false;
    std::string happened;
    std::vector<std::string_view> articles;
    diagnosis::Diagnosis why = {};
};

Outcome because(Outcome outcome, diagnosis::Diagnosis why) {
    if (!outcome.passed)
        outcome.why = std::move(why);
    return outcome;
}

Outcome pass() {
    return {true, {}, {}};
}

Outcome fail(std::string happened, std::vector<std::string_view> articles) {
    return {false, std::move(happened), std::move(articles)};
}

Outcome missing(std::string_view name) {
    return fail(happened::deviceMissing(name), {articles::kPlacingDevices});
}

class Grader {
public:
    Grader(const model::Network& network, const model::GlobalSettings& settings)
        : m_network(network), m_settings(settings),
          m_evaluation(network.devices, network.cables, settings.autoMdix()) {}

    Outcome operator()(const PingCheck& check) const {
        const auto* source = sim::deviceByName(m_evaluation.devices, check.source);
        if (!source)
            return missing(check.source);
        // A named device is pinged wherever its address is now; an enterprise router answers on
        // an interface, so it is pinged at that interface's address.
        auto target = std::string(model::trimWhiteSpace(check.target));
        if (const auto named = namedTarget(m_evaluation.view, target)) {
            if (!named->address)
                return because(withoutAddress(check.expected, check.reason, *named->device,
                                              articles::kPingMessages),
                               diagnosis::explainAddress(inputs(), *named->device));
            target = named->device->type == model::DeviceType::RouterEnterprise ? *named->address
                                                                                : named->device->id;
        }
        // Reply times do not matter here; a fixed one keeps the outcome the same on every run.
        const auto plan = sim::planPing(m_evaluation.view, *source, target, [] { return 1; });
        const auto first = plan.lines.empty() ? std::string() : plan.lines.front();
        const bool answered = sim::pingSucceeded(plan.lines);
        if (answered)
            return check.expected == Expectation::Ok
                       ? pass()
                       : fail(happened::pingAnswered(), {articles::kPingMessages});
        if (check.expected == Expectation::Fail &&
            (!check.reason || anyLineContains(plan.lines, *check.reason)))
            return pass();
        const auto happenedText = check.expected == Expectation::Ok
                                      ? happened::pingFailed(first)
                                      : happened::pingOtherReason(first, *check.reason);
        return because(fail(happenedText, {articles::kPingMessages}),
                       diagnosis::explainPing(inputs(), *source, target));
    }

    Outcome operator()(const BrowseCheck& check) const {
        const auto* source = sim::deviceByName(m_evaluation.devices, check.source);
        if (!source)
            return missing(check.source);
        // A named device's page is asked for at its address, as a student would type it.
        auto typed = check.text;
        if (const auto named = namedTarget(m_evaluation.view, typed)) {
            if (!named->address)
                return because(withoutAddress(check.expected, check.reason, *named->device,
                                              articles::kBrowserMessages),
                               diagnosis::explainAddress(inputs(), *named->device));
            typed = *named->address;
        }
        const auto result = sim::evaluateWebRequest(m_evaluation.view, *source, typed,
                                                    m_settings.allowEnterpriseRouterWebGui());
        if (!result)
            return fail(happened::pageFailed(""), {articles::kBrowserMessages});
        const auto& page = result->page;
        const auto text = sim::pageText(m_evaluation.view, page);
        const bool failed = page.status == sim::PageStatus::Fail;
        if (check.expected == Expectation::Fail) {
            if (!failed)
                return fail(happened::pageOpened(page.status, text), {articles::kBrowserMessages});
            if (check.reason && !containsFolded(text, *check.reason))
                return because(fail(happened::pageOtherReason(text, *check.reason),
                                    {articles::kBrowserMessages}),
                               diagnosis::explainBrowse(inputs(), *source, typed));
            return pass();
        }
        if (failed)
            return because(fail(happened::pageFailed(text), {articles::kBrowserMessages}),
                           diagnosis::explainBrowse(inputs(), *source, typed));
        if (check.page && sim::pageStatusKey(page.status) != *check.page)
            return fail(happened::pageOtherKind(page.status, text, *check.page),
                        {articles::kBrowserMessages});
        if (check.titleContains && !containsFolded(text, *check.titleContains))
            return fail(happened::titleLacks(text, *check.titleContains),
                        {articles::kBrowserMessages});
        return pass();
    }

    Outcome operator()(const NameCheck& check) const {
        const auto* source = sim::deviceByName(m_evaluation.devices, check.source);
        if (!source)
            return missing(check.source);
        const auto* expected =
            check.device ? sim::deviceByName(m_evaluation.devices, *check.device) : nullptr;
        if (check.device && !expected)
            return missing(*check.device);
        const auto address = sim::resolveName(m_evaluation.view, *source, check.name);
        if (check.expected == Expectation::Fail)
            return address ? fail(happened::nameFound(check.name, *address), {articles::kDnsServer})
                           : pass();
        if (!address)
            return because(
                fail(happened::nameNotFound(check.name, source->label), {articles::kDnsServer}),
                diagnosis::explainBrowse(inputs(), *source, check.name));
        if (!expected)
            return pass();
        const auto* found = sim::resolveTarget(*address, m_evaluation.view).device;
        if (found == expected)
            return pass();
        return fail(happened::nameLeadsElsewhere(check.name, *address,
                                                 found ? found->label : std::string(),
                                                 expected->label),
                    {articles::kDnsServer});
    }

    Outcome operator()(const ConflictCheck& check) const {
        // Counted whatever the warnings setting: that only decides what the window marks.
        const auto table = sim::ipTable(m_evaluation.devices, m_network.cables,
                                        m_evaluation.status.assignments, true);
        std::vector<std::string> rows;
        for (const auto& row : table.rows) {
            if (row.conflict)
                rows.push_back(row.label);
        }
        const auto found = static_cast<std::int64_t>(rows.size());
        // The number must match exactly, and it counts marked rows, not pairs: with 3 rows marked
        // and 2 wanted the check fails and all three labels are cited.
        if (found == check.count)
            return pass();
        return fail(happened::conflictCount(found, check.count, rows), {articles::kStatusColours});
    }

    Outcome operator()(const DhcpCheck& check) const {
        const auto* device = sim::deviceByName(m_evaluation.devices, check.device);
        if (!device)
            return missing(check.device);
        const auto& assignments = m_evaluation.status.assignments;
        for (const auto& assignment : assignments) {
            if (sim::deviceIdOfNode(assignment.deviceId) == device->id)
                return pass();
        }
        const auto rows = sim::ipTableRows(*device, assignments);
        const auto status = rows.empty() ? std::string("-") : rows.front().address.status;
        auto outcome = fail(happened::noDhcpAddress(device->label, status),
                            {deviceTypeArticle(device->type), articles::kDhcpServer});
        // A device set to DHCP that got nothing has a cause worth explaining; a static one has
        // simply not been set to DHCP.
        if (model::isDhcpMode(*device))
            return because(std::move(outcome), diagnosis::explainAddress(inputs(), *device));
        return outcome;
    }

    Outcome operator()(const AddressModeCheck& check) const {
        const auto* device = sim::deviceByName(m_evaluation.devices, check.device);
        if (!device)
            return missing(check.device);
        const auto article = deviceTypeArticle(device->type);
        if (!hasAddressMode(device->type))
            return fail(happened::noAddressMode(device->label), {article});
        const bool dhcp = model::isDhcpMode(*device);
        if (dhcp == check.dhcp)
            return pass();
        return fail(happened::otherAddressMode(device->label, dhcp), {article});
    }

    Outcome operator()(const DnsRecordCheck& check) const {
        const auto* device = sim::deviceByName(m_evaluation.devices, check.device);
        if (!device)
            return missing(check.device);
        const auto wanted = model::asciiLower(model::trimWhiteSpace(check.name));
        std::optional<std::string> elsewhere;
        for (const auto& server : m_evaluation.devices) {
            if (!model::dnsRoleEnabled(server) || !server.config.serverRoles->dnsRecords)
                continue;
            for (const auto& record : *server.config.serverRoles->dnsRecords) {
                if (model::asciiLower(model::trimWhiteSpace(model::textOf(record.hostname))) !=
                    wanted)
                    continue;
                const auto address = model::trimWhiteSpace(model::textOf(record.ipAddress));
                if (sim::resolveTarget(address, m_evaluation.view).device == device)
                    return pass();
                if (!elsewhere)
                    elsewhere = std::string(address);
            }
        }
        if (!elsewhere)
            return fail(happened::noDnsRecord(check.name), {articles::kDnsServer});
        const auto* found = sim::resolveTarget(*elsewhere, m_evaluation.view).device;
        return fail(happened::recordLeadsElsewhere(check.name, *elsewhere,
                                                   found ? found->label : std::string(),
                                                   device->label),
                    {articles::kDnsServer});
    }

    Outcome operator()(const VlanCheck& check) const {
        const auto* device = sim::deviceByName(m_evaluation.devices, check.device);
        if (!device)
            return missing(check.device);
        const auto port = check.port - 1;
        if (device->type != model::DeviceType::Switch || !model::isManaged(*device))
            return fail(happened::noVlanSwitch(device->label), {articles::kVlans});
        if (port >= model::portCountOf(*device))
            return fail(happened::noSuchPort(device->label, check.port), {articles::kVlans});
        const auto name = model::interfaceName(*device, port);
        if (model::portMode(*device, port) != "access")
            return fail(happened::trunkPort(device->label, name, check.vlan), {articles::kVlans});
        const auto vlan = model::portVlan(*device, port);
        if (vlan == check.vlan)
            return pass();
        return fail(happened::otherVlan(device->label, name, vlan, check.vlan), {articles::kVlans});
    }

    Outcome operator()(const FirewallCheck& check) const {
        const auto* device = sim::deviceByName(m_evaluation.devices, check.device);
        if (!device)
            return missing(check.device);
        using model::DeviceType;
        if (!model::hasFirewall(device->type))
            return fail(happened::noFirewall(device->label), {articles::kFirewall});
        const auto port = check.port ? std::optional<std::string_view>(*check.port) : std::nullopt;
        const auto decision = device->type == DeviceType::RouterConsumer
                                  ? sim::wanFirewallDecision(*device, check.protocol, port)
                                  : sim::firewallDecision(*device, check.protocol, port);
        if (decision.allowed == check.allowed)
            return pass();
        const auto traffic = check.protocol + (check.port ? " poort " + *check.port : "");
        return fail(happened::otherFirewallDecision(device->label, traffic, decision.allowed,
                                                    !decision.enabled, decision.rule != nullptr),
                    {articles::kFirewall});
    }

private:
    static bool hasAddressMode(model::DeviceType type) { return model::isHost(type); }

    // Traffic to a device without an address cannot arrive; a rule that expects it to fail
    // passes, unless it asks for another reason.
    static Outcome withoutAddress(Expectation expected, const std::optional<std::string>& reason,
                                  const model::Device& device, std::string_view article) {
        const auto text = happened::targetWithoutAddress(device.label);
        if (expected == Expectation::Ok)
            return fail(text, {deviceTypeArticle(device.type), article});
        if (reason && !containsFolded(text, *reason))
            return fail(text + ", en dat is niet iets met " + inQuotes(*reason), {article});
        return pass();
    }

    diagnosis::Inputs inputs() const {
        return {m_evaluation.view, m_network.cables, m_settings.allowEnterpriseRouterWebGui()};
    }

    static bool anyLineContains(const std::vector<std::string>& lines, std::string_view part) {
        for (const auto& line : lines) {
            if (containsFolded(line, part))
                return true;
        }
        return false;
    }

    const model::Network& m_network;
    const model::GlobalSettings& m_settings;
    sim::NetworkEvaluation m_evaluation;
};

std::vector<Cause> causesOf(const model::Network& network, const diagnosis::Diagnosis& why) {
    std::vector<Cause> causes;
    for (const auto& finding : why.findings) {
        Cause cause{finding, {}, finding.article};
        if (const auto* device = model::deviceById(network, finding.deviceId))
            cause.device = device->label;
        if (const auto article = help::findArticle(finding.article))
            cause.articleTitle = article->article->title;
        causes.push_back(std::move(cause));
    }
    return causes;
}

} // namespace

std::string causeSentence(const std::vector<Cause>& causes) {
    if (causes.empty())
        return {};
    const auto& root = causes.front();
    std::string sentence = root.device.empty() ? "Oorzaak: " : "Oorzaak bij " + root.device + ": ";
    sentence += root.finding.text;
    if (!root.finding.todo.empty())
        sentence += (sentence.ends_with('.') ? " " : ". ") + root.finding.todo;
    if (sentence.ends_with('.'))
        sentence.pop_back();
    if (!root.articleTitle.empty())
        sentence += " (zie '" + root.articleTitle + "')";
    return sentence + ".";
}

std::string feedbackWithCause(const RuleResult& result) {
    const auto cause = causeSentence(result.causes);
    return cause.empty() ? result.feedback : result.feedback + " " + cause;
}

// Lowers ASCII letters and the accented Latin-1 capitals; other characters keep their case. The
// length in bytes stays the same in the second step, and the `i + 1` bound keeps the lookahead
// inside the text, also when it is empty.
std::string foldedCase(std::string_view text) {
    auto folded = model::asciiLower(text);
    // Latin-1 capitals in UTF-8 are 0xC3 0x80..0x9E (0x97 is the multiplication sign); their
    // small letters lie 0x20 higher.
    for (std::size_t i = 0; i + 1 < folded.size(); ++i) {
        const auto lead = static_cast<unsigned char>(folded[i]);
        const auto next = static_cast<unsigned char>(folded[i + 1]);
        if (lead == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            // "É" is 0xC3 0x89 and becomes 0xC3 0xA9, which is "é". The extra step then skips the
            // byte just written.
            folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

// Both sides are folded, so "É" in a rule matches "é" in a message. An empty part is found in any
// text.
bool containsFolded(std::string_view text, std::string_view part) {
    return foldedCase(text).find(foldedCase(part)) != std::string::npos;
}

NetworkGrade gradeNetwork(const model::Network& network, const RuleSet& rules,
                          const model::GlobalSettings& settings) {
    const Grader grader(network, settings);
    NetworkGrade grade;
    grade.maximum = maximumPoints(rules);
    for (const auto& rule : rules.rules) {
        const auto outcome = std::visit(grader, rule.check);
        RuleResult result;
        result.passed = outcome.passed;
        result.points = outcome.passed ? rule.points : 0;
        if (!outcome.passed) {
            result.feedback =
                feedbackSentence(rule.description, outcome.happened, outcome.articles);
            result.causes = causesOf(network, outcome.why);
        }
        grade.points += result.points;
        grade.rules.push_back(std::move(result));
    }
    return grade;
}

} // namespace zyp::grading
