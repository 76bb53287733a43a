#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article whyItFails() {
    return {
        "problemen-oplossen",
        "Problemen oplossen",
        "Waarom lukt dit niet? De oorzaken in de volgorde waarin je ze nakijkt.",
        {
            paragraph("Mislukt een ping of een webpagina, dan verschijnt onder de melding het vak "
                      "\"Waarom lukt dit niet?\". Daarin staat welk apparaat je moet aanpassen, "
                      "wat er met zijn instellingen mis is en wat je kunt doen; dat apparaat "
                      "krijgt op het werkvlak een rode ring. Met \"Meer uitleg\" open je het "
                      "artikel dat erover gaat. Het programma kijkt de oorzaken na in deze "
                      "volgorde, en noemt de eerste die niet klopt:"),
            steps({
                "**Stroom**: staat de bron, het doel, een switch of router ertussen, of de "
                "DHCP- of DNS-server uit, of start hij nog op? Zet hem aan en wacht tot de stip "
                "groen is.",
                "**Kabels**: is er geen kabelpad, dan hoor je welk apparaat geen kabel heeft.",
                "**VLAN's en routerpoorten**: lopen er wel kabels, maar scheiden VLAN's, trunks "
                "of de poorten van een router de twee, dan hoor je welke switch of router het is, "
                "met de poorten en VLAN-nummers.",
                "**IP-adres**: heeft een apparaat geen geldig adres? Bij DHCP hoor je waarom: "
                "geen DHCP-server in het segment, een reeks die op is, of een firewall die "
                "UDP-poort 67 tegenhoudt.",
                "**IP-conflict**: gebruikt een ander apparaat in hetzelfde netwerk hetzelfde "
                "adres?",
                "**Subnet**: liggen de adressen niet in hetzelfde subnet, dan hoor je welk "
                "apparaat niet past bij zijn buren of zijn gateway, met adressen, maskers en "
                "netwerknummers.",
                "**Gateway**: moet het verkeer via een router, dan moet de gateway het adres van "
                "die router zijn; je hoort welk adres.",
                "**Router en NAT**: van buitenaf kom je niet door de NAT van een router, behalve "
                "met Port Forwarding naar een adres dat bestaat.",
                "**Firewall**: blokkeert de firewall van het doel het verkeer, dan hoor je het "
                "protocol, de poort en de Toestaan-regel die je toevoegt.",
                "**DNS**: gebruik je een naam, dan moet een DNS-server die je bereikt die naam "
                "kennen en UDP-poort 53 doorlaten.",
                "**Adres en poort**: typte je een adres dat niemand gebruikt, of een andere "
                "poort dan 80 voor een webserver?",
            }),
            table(
                {"Code", "Betekenis"},
                {
                    {"device-off", "Een apparaat op de weg staat uit of start nog op."},
                    {"no-cable-path", "Geen kabelpad tussen de twee apparaten."},
                    {"vlan-mismatch",
                     "Kabels verbinden ze, maar VLAN's, trunks of routerpoorten scheiden ze."},
                    {"no-address", "Een apparaat heeft geen geldig IP-adres."},
                    {"no-dhcp-server", "Een DHCP-client heeft geen DHCP-server in zijn segment."},
                    {"dhcp-pool-full", "De DHCP-server heeft zijn hele reeks uitgedeeld."},
                    {"different-subnet", "De adressen liggen niet in hetzelfde subnet."},
                    {"wrong-gateway", "De gateway is niet het adres van de router."},
                    {"firewall", "Een firewall blokkeert het verkeer."},
                    {"nat", "De NAT van een router houdt verkeer van buitenaf tegen."},
                    {"forward-target",
                     "Port Forwarding of de DMZ wijst naar een adres dat niet bereikbaar is."},
                    {"no-dns-record", "De DNS-server kent de naam niet."},
                    {"unknown-target", "Geen apparaat of DNS-server kent wat je typte."},
                    {"wrong-port", "De webserver luistert alleen op poort 80."},
                    {"web-gui-off", "Web-beheer op Enterprise Routers staat uit."},
                    {"ip-conflict", "Een ander apparaat in het netwerk gebruikt hetzelfde adres."},
                }),
            paragraph("Voor leraren: zyp-check BESTAND explain ping BRON DOEL (of explain browse, "
                      "explain address) geeft dezelfde uitleg op de opdrachtregel, met --json "
                      "met deze codes."),
        }};
}

