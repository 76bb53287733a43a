/*
 * Builds the Dutch help category about servers as plain data. servers() calls six argument-free
 * builders in the unnamed namespace, and each returns one article: an identifier, a title, a
 * summary and a list of content blocks made by helpers such as paragraph(), steps() and table().
 * No state is shared or cached, so each call constructs the whole text again. Articles refer to
 * each other by quoted title, as in 'DNS-server', so a renamed title has to be changed in the
 * texts that mention it as well.
 */
#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article serverRoles() {
    // The values are matched by position, so their order matters. Inside a list, commas separate
    // items, while adjacent literals are joined by the compiler. The second step consists of two
    // literals and is still one step; dropping the comma between two steps would merge them
    // without an error, and dropping a trailing space would glue two words together. The
    // identifier "servers" is also that of the category in servers(), so only the type tells the
    // two apart.
    return {
        "servers",
        "Servers en rollen",
        "Serverrollen, de eerste instellingen en de firewall van een nieuwe server.",
        {
            paragraph("Een server biedt diensten aan andere apparaten. Welke diensten, bepalen "
                      "zijn rollen. In de toolbox staan een Webserver, een DNS-server, een "
                      "DHCP-server en een Generieke server zonder rol. Elke rol die aan staat, "
                      "krijgt een eigen tabblad in het instellingenvenster."),
            table({"Rol", "Wat de server doet"},
                  {
                      {"Webserver", "Biedt een webpagina aan (zie 'Webserver')"},
                      {"DNS-server", "Zoekt bij een naam het IP-adres op (zie 'DNS-server')"},
                      {"DHCP-server", "Deelt IP-adressen uit (zie 'DHCP-server')"},
                      {"File-server", "Gedeelde mappen; komt in een volgende versie"},
                  }),
            heading("Een nieuwe server instellen"),
            steps({
                "Zet de server op het werkvlak en verbind hem met een kabel met je netwerk.",
                "Vul op het tabblad Netwerk (IP) een vast IP-adres en subnetmasker in, "
                "bijvoorbeeld 192.168.1.20 en 255.255.255.0.",
                "De firewall van een nieuwe server staat aan en blokkeert al het inkomende "
                "verkeer. Voeg op het tabblad Firewall een regel met Toestaan toe voor elke "
                "dienst die bereikbaar moet zijn (zie de tabel).",
                "Klik op Opslaan en test de server met een ping of de webbrowser van een PC.",
            }),
            table({"Dienst", "Regel die je nodig hebt"},
                  {
                      {"Webpagina", "TCP, poort 80, Toestaan"},
                      {"DNS", "UDP, poort 53, Toestaan"},
                      {"DHCP", "UDP, poort 67, Toestaan"},
                      {"Ping", "ICMP, Toestaan"},
                  }),
            heading("Tabblad Algemeen"),
            paragraph("Hier vind je de Servernaam, de Serverrollen en het Out-of-Band beheer "
                      "(zie 'Out-of-Band beheer')."),
            heading("Rollen wijzigen"),
            paragraph("Normaal kun je geen rollen toevoegen of weghalen: een rol die de server al "
                      "heeft, blijft gewoon bewerkbaar."),
            paragraph("Zet OPTIES > Geavanceerde serverrollen toestaan aan om rollen aan of uit "
                      "te zetten. Zo maak je van één server bijvoorbeeld een webserver en een "
                      "DNS-server tegelijk."),
        }};
}

Article webServer() {
    return {
        "webserver",
        "Webserver",
        "Een webpagina aanbieden die PC's in hun webbrowser openen.",
        {
            steps({
                "Zet een Webserver op het werkvlak, verbind hem met je netwerk en geef hem op "
                "Netwerk (IP) een vast IP-adres, bijvoorbeeld 192.168.1.20.",
                "Voeg op het tabblad Firewall een regel toe: TCP, poort 80, Toestaan.",
                "Pas op het tabblad Webserver de HTML-inhoud aan als je wilt, en klik op "
                "Opslaan.",
                "Open een PC, ga naar het tabblad Webbrowser, typ 192.168.1.20 en klik op Ga.",
            }),
            paragraph("Je ziet nu de pagina van de server. Met Bekijk Broncode zie je de HTML, "
                      "met Bekijk Pagina weer de pagina zelf."),
            paragraph("De webserver luistert alleen op poort 80. Typ je een andere poort, zoals "
                      "192.168.1.20:8080, dan zie je \"Verbinding geweigerd: op poort 8080 "
                      "draait geen webdienst op Webserver-1 (alleen HTTP op poort 80).\""),
            paragraph("Welke HTML een nieuwe webserver krijgt, stel je in bij OPTIES > "
                      "Instellingen > Apparaten & Servers. Wil je een naam gebruiken in plaats "
                      "van een IP-adres, zie dan 'DNS-server'."),
        }};
}

