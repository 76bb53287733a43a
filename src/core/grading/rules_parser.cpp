#include "grading/rules_parser.h"

#include "grading/feedback_text.h"
#include "model/ascii_text.h"
#include "model/device_ports.h"
#include "sim/web_request.h"

#include <algorithm>
#include <array>
#include <optional>
#include <toml++/toml.h>

namespace zyp::grading {

namespace {

// The bound itself is allowed: punten = 1000 is accepted and 1001 is refused.
constexpr std::int64_t kMostPoints = 1000;
constexpr std::int64_t kMostConflicts = 100000;

constexpr std::array<std::string_view, 9> kCheckKeys{
    "ping", "browse", "naam", "conflicten", "dhcp", "adresmodus", "dnsrecord", "vlan", "firewall"};
constexpr std::array<std::string_view, 16> kRuleKeys{
    "omschrijving", "punten",     "ping",        "browse",    "naam",     "conflicten",
    "dhcp",         "adresmodus", "dnsrecord",   "vlan",      "firewall", "verwacht",
    "reden",        "pagina",     "titel_bevat", "wijst_naar"};
constexpr std::string_view kChecksInWords =
    "ping, browse, naam, conflicten, dhcp, adresmodus, dnsrecord, vlan of firewall";
constexpr std::array<std::string_view, 3> kTopKeys{"titel", "tabblad", "regel"};

// An exact comparison, so Ping with a capital is an unknown key.
template <std::size_t N>
bool isOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string_view typeName(toml::node_type type) {
    switch (type) {
    case toml::node_type::string:
        return "tekst";
    case toml::node_type::integer:
        return "een geheel getal";
    case toml::node_type::floating_point:
        return "een kommagetal";
    case toml::node_type::boolean:
        return "true of false";
    case toml::node_type::array:
        return "een lijst";
    case toml::node_type::table:
        return "een tabel";
    // TOML's date, time and date-time values share this one description.
    default:
        return "een datum of tijd";
    }
}

RulesError errorAt(const toml::source_region& where, std::string message) {
    return {static_cast<int>(std::max<toml::source_index>(where.begin.line, 1)),
            static_cast<int>(std::max<toml::source_index>(where.begin.column, 1)),
            std::move(message)};
}

bool before(const toml::source_region& a, const toml::source_region& b) {
    return std::pair(a.begin.line, a.begin.column) < std::pair(b.begin.line, b.begin.column);
}

// Collects every problem; the earliest in the text is the one reported, so the teacher fixes the
// file from the top whatever order the keys are visited in.
class Problems {
public:
    void add(const toml::source_region& where, std::string message) {
        auto error = errorAt(where, std::move(message));
        // The comparison is strict, so of two problems at the same position the one added first
        // stays.
        if (!m_first ||
            std::pair(error.line, error.column) < std::pair(m_first->line, m_first->column))
            m_first = std::move(error);
    }
    const std::optional<RulesError>& first() const { return m_first; }

private:
    std::optional<RulesError> m_first;
};

// Accepts an empty string; callers that need real content use filledText.
std::optional<std::string> text(const toml::node& node, std::string_view key, Problems& problems) {
    if (const auto* value = node.as_string())
        return value->get();
    problems.add(node.source(), inQuotes(key) +
                                    " moet tekst zijn (tussen aanhalingstekens), niet " +
                                    std::string(typeName(node.type())) + ".");
    return std::nullopt;
}

std::optional<std::string> filledText(const toml::node& node, std::string_view key,
                                      std::string_view what, Problems& problems) {
    auto value = text(node, key, problems);
    // Trimming serves only this test. The value is returned as typed, with any spaces around it.
    if (value && model::trimWhiteSpace(*value).empty()) {
        problems.add(node.source(), inQuotes(key) + ": " + std::string(what) + " ontbreekt.");
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> count(const toml::node& node, std::string_view key, std::int64_t most,
                                  Problems& problems) {
    const auto* value = node.as_integer();
    // as_integer gives null for other types, so 5.0 and "5" are refused along with negative
    // numbers. Both 0 and the upper bound are accepted.
    if (!value || value->get() < 0 || value->get() > most) {
        problems.add(node.source(), inQuotes(key) + " moet een geheel getal van 0 tot en met " +
                                        std::to_string(most) + " zijn.");
        return std::nullopt;
    }
    return value->get();
}

// ["BRON", "DOEL"]: two names, neither blank.
std::optional<std::pair<std::string, std::string>>
namePair(const toml::node& node, std::string_view key, std::string_view second, Problems& problems,
         std::string_view first = "BRON") {
    const auto* list = node.as_array();
    const auto shape = inQuotes(key) + " moet een lijst van twee teksten zijn: [\"" +
                       std::string(first) + "\", \"" + std::string(second) + "\"].";
    if (!list || list->size() != 2) {
        problems.add(node.source(), shape);
        return std::nullopt;
    }
    const auto* source = (*list)[0].as_string();
    const auto* target = (*list)[1].as_string();
    if (!source || !target) {
        problems.add(node.source(), shape);
        return std::nullopt;
    }
    if (model::trimWhiteSpace(source->get()).empty()) {
        problems.add((*list)[0].source(), inQuotes(key) + ": " +
                                              (first == "BRON" ? std::string("de naam van het "
                                                                             "bronapparaat")
                                                               : std::string(first)) +
                                              " ontbreekt.");
        return std::nullopt;
    }
    if (model::trimWhiteSpace(target->get()).empty()) {
        problems.add((*list)[1].source(),
                     inQuotes(key) + ": " + std::string(second) + " ontbreekt.");
        return std::nullopt;
    }
    return std::pair(source->get(), target->get());
}

// A whole number in a list, within bounds; `what` names it in the message.
std::optional<std::int64_t> listNumber(const toml::node& node, std::string_view key,
                                       std::string_view what, std::int64_t least, std::int64_t most,
                                       Problems& problems) {
    const auto* value = node.as_integer();
    if (!value || value->get() < least || value->get() > most) {
        problems.add(node.source(), inQuotes(key) + ": " + std::string(what) +
                                        " is een geheel getal van " + std::to_string(least) +
                                        " tot en met " + std::to_string(most) + ".");
        return std::nullopt;
    }
    return value->get();
}

// ["SWITCH", POORT, VLAN]
std::optional<Check> vlanOf(const toml::node& node, Problems& problems) {
    const auto* list = node.as_array();
    if (!list || list->size() != 3 || !(*list)[0].as_string()) {
        problems.add(node.source(), "\"vlan\" moet een lijst zijn van de switch, het poortnummer "
                                    "en het VLAN: [\"Switch-1\", 3, 10].");
        return std::nullopt;
    }
    const auto device = filledText((*list)[0], "vlan", "de naam van de switch", problems);
    const auto port = listNumber((*list)[1], "vlan", "het poortnummer (Fa0/1 is 1)", 1,
                                 model::kMaxPortCount, problems);
    const auto vlan = listNumber((*list)[2], "vlan", "het VLAN", 1, 4094, problems);
    if (!device || !port || !vlan)
        return std::nullopt;
    return VlanCheck{*device, *port, *vlan};
}

// ["APPARAAT", "TCP", 80], ["APPARAAT", "UDP"] or ["APPARAAT", "ICMP"]
std::optional<FirewallCheck> firewallOf(const toml::node& node, Problems& problems) {
    const auto* list = node.as_array();
    if (!list || list->size() < 2 || list->size() > 3 || !(*list)[0].as_string() ||
        !(*list)[1].as_string()) {
        problems.add(node.source(), "\"firewall\" moet een lijst zijn van het apparaat, het "
                                    "protocol en de poort: [\"Webserver-1\", \"TCP\", 80] of "
                                    "[\"Webserver-1\", \"ICMP\"].");
        return std::nullopt;
    }
    FirewallCheck check;
    const auto device = filledText((*list)[0], "firewall", "de naam van het apparaat", problems);
    check.protocol = model::asciiLower(model::trimWhiteSpace((*list)[1].as_string()->get()));
    std::transform(check.protocol.begin(), check.protocol.end(), check.protocol.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (check.protocol != "TCP" && check.protocol != "UDP" && check.protocol != "ICMP") {
        problems.add((*list)[1].source(), "\"firewall\": het protocol is TCP, UDP of ICMP, niet " +
                                              inQuotes((*list)[1].as_string()->get()) + ".");
        return std::nullopt;
    }
    if (list->size() == 3) {
        if (check.protocol == "ICMP") {
            problems.add((*list)[2].source(), "\"firewall\": ICMP heeft geen poort.");
            return std::nullopt;
        }
        const auto port = listNumber((*list)[2], "firewall", "de poort", 1, 65535, problems);
        if (!port)
            return std::nullopt;
        check.port = std::to_string(*port);
    }
    if (!device)
        return std::nullopt;
    check.device = *device;
    return check;
}

// verwacht = "toestaan" or "blokkeren", for a firewall rule.
std::optional<bool> decisionOf(const toml::table& rule, Problems& problems) {
    const auto* verwacht = rule.get("verwacht");
    if (!verwacht) {
        problems.add(rule.source(), "Bij \"firewall\" hoort verwacht = \"toestaan\" of verwacht = "
                                    "\"blokkeren\".");
        return std::nullopt;
    }
    const auto value = text(*verwacht, "verwacht", problems);
    if (!value)
        return std::nullopt;
    if (*value != "toestaan" && *value != "blokkeren") {
        problems.add(verwacht->source(), "Bij \"firewall\" is \"verwacht\" \"toestaan\" of "
                                         "\"blokkeren\", niet " +
                                             inQuotes(*value) + ".");
        return std::nullopt;
    }
    return *value == "toestaan";
}

bool isPageKey(std::string_view key) {
    using sim::PageStatus;
    // Fail is left out because a page that does not open is written as verwacht = "fout". The
    // message about pagina in checkOf lists the same keys and has to follow this list.
    for (const auto status :
         {PageStatus::Ok, PageStatus::Webpage, PageStatus::RouterWebgui, PageStatus::SwitchWebgui,
          PageStatus::EnterpriseRouterWebgui, PageStatus::ServerManagementWebgui}) {
        if (sim::pageStatusKey(status) == key)
            return true;
    }
    return false;
}

// The ping and browse checks share the expectation and the reason.
struct Expected {
    Expectation expectation = Expectation::Ok;
    std::optional<std::string> reason;
};

// Empty only when verwacht is absent or unusable. A problem with reden still gives a result,
// without the reason, so that the caller can go on checking the other keys.
std::optional<Expected> expectedOf(const toml::table& rule, std::string_view checkKey,
                                   Problems& problems) {
    const auto* verwacht = rule.get("verwacht");
    if (!verwacht) {
        // There is no node for a key that is absent, so the problem is placed at the rule itself.
        problems.add(rule.source(), "Bij " + inQuotes(checkKey) +
                                        " hoort verwacht = \"ok\" of verwacht = \"fout\".");
        return std::nullopt;
    }
    const auto value = text(*verwacht, "verwacht", problems);
    if (!value)
        return std::nullopt;
    if (*value != "ok" && *value != "fout") {
        problems.add(verwacht->source(),
                     "\"verwacht\" moet \"ok\" of \"fout\" zijn, niet " + inQuotes(*value) + ".");
        return std::nullopt;
    }
    Expected expected;
    expected.expectation = *value == "ok" ? Expectation::Ok : Expectation::Fail;
    if (const auto* reden = rule.get("reden")) {
        if (expected.expectation == Expectation::Ok)
            problems.add(reden->source(), "\"reden\" hoort alleen bij verwacht = \"fout\".");
        else
            expected.reason = filledText(*reden, "reden", "de tekst", problems);
    }
    return expected;
}

// Keys that only make sense with some checks.
void refuseKeys(const toml::table& rule, std::initializer_list<std::string_view> keys,
                std::string_view allowedWith, Problems& problems) {
    // Each listed key that is present adds its own problem; Problems then keeps the earliest.
    for (const auto key : keys) {
        if (const auto* node = rule.get(key))
            problems.add(node->source(),
                         inQuotes(key) + " hoort alleen bij " + std::string(allowedWith) + ".");
    }
}

std::optional<Check> checkOf(const toml::table& rule, std::string_view key, const toml::node& node,
                             Problems& problems) {
    if (key != "naam")
        refuseKeys(rule, {"wijst_naar"}, "naam", problems);
    if (key == "naam") {
        refuseKeys(rule, {"reden"}, "ping of browse", problems);
        refuseKeys(rule, {"pagina", "titel_bevat"}, "browse", problems);
        const auto names = namePair(node, key, "NAAM", problems);
        const auto expected = expectedOf(rule, key, problems);
        NameCheck check;
        if (const auto* device = rule.get("wijst_naar")) {
            if (expected && expected->expectation == Expectation::Fail)
                problems.add(device->source(),
                             "\"wijst_naar\" hoort alleen bij verwacht = \"ok\".");
            else
                check.device =
                    filledText(*device, "wijst_naar", "de naam van het apparaat", problems);
        }
        if (!names || !expected)
            return std::nullopt;
        check.source = names->first;
        check.name = names->second;
        check.expected = expected->expectation;
        return check;
    }
    if (key == "ping" || key == "browse") {
        const bool isPing = key == "ping";
        refuseKeys(rule, {"conflicten", "dhcp"}, "een eigen regel", problems);
        const auto names = namePair(node, key, isPing ? "DOEL" : "ADRES", problems);
        const auto expected = expectedOf(rule, key, problems);
        if (isPing) {
            refuseKeys(rule, {"pagina", "titel_bevat"}, "browse", problems);
            if (!names || !expected)
                return std::nullopt;
            return PingCheck{names->first, names->second, expected->expectation, expected->reason};
        }
        BrowseCheck browse;
        if (const auto* pagina = rule.get("pagina")) {
            browse.page = text(*pagina, "pagina", problems);
            if (browse.page && !isPageKey(*browse.page))
                problems.add(pagina->source(),
                             "\"pagina\" moet een van ok, webpage, router-webgui, switch-webgui, "
                             "enterprise-router-webgui of server-management-webgui zijn.");
        }
        if (const auto* title = rule.get("titel_bevat"))
            browse.titleContains = filledText(*title, "titel_bevat", "de tekst", problems);
        if (expected && expected->expectation == Expectation::Fail)
            refuseKeys(rule, {"pagina", "titel_bevat"}, "verwacht = \"ok\"", problems);
        if (!names || !expected)
            return std::nullopt;
        browse.source = names->first;
        browse.text = names->second;
        browse.expected = expected->expectation;
        browse.reason = expected->reason;
        return browse;
    }
    if (key == "firewall") {
        refuseKeys(rule, {"reden"}, "ping of browse", problems);
        refuseKeys(rule, {"pagina", "titel_bevat"}, "browse", problems);
        auto check = firewallOf(node, problems);
        const auto allowed = decisionOf(rule, problems);
        if (!check || !allowed)
            return std::nullopt;
        check->allowed = *allowed;
        return check;
    }
    refuseKeys(rule, {"verwacht", "reden"}, "ping, browse, naam of firewall", problems);
    refuseKeys(rule, {"pagina", "titel_bevat"}, "browse", problems);
    if (key == "adresmodus") {
        const auto pair = namePair(node, key, "dhcp", problems, "APPARAAT");
        if (!pair)
            return std::nullopt;
        if (pair->second != "statisch" && pair->second != "dhcp") {
            problems.add(node.as_array()->get(1)->source(),
                         "\"adresmodus\": de tweede tekst is \"statisch\" of \"dhcp\", niet " +
                             inQuotes(pair->second) + ".");
            return std::nullopt;
        }
        return AddressModeCheck{pair->first, pair->second == "dhcp"};
    }
    if (key == "dnsrecord") {
        const auto pair = namePair(node, key, "APPARAAT", problems, "NAAM");
        return pair ? std::optional<Check>(DnsRecordCheck{pair->first, pair->second})
                    : std::nullopt;
    }
    if (key == "vlan")
        return vlanOf(node, problems);
    if (key == "conflicten") {
        const auto conflicts = count(node, key, kMostConflicts, problems);
        return conflicts ? std::optional<Check>(ConflictCheck{*conflicts}) : std::nullopt;
    }
    const auto device = filledText(node, key, "de naam van het apparaat", problems);
    return device ? std::optional<Check>(DhcpCheck{*device}) : std::nullopt;
}

std::optional<Rule> ruleOf(const toml::table& table, Problems& problems) {
    Rule rule;
    rule.line = static_cast<int>(table.source().begin.line);
    std::vector<std::pair<std::string_view, const toml::node*>> checks;
    for (const auto& [key, node] : table) {
        if (!isOneOf(key.str(), kRuleKeys))
            problems.add(key.source(),
                         "Onbekende sleutel " + inQuotes(key.str()) +
                             " in een regel. Een regel kent omschrijving, punten, verwacht, reden, "
                             "pagina, titel_bevat, wijst_naar en een controle: " +
                             std::string(kChecksInWords) + ".");
        else if (isOneOf(key.str(), kCheckKeys))
            checks.emplace_back(key.str(), &node);
    }
    std::sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) {
        return before(a.second->source(), b.second->source());
    });
    bool complete = true;
    if (const auto* description = table.get("omschrijving")) {
        const auto value = filledText(*description, "omschrijving", "de tekst", problems);
        complete = value.has_value();
        rule.description = value.value_or("");
    } else {
        problems.add(table.source(), "Deze regel heeft geen omschrijving.");
        complete = false;
    }
    if (const auto* points = table.get("punten")) {
        const auto value = count(*points, "punten", kMostPoints, problems);
        complete = complete && value;
        rule.points = value.value_or(0);
    }
    if (checks.empty()) {
        problems.add(table.source(),
                     "Deze regel heeft geen controle: geef " + std::string(kChecksInWords) + ".");
        return std::nullopt;
    }
    if (checks.size() > 1) {
        problems.add(checks[1].second->source(),
                     "Een regel heeft één controle, maar deze heeft " + inQuotes(checks[0].first) +
                         " en " + inQuotes(checks[1].first) + ". Maak er twee regels van.");
        return std::nullopt;
    }
    auto check = checkOf(table, checks[0].first, *checks[0].second, problems);
    if (!check || !complete)
        return std::nullopt;
    rule.check = std::move(*check);
    return rule;
}

// The result may lack rules or fields when problems were added, so it is usable only if Problems
// stayed empty.
RuleSet ruleSetOf(const toml::table& root, Problems& problems) {
    RuleSet rules;
    for (const auto& [key, node] : root) {
        if (!isOneOf(key.str(), kTopKeys))
            problems.add(key.source(), "Onbekende sleutel " + inQuotes(key.str()) +
                                           ". Bovenaan staan alleen titel en tabblad, en elke "
                                           "regel begint met [[regel]].");
    }
    // An absent or empty title is accepted and leaves the title empty. The tab may be absent too,
    // but once written it may not be blank.
    if (const auto* title = root.get("titel"))
        rules.title = text(*title, "titel", problems).value_or("");
    if (const auto* tab = root.get("tabblad"))
        rules.tab = filledText(*tab, "tabblad", "de naam van het tabblad", problems);
    const auto* list = root.get("regel");
    if (!list) {
        problems.add({}, "Het regelbestand heeft geen regels. Begin elke regel met [[regel]].");
        return rules;
    }
    const auto* array = list->as_array();
    // A single [regel] makes a table instead of an array and ends up here, as does regel = []. The
    // test also guarantees that as_table in the loop below finds a table in each element.
    if (!array || !array->is_array_of_tables() || array->empty()) {
        problems.add(list->source(),
                     "Schrijf elke regel als een blok dat begint met [[regel]] (dubbele haken).");
        return rules;
    }
    for (const auto& element : *array) {
        // A refused rule is skipped and the loop continues, since its problem is already recorded.
        if (auto rule = ruleOf(*element.as_table(), problems))
            rules.rules.push_back(std::move(*rule));
    }
    return rules;
}

// The TOML reader descends once per part of a dotted key and per nested list or table, and a long
// enough chain overflows its stack. A rules file needs a few levels, so a text that nests deeper
// is refused at the place it does, before the reader sees it.
constexpr std::size_t kMostNesting = 32;

class NestingScan {
public:
    explicit NestingScan(std::string_view text) : m_text(text) {}

    std::optional<RulesError> run() {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n') {
                newLine();
                continue;
            }
            if (c == '#') {
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    step();
                continue;
            }
            if (c == '"' || c == '\'') {
                if (!skipString(c))
                    return std::nullopt; // the reader reports the unclosed string
                continue;
            }
            if (auto error = structure(c))
                return error;
            step();
        }
        return std::nullopt;
    }

private:
    std::optional<RulesError> structure(char c) {
        if (m_inKey) {
            if (c == '.')
                return deeper(m_open.size() + ++m_keyParts);
            if (c == '=') {
                m_inKey = false;
                m_keyParts = 0;
            } else if (c == '[' && m_open.empty()) {
                m_inHeader = true;
            } else if (c == ']' && m_inHeader) {
                m_inKey = false;
            }
            return std::nullopt;
        }
        if (c == '[' || c == '{') {
            m_open.push_back(c);
            if (c == '{') {
                m_inKey = true;
                m_keyParts = 0;
            }
            return deeper(m_open.size());
        }
        if (c == ',' && !m_open.empty() && m_open.back() == '{') {
            m_inKey = true;
            m_keyParts = 0;
        } else if ((c == ']' || c == '}') && !m_open.empty()) {
            m_open.pop_back();
        }
        return std::nullopt;
    }