// The steps are ordered so that a check can build on the earlier ones: an address says little
// while a device is off or a cable is missing, and a gateway matters only once the subnets are
// known to differ. Stopping at the first failure keeps the reader from changing settings that were
// correct. A new check needs its proper place in this chain.
Article checklist() {
    return {
        "stappenplan",
        "Stappenplan bij een verbindingsprobleem",
        "In vaste volgorde controleren waarom twee apparaten elkaar niet bereiken.",
        {
            paragraph("Bereiken twee apparaten elkaar niet? Loop deze controles in deze volgorde "
                      "langs. Stop bij de eerste die niet klopt, los die op en ping opnieuw."),
            steps({
                "Stroom: staan beide apparaten, en alles wat ertussen zit, op Aan? De stip "
                "linksboven moet groen zijn.",
                "Kabels: zit er een kabel van elk apparaat naar de switch of router? Een rode "
                "poort heeft geen kabel.",
                "IP-adres: heeft elk apparaat een geldig IP-adres? Staat een PC op DHCP, kijk "
                "dan of hij een adres heeft gekregen.",
                "Subnet: zitten beide apparaten in hetzelfde subnet, met hetzelfde "
                "subnetmasker? Zo niet, dan heb je een router nodig.",
                "Gateway: moet het verkeer naar een ander subnet, staat dan bij elk apparaat het "
                "adres van de router als gateway?",
                "VLAN: zitten de switchpoorten van beide apparaten in hetzelfde VLAN, of is er "
                "een router tussen de VLAN's?",
                "Firewall: laat de firewall van het doel het verkeer door? Een nieuwe server "
                "blokkeert alles tot je een regel met Toestaan toevoegt.",
                "DNS: gebruik je een naam in de webbrowser, kent een bereikbare DNS-server die "
                "naam dan?",
            }),
            paragraph("De melding van de ping vertelt vaak al bij welke stap het misgaat. In "
                      "'Ping-meldingen' en 'Webbrowser-meldingen' staat per melding wat je "
                      "eraan doet."),
        }};
}

// Five messages begin with "Time-out bij wachten op antwoord" and differ only in what follows. The
// bare form means another subnet; the others name, between brackets, a network segment, NAT, the
// target's firewall or an internal address that cannot be reached. Shortening the bracketed part
// would make those rows impossible to tell apart.
Article pingMessages() {
    return {
        "ping-fouten",
        "Ping-meldingen",
        "Wat elke melding op het Ping-tabblad betekent en wat je eraan doet.",
        {
            table(
                {"Melding", "Oorzaak", "Oplossing"},
                {
                    {"Antwoord van 192.168.1.11: tijd=3ms TTL=64",
                     "De ping is aangekomen en het doel heeft geantwoord: de verbinding werkt.",
                     ""},
                    {"Kan de bestemmingshost niet vinden: geen kabelverbinding.",
                     "Geen fysieke kabelverbinding gevonden naar de bestemming.",
                     "Trek de ontbrekende kabels en controleer of de kabels aan de juiste "
                     "apparaten zitten."},
                    {"Time-out bij wachten op antwoord (ander netwerksegment, wordt hier niet "
                     "doorgelaten).",
                     "PC-2 zit in een ander netwerksegment (bijv. een ander VLAN, of een andere "
                     "poort van een router/WAN-poort): dit verkeer wordt hier niet doorgelaten.",
                     "Zet beide apparaten in hetzelfde VLAN, of route tussen de VLAN's met een "
                     "router (zie 'VLAN's')."},
                    {"Dit apparaat heeft zelf geen geldig IP-adres.",
                     "Dit apparaat heeft zelf geen geldig IP-adres.",
                     "Vul een geldig IP-adres en subnetmasker in, of zorg dat een DHCP-server het "
                     "apparaat een adres geeft."},
                    {"PC-2 heeft geen geldig IP-adres.", "PC-2 heeft geen geldig IP-adres.",
                     "Geef het doel een geldig IP-adres, met de hand of via DHCP."},
                    {"Time-out bij wachten op antwoord.",
                     "PC-2 zit in een ander subnet: pakketten komen niet aan.",
                     "Zet beide apparaten in hetzelfde subnet, of verbind de subnetten met een "
                     "router en stel de gateway in (zie 'Subnetten')."},
                    {"Time-out bij wachten op antwoord (geblokkeerd door NAT, geen "
                     "poort-forwarding ingesteld).",
                     "PC-2 zit achter een router (NAT). Binnenkomend verkeer van buitenaf wordt "
                     "standaard geblokkeerd, tenzij er poort-forwarding is ingesteld.",
                     "Ping van binnen naar buiten, of stel Port Forwarding of een DMZ-host in op "
                     "de router (zie 'Router-consument')."},
                    {"Geen route naar bestemming: controleer de gateway-instelling van het "
                     "LAN-apparaat.",
                     "Geen geldige route naar PC-2: controleer of de gateway van het "
                     "LAN-apparaat echt op het IP van de router staat ingesteld.",
                     "Vul bij het apparaat als gateway het IP-adres van de router in zijn eigen "
                     "netwerk in. Kijk bij een Enterprise Router ook of er een route is."},
                    {"Bestemmings- of bronapparaat staat uit of is nog aan het opstarten: "
                     "verwerkt geen netwerkverkeer.",
                     "Dit apparaat of PC-2 staat uit of is nog aan het opstarten, en verwerkt "
                     "daarom geen netwerkverkeer.",
                     "Zet de apparaten aan en wacht tot de stip groen is (zie 'Stroom')."},
                    {"Time-out bij wachten op antwoord (geblokkeerd door de firewall van het "
                     "doelapparaat).",
                     "PC-2 is wel bereikbaar, maar de firewall van dat apparaat blokkeert dit "
                     "verkeer (geen passende \"Toestaan\"-regel).",
                     "Voeg op het tabblad Firewall van het doel een regel toe met ICMP en "
                     "Toestaan, of zet de firewall uit."},
                    {"Time-out bij wachten op antwoord (doorgestuurd naar een intern adres dat "
                     "niet bereikbaar is).",
                     "De router stuurt dit verkeer door (Port Forwarding of DMZ), maar PC-2 is "
                     "vanaf het LAN van de router niet bereikbaar. Controleer het interne "
                     "IP-adres.",
                     "Controleer het Intern IP-adres van de Port Forwarding-regel of de "
                     "DMZ-host, en of dat apparaat aan het LAN van de router hangt."},
                    {"Kan de bestemmingshost niet vinden.",
                     "Geen enkel apparaat in het netwerk gebruikt het adres dat je typte.",
                     "Controleer het adres op typfouten en kijk in de IP-tabel welke adressen "
                     "er zijn."},
                }),
        }};
}