Article dnsServer() {
    return {
        "dns-server",
        "DNS-server",
        "Domeinnamen koppelen aan IP-adressen.",
        {
            paragraph("Een DNS-server werkt als een telefoonboek: bij een naam zoals "
                      "www.school.nl zoekt hij het IP-adres op. Zo hoeft niemand IP-adressen te "
                      "onthouden."),
            steps({
                "Zet een DNS-server op het werkvlak, verbind hem en geef hem een vast IP-adres.",
                "Klik op het tabblad DNS op Mapping toevoegen. Vul een hostnaam in (bijvoorbeeld "
                "www.school.nl) en het IP-adres waar die naam bij hoort.",
                "Voeg op het tabblad Firewall een regel toe: UDP, poort 53, Toestaan.",
                "Klik op Opslaan en typ de naam in de Webbrowser van een PC.",
            }),
            heading("Hoe een naam wordt opgezocht"),
            bullets({
                "Het programma vraagt de naam na bij elke DNS-server die de PC kan bereiken en "
                "waarvan de firewall UDP-poort 53 doorlaat.",
                "Hoofdletters tellen niet: WWW.School.nl vindt hetzelfde adres.",
                "De eerste server op het werkvlak die de naam kent, geeft het antwoord.",
                "Kent geen enkele bereikbare DNS-server de naam, dan toont de webbrowser "
                "\"Sitedomein niet gevonden.\"",
            }),
            paragraph("Let op: ping werkt alleen met IP-adressen. Een naam gebruik je in de "
                      "webbrowser."),
        }};
}

// The example range follows from the number of clients: start .100 with 50 clients ends at 100 +
// 50 - 1 = 149, because the start address is handed out too. An end of .150 would describe 51
// addresses.
Article dhcpServer() {
    // Order of placement decides twice: which device gets which address, and which of two
    // reachable servers answers. With a range of .100 to .101 and three PCs, the first placed gets
    // .100, the second .101 and the third nothing.
    return {
        "dhcp-server",
        "DHCP-server",
        "Automatisch IP-adressen uitdelen binnen een reeks.",
        {
            paragraph("Een DHCP-server geeft apparaten die op DHCP staan automatisch een "
                      "IP-adres, subnetmasker, gateway en DNS-server. Een nieuwe PC staat al op "
                      "DHCP."),
            steps({
                "Zet een DHCP-server op het werkvlak, verbind hem en geef hem een vast IP-adres.",
                "Vul op het tabblad DHCP de Start IP-reeks in, bijvoorbeeld 192.168.1.100. Het "
                "Eind IP-reeks wordt dan vanzelf ingevuld.",
                "Vul het subnetmasker, de gateway en de DNS-server voor de clients in.",
                "Klik op Opslaan. De PC's op DHCP krijgen meteen een adres.",
            }),
            heading("De velden"),
            table({"Veld", "Betekenis"},
                  {
                      {"Start IP-reeks en Eind IP-reeks", "Het eerste en laatste adres dat de "
                                                          "server uitdeelt"},
                      {"Subnetmasker (voor clients)", "Het masker dat de clients krijgen"},
                      {"Gateway en DNS1 (voor clients)", "Het adres van de router en van de "
                                                         "DNS-server voor de clients"},
                  }),
            paragraph("Hoe groot de reeks wordt als je een Start IP-reeks invult, stel je in bij "
                      "OPTIES > Instellingen > Apparaten & Servers: bij 50 clients wordt .100 tot "
                      "en met .149."),
            heading("Hoe adressen worden uitgedeeld"),
            bullets({
                "Adressen worden vanaf het begin van de reeks uitgedeeld, in de volgorde waarin "
                "de apparaten zijn geplaatst. Is de reeks op, dan krijgen de overige apparaten "
                "niets.",
                "Kunnen twee DHCP-servers hetzelfde apparaat bereiken, dan deelt de server die "
                "het eerst is geplaatst het adres uit.",
                "Een DHCP-server die uit staat of nog geen reeks heeft, deelt niets uit.",
            }),
        }};
}