    std::optional<RulesError> deeper(std::size_t depth) const {
        if (depth <= kMostNesting)
            return std::nullopt;
        return RulesError{m_line, m_column,
                          "de sleutels en waarden liggen hier meer dan " +
                              std::to_string(kMostNesting) +
                              " lagen diep in elkaar; een regelbestand heeft er maar een paar "
                              "nodig."};
    }

    void newLine() {
        ++m_at;
        ++m_line;
        m_column = 1;
        if (m_open.empty()) {
            m_inKey = true;
            m_inHeader = false;
            m_keyParts = 0;
        }
    }

    void step() {
        ++m_at;
        ++m_column;
    }

    bool startsWith(std::string_view part) const { return m_text.substr(m_at).starts_with(part); }

    // Past a string of any of the four kinds; false when it does not end.
    bool skipString(char quote) {
        const std::string triple(3, quote);
        const bool multiLine = startsWith(triple);
        const std::size_t opening = multiLine ? 3 : 1;
        for (std::size_t i = 0; i < opening; ++i)
            step();
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\\' && quote == '"') {
                step();
                if (m_at < m_text.size() && m_text[m_at] != '\n')
                    step();
                continue;
            }
            if (c == '\n') {
                if (!multiLine)
                    return false;
                ++m_at;
                ++m_line;
                m_column = 1;
                continue;
            }
            if (multiLine ? startsWith(triple) : c == quote) {
                for (std::size_t i = 0; i < opening; ++i)
                    step();
                return true;
            }
            step();
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_column = 1;
    std::vector<char> m_open;
    bool m_inKey = true;
    bool m_inHeader = false;
    std::size_t m_keyParts = 0;
};

} // namespace

std::variant<RuleSet, RulesError> parseRules(std::string_view text) {
    if (auto error = NestingScan(text).run())
        return *error;
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        return errorAt(error.source(), "dit is geen geldige TOML-tekst (" +
                                           std::string(error.description()) + ").");
    }
    Problems problems;
    auto rules = ruleSetOf(root, problems);
    if (problems.first())
        return *problems.first();
    return rules;
}

} // namespace zyp::grading