// The opening paragraph names the column Oorzaak of 'Ping-meldingen' because the browser may show
// such an explanation in red. The header and the cause texts in pingMessages() therefore serve
// this article too: if they change, a reader who looks up the red line here is sent to words that
// no longer match.
Article browserMessages() {
    return {
        "browser-fouten",
        "Webbrowser-meldingen",
        "Wat de meldingen in de webbrowser van een PC betekenen.",
        {
            paragraph("Lukt het niet om een pagina te openen, dan toont de webbrowser \"Deze site "
                      "kan niet worden bereikt\" met daaronder een rode melding. Dat kan een van "
                      "de meldingen hieronder zijn, of dezelfde uitleg als in de kolom Oorzaak "
                      "van 'Ping-meldingen' (bij internet heet het doel dan \"het internet\")."),
            table(
                {"Melding", "Oorzaak", "Oplossing"},
                {
                    {"Dit apparaat heeft geen IP-adres en kan dus niet browsen.",
                     "De PC heeft zelf geen geldig IP-adres.",
                     "Geef de PC een IP-adres op het tabblad Netwerk (IP), of zorg voor een "
                     "DHCP-server."},
                    {"Geen fysiek pad naar een WAN-poort (ISP-aansluiting) gevonden.",
                     "Je typte internet, maar er is geen WAN-poort in het netwerk.",
                     "Zet een WAN-poort op het werkvlak en verbind die met de WAN-poort van een "
                     "Router-consument (zie 'WAN-poort')."},
                    {"Sitedomein niet gevonden.",
                     "Geen bereikbare DNS-server kent de naam die je typte.",
                     "Voeg de naam toe op het tabblad DNS van een DNS-server en laat UDP-poort 53 "
                     "door in zijn firewall (zie 'DNS-server')."},
                    {"Dit adres kan niet worden omgezet naar een bekend apparaat.",
                     "Geen enkel apparaat gebruikt dit IP-adres.",
                     "Controleer het adres op typfouten, of de koppeling in de DNS-server."},
                    {"Verbinding geweigerd: op poort 8080 draait geen webdienst op Webserver-1 "
                     "(alleen HTTP op poort 80).",
                     "Je typte een poort achter het adres, maar de webserver luistert alleen op "
                     "poort 80.",
                     "Laat de poort weg of gebruik poort 80."},
                    {"Web-beheer is uitgeschakeld op het doelapparaat.",
                     "De webpagina van een Enterprise Router staat uit.",
                     "Zet OPTIES > Web-interface beheer toestaan op Enterprise Routers aan."},
                }),
        }};
}

} // namespace

Category troubleshooting() {
    return {"probleemoplossing",
            "Probleemoplossing",
            {whyItFails(), checklist(), pingMessages(), browserMessages()}};
}

} // namespace zyp::help::articles
