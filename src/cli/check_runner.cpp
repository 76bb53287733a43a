#include "cli/check_runner.h"

#include "cli/assignment_command.h"
#include "cli/grade_command.h"
#include "cli/network_file.h"
#include "console/prompt_session.h"
#include "console/router_console.h"
#include "diagnosis/diagnosis.h"
#include "editor/manual_scheduler.h"
#include "editor/ping_session.h"
#include "files/open_project.h"
#include "help/knowledge_base.h"
#include "model/ascii_text.h"
#include "model/device_kinds.h"
#include "model/device_ports.h"
#include "model/global_settings.h"
#include "model/json_text.h"
#include "packets/packet_events.h"
#include "sim/ip_table.h"
#include "sim/network_evaluation.h"
#include "sim/network_status.h"
#include "sim/web_request.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <variant>

namespace zyp::cli {

using model::Json;

const char* const kUsageText =
    R"(Gebruik: zyp-check BESTAND OPDRACHT [ARGUMENTEN] [OPTIES]
        zyp-check grade REGELS.toml BESTAND-OF-MAP... [--csv UIT.csv] [--feedback MAP]
                  [--json] [--sep ;|,]
        zyp-check rules-from MODEL.zyp [--tab NAAM]
        zyp-check make-assignment START.zyp REGELS.toml INSTRUCTIES.txt -o OPDRACHT.zyp

Opent een ZYP-tool-project (.zyp, met de ingestelde projectsleutel) of een JSON-document
(.json: een netwerk zoals de JSON-export het schrijft, of een werkmap) en voert de simulatie uit.

Opdrachten:
  table                     de IP-tabel: per rij Naam, Type, IP-adres, Subnetmasker,
                            Domein / Segment, VLAN en Status, gescheiden door een tab
  ping BRON DOEL            de regels van het Ping-tabblad; DOEL is een adres zoals een
                            leerling het intypt
  browse BRON TEKST         wat het Webbrowser-tabblad toont: status, een tab en de titel,
                            de melding of het apparaat
  console ROUTER REGEL...   voert de regels uit op een nieuwe console van een enterprise router
                            en toont het hele logboek
  prompt APPARAAT REGEL...  voert de regels uit op de opdrachtprompt van een pc of server
                            (ipconfig, ping, nslookup, tracert, ...) en toont het hele scherm
  status                    de DHCP-toewijzingen en de actieve routes
  explain ping BRON DOEL    waarom een ping mislukt: het apparaat dat je moet aanpassen, wat
                            er mis is, wat je kunt doen en het help-artikel
  explain browse BRON TEKST hetzelfde voor een webpagina
  explain address APPARAAT  waarom een apparaat geen geldig adres heeft, of een IP-conflict
  packets ping BRON DOEL    de berichten van een ping, een voor een: nummer, tijd, van, naar,
                            protocol en samenvatting
  packets browse BRON TEKST hetzelfde voor een webpagina (DNS, TCP, HTTP)

BRON en ROUTER noemen een apparaat bij id (d3) of anders bij de naam van het eerste
apparaat met die naam (PC-1).

Een klas nakijken:
  grade REGELS.toml BESTAND-OF-MAP...
                            kijkt elk bestand na met de regels (ping, browse, naam,
                            conflicten, dhcp, adresmodus, dnsrecord, vlan, firewall); van een
                            map alle .zyp- en .json-bestanden op naam, zonder submappen. Alleen
                            gewone bestanden worden gelezen. Per bestand de punten, de feedback
                            en de oorzaak; een bestand dat niet opengaat krijgt 0 punten en de
                            melding. Netwerken die gelijk zijn worden gemeld.
      --csv UIT.csv         de tabel als CSV (UTF-8 met BOM): bestand, punten, maximum, een
                            kolom per regel, gelijk aan en feedback; - schrijft naar de uitvoer
      --feedback MAP        per bestand een feedbackpagina (HTML) voor de leerling
      --sep ;|,             scheidingsteken van de CSV (standaard ;)
  rules-from MODEL.zyp      een regelbestand uit een modelantwoord, dat het model volledig
                            haalt; verwijder wat niet telt en pas de punten aan
  grade OPDRACHT.zyp BESTAND-OF-MAP...
                            hetzelfde met de regels van een opdracht

Een opdracht maken:
  make-assignment START.zyp REGELS.toml INSTRUCTIES.txt -o OPDRACHT.zyp [--titel TEKST]
                            het startproject met de titel, de instructies en de regels erin;
                            de leerling ziet ze in het paneel Opdracht en controleert er zijn
                            werk mee. De titel komt uit --titel, anders uit titel in de
                            regels, anders uit de eerste kop (# ...) van de instructies.
                            In de regels verbergt verborgen = true de omschrijving voor de
                            leerling.

Opties:
  --tab NAAM          het tabblad van een werkmap (standaard het eerste)
  --settings BESTAND  JSON met instellingen over de standaardwaarden (autoMdix,
                      showNetworkWarnings, allowEnterpriseRouterWebGui)
  --json              de uitkomst als JSON, voor scripts
  --help              deze uitleg

Afsluitcodes: 0 de opdracht is uitgevoerd (ook een mislukte ping, of een klas met bestanden
die niet opengaan), 2 verkeerd gebruik of een fout in het regelbestand, 3 het bestand kan niet
worden geopend, 4 een genoemd apparaat of tabblad bestaat niet.

De projectsleutel komt uit ZYP_PROJECT_KEY, /etc/zyp-tool/project.key of
~/.config/zyp-tool/project.key, net als in het programma.
)";

namespace {

// The parsed command line. "les.zyp browse PC-1 internet --json" gives file les.zyp, command
// browse, arguments PC-1 and internet, and json true. An unset tab or settingsFile means that the
// option was not given, which differs from an empty value.
struct Request {
    std::string file;
    std::string command;
    std::vector<std::string> arguments;
    std::optional<std::string> tab;
    std::optional<std::string> settingsFile;
    bool json = false;
    bool help = false;
};

// Puts a short reminder of the syntax under the problem. openNetwork also sends its own usage
// failures through here, so that they read the same.
Failure usage(std::string problem) {
    return {kUsage, std::move(problem) + "\nGebruik: zyp-check BESTAND OPDRACHT [ARGUMENTEN] "
                                         "[--tab NAAM] [--settings BESTAND] [--json]\n"
                                         "Meer uitleg: zyp-check --help\n"};
}

Outcome<Request> parseArguments(const std::vector<std::string>& args) {
    Request request;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--tab" || arg == "--settings") {
            if (i + 1 >= args.size())
                return usage("Bij " + arg + " hoort een waarde.");
            (arg == "--tab" ? request.tab : request.settingsFile) = args[++i];
        } else if (arg.starts_with("--")) {
            return usage("Onbekende optie: " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (request.help)
        return request;
    if (positional.size() < 2)
        return usage("Geef een bestand en een opdracht.");
    request.file = positional[0];
    request.command = positional[1];
    request.arguments.assign(positional.begin() + 2, positional.end());
    struct Arity {
        const char* command;
        std::size_t least;
        std::size_t most;
    };
    constexpr Arity arities[] = {
        {"table", 0, 0},          {"status", 0, 0},  {"ping", 2, 2},          {"browse", 2, 2},
        {"console", 1, SIZE_MAX}, {"explain", 2, 3}, {"prompt", 1, SIZE_MAX}, {"packets", 3, 3}};
    for (const auto& arity : arities) {
        if (request.command != arity.command)
            continue;
        const auto count = request.arguments.size();
        if (count < arity.least || count > arity.most)
            return usage("Verkeerd aantal argumenten voor " + request.command + ".");
        if (request.command == "packets" && request.arguments[0] != "ping" &&
            request.arguments[0] != "browse")
            return usage("Bij packets hoort ping of browse, niet: " + request.arguments[0]);
        if (request.command == "explain") {
            const auto& what = request.arguments[0];
            const std::size_t wanted = what == "address" ? 2 : 3;
            if (what != "ping" && what != "browse" && what != "address")
                return usage("Bij explain hoort ping, browse of address, niet: " + what);
            if (count != wanted)
                return usage("Verkeerd aantal argumenten voor explain " + what + ".");
        }
        return request;
    }
    return usage("Onbekende opdracht: " + request.command);
}

// Opens the file and picks the network of the requested tab. A usage failure from networkOf gets
// the syntax reminder added; every other failure is passed on with its own exit code.
Outcome<model::Network> openNetwork(const Request& request, const CheckEnvironment& environment) {
    const auto opened = openNetworkFile(request.file, environment);
    if (const auto* failure = std::get_if<Failure>(&opened))
        return *failure;
    auto network = networkOf(std::get<files::OpenResult>(opened), request.tab);
    if (const auto* failure = std::get_if<Failure>(&network);
        failure && failure->exitCode == kUsage)
        return usage(failure->message);
    return network;
}

Failure noDevice(const std::string& name) {
    return {kNoSuchDevice, "Geen apparaat met id of naam: " + name};
}

// Each line gets its own line break, the last one too, so no lines at all give an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

std::string jsonOut(const Json& value) {
    return model::writeJsonText(value, 2) + "\n";
}

// Cannot fail, hence a plain CheckResult where ping, browse and console return an Outcome.
CheckResult table(const model::Network& network, const model::GlobalSettings& settings, bool json) {
    // The status is worked out over the usable cables, which depend on the autoMdix setting. The
    // table then gets the full cable list together with the assignments found here.
    const auto status = sim::networkStatus(
        network.devices, sim::usableCables(network.cables, network.devices, settings.autoMdix()));
    const auto table = sim::ipTable(network.devices, network.cables, status.assignments,
                                    settings.showNetworkWarnings());
    // The JSON says more than the text: it has the conflict flag of each row, and it gives the
    // rows and summary even when there is an empty text. Scripts read these keys, so renaming one
    // breaks them.
    if (json) {
        Json rows = Json::array();
        for (const auto& row : table.rows) {
            rows.push_back({{"naam", row.label},
                            {"type", row.typeKey},
                            {"ipAdres", row.ipAddress},
                            {"subnetmasker", row.subnetMask},
                            {"domein", row.domain},
                            {"vlan", row.vlan},
                            {"status", row.status},
                            {"conflict", row.conflict}});
        }
        Json out = {{"rows", rows}, {"summary", table.summary}};
        if (!table.emptyText.empty())
            out["empty"] = table.emptyText;
        return {kRan, jsonOut(out), ""};
    }
    // An empty text replaces the whole table, column titles included.
    if (!table.emptyText.empty())
        return {kRan, table.emptyText + "\n", ""};
    std::string out;
    for (std::size_t i = 0; i < sim::kIpTableColumns.size(); ++i)
        out += std::string(i ? "\t" : "") + std::string(sim::kIpTableColumns[i]);
    out += "\n";
    for (const auto& row : table.rows) {
        // The cells must stay in the order of kIpTableColumns, or the values end up under the
        // wrong titles. The first cell is recognised by its address, not its content, so an empty
        // cell or two equal ones still get their tabs.
        for (const auto* cell : {&row.label, &row.typeKey, &row.ipAddress, &row.subnetMask,
                                 &row.domain, &row.vlan, &row.status})
            out += (cell == &row.label ? "" : "\t") + *cell;
        out += "\n";
    }
    if (!table.summary.empty())
        out += "\n" + table.summary + "\n";
    return {kRan, out, ""};
}

// Keeps two cases apart: no value becomes null, an empty list becomes []. status passes a plain
// list, so there the result is always an array.
Json hopsJson(const std::optional<std::vector<sim::Hop>>& hops) {
    if (!hops)
        return nullptr;
    Json out = Json::array();
    for (const auto& hop : *hops)
        out.push_back({{"cable", hop.cableId}, {"from", hop.fromDeviceId}, {"to", hop.toDeviceId}});
    return out;
}

// Plans the ping over the evaluated network and prints the header followed by the reply lines. A
// ping that fails is still a command that ran, so the exit code does not tell; the JSON has
// succeeded for that.
Outcome<CheckResult> ping(const model::Network& network, const model::GlobalSettings& settings,
                          const Request& request, const CheckEnvironment& environment) {
    const auto* source = sim::deviceByName(network.devices, request.arguments[0]);
    if (!source)
        return noDevice(request.arguments[0]);
    // As the ping field: the target is the trimmed text, and a blank one pings nothing.
    const auto target = model::trimWhiteSpace(request.arguments[1]);
    if (target.empty())
        return usage("Typ een adres of een apparaat om te pingen.");
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    // The device is looked up again by id in the evaluation's view. Its id comes from the list
    // that the evaluation was built from, which the unchecked dereference relies on. Reply times
    // come from the environment, so the caller decides them.
    const auto plan = sim::planPing(evaluation.view, *evaluation.view.device(source->id), target,
                                    environment.replyTime);
    std::vector<std::string> lines{plan.header};
    lines.insert(lines.end(), plan.lines.begin(), plan.lines.end());
    if (request.json)
        return CheckResult{kRan,
                           jsonOut({{"lines", lines},
                                    {"succeeded", sim::pingSucceeded(plan.lines)},
                                    {"hops", hopsJson(plan.hops)}}),
                           ""};
    return CheckResult{kRan, joinLines(lines), ""};
}

Outcome<CheckResult> browse(const model::Network& network, const model::GlobalSettings& settings,
                            const Request& request) {
    const auto* source = sim::deviceByName(network.devices, request.arguments[0]);
    if (!source)
        return noDevice(request.arguments[0]);
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    const auto result =
        sim::evaluateWebRequest(evaluation.view, *evaluation.view.device(source->id),
                                request.arguments[1], settings.allowEnterpriseRouterWebGui());
    // No result counts as wrong use, unlike a page that reports an error, which is a normal
    // outcome with its own status.
    if (!result)
        return usage("Typ een adres, een naam of internet.");
    const auto& page = result->page;
    const auto detail = sim::pageText(evaluation.view, page);
    const std::string state(sim::pageStatusKey(page.status));
    // html is present for a web page only and deviceId only when there is one, while pingTarget is
    // always there and null if it has no value. A script has to test for the first two before
    // reading them.
    if (request.json) {
        Json out = {{"status", state}, {"text", detail}};
        if (page.status == sim::PageStatus::Webpage)
            out["html"] = page.html;
        if (!page.deviceId.empty())
            out["deviceId"] = page.deviceId;
        out["pingTarget"] = result->pingTargetId ? Json(*result->pingTargetId) : Json(nullptr);
        return CheckResult{kRan, jsonOut(out), ""};
    }
    return CheckResult{kRan, state + "\t" + detail + "\n", ""};
}

// Needs no simulation: the console works from the router alone. Naming another type of device is
// reported as wrong use, not as a missing device.
Outcome<CheckResult> console(const model::Network& network, const Request& request) {
    const auto* router = sim::deviceByName(network.devices, request.arguments[0]);
    if (!router)
        return noDevice(request.arguments[0]);
    if (router->type != model::DeviceType::RouterEnterprise)
        return usage(router->label + " is geen enterprise router.");
    auto state = console::openConsole(*router);
    // Argument 0 is the router, so the lines start at 1. Each call gets the state the previous one
    // returned; a line therefore works in the mode its predecessors left, and the order matters.
    for (std::size_t i = 1; i < request.arguments.size(); ++i)
        state = console::submitLine(state, router->label, request.arguments[i]);
    if (request.json)
        return CheckResult{kRan, jsonOut({{"log", state.log}}), ""};
    return CheckResult{kRan, joinLines(state.log), ""};
}

// The lines run as in the window: a ping plays out on a ping session of its own and a trace on
// the same clock, which moves on until the prompt returns.
Outcome<CheckResult> prompt(const model::Network& network, const model::GlobalSettings& settings,
                            const Request& request, const CheckEnvironment& environment) {
    const auto* named = sim::deviceByName(network.devices, request.arguments[0]);
    if (!named)
        return noDevice(request.arguments[0]);
    if (!model::isHost(named->type))
        return usage(named->label + " heeft geen opdrachtprompt (alleen pc's en servers).");
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    const auto& device = *evaluation.view.device(named->id);
    editor::ManualScheduler clock;
    console::PromptSession* shown = nullptr;
    editor::PingSessions pings(clock, [&shown] {
        if (shown)
            shown->pingChanged();
    });
    console::PromptSession::PingPort port{
        [&](const console::PromptPing& ping) -> std::optional<int> {
            if (!pings.start(evaluation.view, device.id, ping.target, environment.replyTime,
                             ping.count))
                return std::nullopt;
            return pings.counter();
        },
        [&pings]() -> const editor::PingSession* {
            return pings.current() ? &*pings.current() : nullptr;
        }};
    console::PromptSession session(clock, std::move(port));
    shown = &session;
    const console::PromptInputs inputs{evaluation.view, device, network.cables,
                                       settings.allowEnterpriseRouterWebGui(),
                                       environment.replyTime};
    for (std::size_t i = 1; i < request.arguments.size(); ++i) {
        session.submit(inputs, request.arguments[i]);
        // Every command ends: a ping after at most eleven intervals, a trace after its lines.
        for (int step = 0; session.busy() && step < 1000; ++step)
            clock.advance(sim::kPingLineIntervalMs);
    }
    if (request.json)
        return CheckResult{kRan, jsonOut({{"lines", session.log()}}), ""};
    return CheckResult{kRan, joinLines(session.log()), ""};
}

std::string readableDiagnosis(const diagnosis::Diagnosis& found, const model::Network& network,
                              std::string_view okText) {
    if (found.ok)
        return std::string(okText) + "\n";
    std::string out = "Waarom lukt dit niet?\n";
    int number = 0;
    for (const auto& finding : found.findings) {
        const auto* device = model::deviceById(network, finding.deviceId);
        out += std::to_string(++number) + ". " + (device ? device->label : finding.deviceId) +
               " [" + finding.code + "]: " + finding.text + "\n";
        out += "   Wat kun je doen: " + finding.todo + "\n";
        const auto article = help::findArticle(finding.article);
        out += "   Meer uitleg: " +
               (article ? "\"" + article->article->title + "\" (" + finding.article + ")"
                        : finding.article) +
               "\n";
    }
    return out;
}

Json diagnosisJson(const diagnosis::Diagnosis& found, const model::Network& network) {
    Json findings = Json::array();
    for (const auto& finding : found.findings) {
        const auto* device = model::deviceById(network, finding.deviceId);
        findings.push_back({{"code", finding.code},
                            {"device", device ? device->label : finding.deviceId},
                            {"deviceId", finding.deviceId},
                            {"text", finding.text},
                            {"todo", finding.todo},
                            {"article", finding.article}});
    }
    return {{"ok", found.ok}, {"findings", findings}};
}

Outcome<CheckResult> explain(const model::Network& network, const model::GlobalSettings& settings,
                             const Request& request) {
    const auto& what = request.arguments[0];
    const auto* named = sim::deviceByName(network.devices, request.arguments[1]);
    if (!named)
        return noDevice(request.arguments[1]);
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    const diagnosis::Inputs inputs{evaluation.view, network.cables,
                                   settings.allowEnterpriseRouterWebGui()};
    const auto& device = *evaluation.view.device(named->id);
    diagnosis::Diagnosis found;
    std::string okText;
    if (what == "ping") {
        // As the ping field: the target is the trimmed text, and a blank one pings nothing.
        const auto target = model::trimWhiteSpace(request.arguments[2]);
        if (target.empty())
            return usage("Typ een adres of een apparaat om te pingen.");
        found = diagnosis::explainPing(inputs, device, target);
        okText = "De ping komt aan: er is niets mis.";
    } else if (what == "browse") {
        if (model::trimWhiteSpace(request.arguments[2]).empty())
            return usage("Typ een adres, een naam of internet.");
        found = diagnosis::explainBrowse(inputs, device, request.arguments[2]);
        okText = "De pagina opent: er is niets mis.";
    } else {
        found = diagnosis::explainAddress(inputs, device);
        okText = device.label + " heeft geen adresprobleem.";
    }
    if (request.json)
        return CheckResult{kRan, jsonOut(diagnosisJson(found, network)), ""};
    return CheckResult{kRan, readableDiagnosis(found, network, okText), ""};
}

Outcome<CheckResult> packetsOf(const model::Network& network, const model::GlobalSettings& settings,
                               const Request& request) {
    const auto* named = sim::deviceByName(network.devices, request.arguments[1]);
    if (!named)
        return noDevice(request.arguments[1]);
    const auto typed = model::trimWhiteSpace(request.arguments[2]);
    if (typed.empty())
        return usage("Typ een adres, een naam of internet.");
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    const diagnosis::Inputs inputs{evaluation.view, network.cables,
                                   settings.allowEnterpriseRouterWebGui()};
    const auto& source = *evaluation.view.device(named->id);
    const auto events = request.arguments[0] == "ping"
                            ? packets::pingEvents(inputs, source, typed)
                            : packets::browseEvents(inputs, source, typed);
    const auto labelOf = [&](const std::string& id) {
        const auto* device = model::deviceById(network, id);
        return device ? device->label : id;
    };
    if (request.json) {
        Json list = Json::array();
        for (const auto& event : events) {
            Json internet = nullptr;
            if (event.internet)
                internet = {{"src", event.internet->src},
                            {"dst", event.internet->dst},
                            {"ttl", event.internet->ttl}};
            list.push_back({{"n", event.n},
                            {"time", event.timeMs},
                            {"from", labelOf(event.fromId)},
                            {"to", labelOf(event.toId)},
                            {"protocol", std::string(packets::protocolName(event.protocol))},
                            {"summary", event.summary},
                            {"dropped", event.dropped},
                            {"link", {{"src", event.link.src}, {"dst", event.link.dst}}},
                            {"internet", internet}});
        }
        return CheckResult{kRan, jsonOut({{"events", list}}), ""};
    }
    std::string out;
    for (const auto& event : events) {
        out += std::to_string(event.n) + "\t" + std::to_string(event.timeMs) + " ms\t" +
               labelOf(event.fromId) + " -> " + labelOf(event.toId) + "\t" +
               std::string(packets::protocolName(event.protocol)) + "\t" +
               (event.dropped ? "VERLOREN: " : "") + event.summary + "\n";
    }
    return CheckResult{kRan, out, ""};
}

// Device names by id, the first of equal ids, as model::deviceById finds them; built once, as a
// status lists thousands of assignments.
class DeviceLabels {
public:
    // The map stores pointers to the labels inside the network, which must outlive this object and
    // stay unchanged. emplace ignores an id that is already present, which is how the first of
    // equal ids wins.
    explicit DeviceLabels(const model::Network& network) {
        m_labelOf.reserve(network.devices.size());
        for (const auto& device : network.devices)
            m_labelOf.emplace(device.id, &device.label);
    }

    // Takes a node key as well as a plain id. If deviceIdOfNode turns d3::ifwan into d3 and that
    // device is called R1, the result is "R1 (WAN)". An unknown key is returned as it is, so the
    // line still shows something to search for.
    std::string of(const std::string& key) const {
        const auto it = m_labelOf.find(sim::deviceIdOfNode(key));
        if (it == m_labelOf.end())
            return key;
        return key.ends_with("::ifwan") ? *it->second + " (WAN)" : *it->second;
    }

private:
    std::unordered_map<std::string, const std::string*> m_labelOf;
};

CheckResult status(const model::Network& network, const model::GlobalSettings& settings,
                   bool json) {
    const sim::NetworkEvaluation evaluation(network.devices, network.cables, settings.autoMdix());
    const auto& status = evaluation.status;
    // The JSON gives the keys as the simulation has them, so a script can tell devices with equal
    // names apart; the text below gives names. The second DNS server appears here only, as null
    // when there is none.
    if (json) {
        Json assignments = Json::array();
        for (const auto& a : status.assignments) {
            assignments.push_back({{"client", a.deviceId},
                                   {"server", a.serverDeviceId},
                                   {"ipAddress", a.ipAddress},
                                   {"subnetMask", a.subnetMask},
                                   {"gateway", a.gateway},
                                   {"dns", a.dns},
                                   {"dns2", a.dns2 ? Json(*a.dns2) : Json(nullptr)}});
        }
        Json routes = Json::array();
        for (const auto& route : status.activeRoutes)
            routes.push_back({{"from", route.fromDeviceId},
                              {"to", route.toDeviceId},
                              {"hops", hopsJson(route.hops)}});
        return {kRan, jsonOut({{"assignments", assignments}, {"activeRoutes", routes}}), ""};
    }
    const DeviceLabels labels(network);
    std::string out = "DHCP-toewijzingen:\n";
    if (status.assignments.empty())
        out += "  (geen)\n";
    for (const auto& a : status.assignments) {
        // An empty gateway or DNS is shown as a dash, so the fields between the tabs are never
        // blank.
        out += "  " + labels.of(a.deviceId) + "\t" + a.ipAddress + "\t" + a.subnetMask +
               "\tgateway " + (a.gateway.empty() ? "-" : a.gateway) + "\tDNS " +
               (a.dns.empty() ? "-" : a.dns) + "\tvan " + labels.of(a.serverDeviceId) + "\n";
    }
    out += "Actieve routes:\n";
    if (status.activeRoutes.empty())
        out += "  (geen)\n";
    for (const auto& route : status.activeRoutes) {
        // The start comes from the route and each further name from the far end of a hop: from
        // PC-1 with hops to SW-1 and PC-2 this gives "PC-1 -> SW-1 -> PC-2". A route without hops
        // shows its start alone.
        std::string path = labels.of(route.fromDeviceId);
        for (const auto& hop : route.hops)
            path += " -> " + labels.of(hop.toDeviceId);
        out += "  " + path + "\n";
    }
    return {kRan, out, ""};
}

} // namespace

CheckResult runCheck(const std::vector<std::string>& args, const CheckEnvironment& environment) {
    if (isClassCommand(args))
        return runClassCommand(args, environment);
    if (isAssignmentCommand(args))
        return runAssignmentCommand(args, environment);
    const auto parsed = parseArguments(args);
    if (const auto* failure = std::get_if<Failure>(&parsed))
        return fromFailure(*failure);
    const auto& request = std::get<Request>(parsed);
    if (request.help)
        return {kRan, kUsageText, ""};

    const auto settings = settingsFrom(request.settingsFile, environment);
    if (const auto* failure = std::get_if<Failure>(&settings))
        return fromFailure(*failure);
    const auto network = openNetwork(request, environment);
    if (const auto* failure = std::get_if<Failure>(&network))
        return fromFailure(*failure);
    const auto& net = std::get<model::Network>(network);
    const auto& options = std::get<model::GlobalSettings>(settings);

    Outcome<CheckResult> result = CheckResult{};
    if (request.command == "table")
        result = table(net, options, request.json);
    else if (request.command == "status")
        result = status(net, options, request.json);
    else if (request.command == "ping")
        result = ping(net, options, request, environment);
    else if (request.command == "browse")
        result = browse(net, options, request);
    else if (request.command == "explain")
        result = explain(net, options, request);
    else if (request.command == "prompt")
        result = prompt(net, options, request, environment);
    else if (request.command == "packets")
        result = packetsOf(net, options, request);
    else
        result = console(net, request);
    if (const auto* failure = std::get_if<Failure>(&result))
        return fromFailure(*failure);
    return std::get<CheckResult>(result);
}

} // namespace zyp::cli