// The first matching rule decides, so the order of rules changes the outcome. With ALLE, Blokkeren
// above TCP, poort 80, Toestaan, a web request meets the blocking rule first and is stopped; with
// the two swapped it gets in. Traffic that matches no rule is blocked as well, so an active
// firewall without rules lets nothing in. When the firewall is off, the rules have no effect.
Article firewall() {
    // The ICMP row has an empty string as its port, because ICMP has no ports and the row still
    // needs a cell under each of the three headers. Without it, "Ping" would land under Poort. The
    // same port numbers appear in serverRoles() and pingAndIcmp().
    return {
        "firewall",
        "Firewall",
        "Inkomend verkeer toestaan of blokkeren met firewallregels.",
        {
            paragraph("Een firewall bepaalt welk verkeer een apparaat binnen mag komen. PC's en "
                      "servers hebben een tabblad Firewall; de Router-consument heeft een "
                      "WAN-firewall (zie 'Router-consument')."),
            heading("Aan of uit"),
            table({"Stand", "Gevolg"},
                  {
                      {"Uit", "Al het inkomende verkeer wordt doorgelaten, wat de regels ook "
                              "zeggen."},
                      {"Aan (Firewall actief)", "Alleen verkeer waarvoor een regel met Toestaan "
                                                "bestaat, komt binnen."},
                  }),
            paragraph("Een nieuwe server heeft de firewall aan, een nieuwe PC uit. De beginstand "
                      "voor servers stel je in bij OPTIES > Instellingen > Apparaten & Servers."),
            heading("Regels"),
            paragraph("Met Regel toevoegen maak je een regel. Elke regel heeft:"),
            bullets({
                "een Naam, zodat je weet waar hij voor is;",
                "een Protocol: TCP, UDP, ICMP of ALLE;",
                "een Poort (bij ICMP en ALLE niet van toepassing);",
                "een Actie: Toestaan of Blokkeren.",
            }),
            heading("Veelgebruikte regels"),
            table({"Protocol", "Poort", "Voor"},
                  {
                      {"TCP", "80", "Een webpagina (HTTP)"},
                      {"UDP", "53", "Een DNS-server"},
                      {"UDP", "67", "Een DHCP-server"},
                      {"ICMP", "", "Ping"},
                  }),
            paragraph("Regels worden van boven naar beneden doorlopen: de eerste regel die op "
                      "protocol (en poort) past, beslist. Past geen enkele regel, dan wordt het "
                      "verkeer geblokkeerd."),
        }};
}

Article outOfBand() {
    return {
        "oob-management",
        "Out-of-Band beheer",
        "Een server beheren via een aparte beheerpoort (mgmt0).",
        {
            paragraph("Een server kan een aparte beheerpoort krijgen: mgmt0. Die staat helemaal "
                      "los van de gewone netwerkpoort (eth0). Zo kun je de server via een eigen "
                      "beheernetwerk beheren, ook als het gewone netwerk niet werkt."),
            heading("Inschakelen"),
            steps({
                "Open de server en vink op het tabblad Algemeen \"OOB Management-poort (mgmt0) "
                "actief\" aan.",
                "Vul het Beheer-IP (mgmt0) in, bijvoorbeeld 10.0.0.10.",
                "Klik op Opslaan. Op het werkvlak verschijnt de blauwe poort mgmt0.",
            }),
            paragraph("Sluit een kabel aan op mgmt0 en verbind die met een beheernetwerk, "
                      "bijvoorbeeld een aparte switch met een PC. Kabels van het beheernetwerk "
                      "zijn blauw."),
            heading("De Server Management Console"),
            steps({
                "Geef de PC in het beheernetwerk een IP-adres in hetzelfde subnet als het "
                "beheer-IP.",
                "Typ het beheer-IP in de Webbrowser van die PC, of klik op de knop met OOB "
                "erachter.",
                "De Server Management Console opent.",
            }),
            paragraph("In de console zie je de status van de server en kun je hem herstarten met "
                      "Herstart Server (Power Cycle)."),
        }};
}

} // namespace

// Has external linkage so that other source files can call it, while the six builders stay private
// to this one. The list fixes the order of the articles, with the general one first. A new builder
// adds nothing to the category until its call is placed here.
Category servers() {
    return {"servers",
            "Servers",
            {serverRoles(), webServer(), dnsServer(), dhcpServer(), firewall(), outOfBand()}};
}

} // namespace zyp::help::articles
