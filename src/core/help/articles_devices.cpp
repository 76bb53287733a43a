#include "help/categories.h"

namespace zyp::help::articles {

namespace {

Article deviceWindow() {
    return {
        "instellingenvenster",
        "Het instellingenvenster",
        "Instellingen van een apparaat openen, opslaan, vastzetten en sluiten.",
        {
            heading("Openen"),
            paragraph("Klik of dubbelklik op een apparaat op het werkvlak, of klik er met de "
                      "rechtermuisknop op en kies Eigenschappen. Het instellingenvenster van dat "
                      "apparaat gaat open, met bovenaan de naam en daaronder tabbladen."),
            heading("Opslaan en sluiten"),
            bullets({
                "Wat je in het venster verandert, telt pas als je op Opslaan klikt. Je ziet dan "
                "\"Instellingen van PC-1 opgeslagen\" (met de naam van jouw apparaat).",
                "Met het kruisje rechtsboven (Sluiten) of met Escape sluit je het venster. Niet "
                "opgeslagen wijzigingen gaan dan verloren.",
                "Een veld met een rode rand bevat een fout, bijvoorbeeld \"Ongeldig "
                "IPv4-adres\". De waarde wordt wel bewaard, maar het programma rekent ermee "
                "alsof het veld leeg is.",
            }),
            heading("Twee vensters tegelijk"),
            paragraph("Je kunt twee instellingenvensters tegelijk open hebben, bijvoorbeeld van "
                      "twee PC's die je met elkaar wilt laten pingen. Ze staan in "
                      "\"Inspector-slot 1\" en \"Inspector-slot 2\" van het Inspectorpaneel."),
            heading("Vastzetten in het Inspectorpaneel"),
            bullets({
                "Sleep een venster aan de titelbalk naar het werkvlak om het los te laten "
                "zweven.",
                "Met de punaise \"Vastzetten in Zijbalk / Inspector Slot\" zet je een zwevend "
                "venster weer vast in het Inspectorpaneel.",
            }),
            heading("Aan en uit"),
            paragraph("Met de knop Aan/Uit in de titelbalk zet je het apparaat aan of uit. Dat "
                      "werkt meteen, zonder Opslaan (zie 'Stroom')."),
            heading("Tabbladen per apparaat"),
            table({"Apparaat", "Tabbladen"},
                  {
                      {"PC", "Netwerk (IP), Ping, Opdrachtprompt, Webbrowser, Firewall"},
                      {"Server", "Algemeen, Netwerk (IP), Ping, Opdrachtprompt, Firewall en een "
                                 "tabblad per rol: Webserver, DNS, DHCP, File-server"},
                      {"Switch", "Algemeen, en VLAN bij een managed switch"},
                      {"Router-consument", "Netwerk (IP), DHCP, VLAN, Firewall, Port Forwarding"},
                      {"Enterprise Router", "Netwerk (IP), Ping, Console"},
                      {"WAN-poort", "Netwerk (IP)"},
                  }),
        }};
}

// Only the state Aan processes traffic, so switching on does not help at once: a ping through a
// switch that was just started fails until the boot time has passed. The same three states return
// with their colours in statusColours(), so a change to the states touches both articles.
Article power() {
    // The DHCP bullet matters to pc(), where a new PC starts on DHCP and gets no address while the
    // only DHCP server is off. No number is given for the boot time: it is adjustable in the
    // options, so a figure here would be wrong as soon as someone changed it.
    return {"stroom",
            "Stroom",
            "Apparaten aan- en uitzetten en wat dat doet met het netwerkverkeer.",
            {
                paragraph("Een apparaat staat Aan, Uit of is aan het Opstarten. Je wisselt met de "
                          "knop Aan/Uit in de titelbalk van het instellingenvenster. De stip "
                          "linksboven op het apparaat toont de stand."),
                bullets({
                    "Zet je een apparaat aan, dan gaat het eerst naar Opstarten. Na de "
                    "opstarttijd staat het Aan.",
                    "Een apparaat dat uit staat of nog opstart, verwerkt geen netwerkverkeer. "
                    "Verkeer dat er doorheen moet, bijvoorbeeld via een switch, komt dan ook "
                    "niet aan.",
                    "Een DHCP-server die uit staat, deelt geen adressen uit.",
                }),
                paragraph("De beginstand van nieuwe apparaten en de opstarttijd stel je in bij "
                          "OPTIES > Instellingen > Stroom."),
            }};
}

Article pc() {
    return {
        "pcs",
        "PC",
        "IP-instellingen, pingen en de webbrowser van een PC.",
        {
            heading("Netwerk (IP)"),
            table({"Modus", "Wat er gebeurt"},
                  {
                      {"DHCP (automatisch)", "De PC krijgt zijn IP-adres, subnetmasker, gateway "
                                             "en DNS-server van een DHCP-server in het netwerk."},
                      {"Statisch IP", "Je vult zelf IP-adres, subnetmasker, gateway en DNS in."},
                  }),
            paragraph("Een nieuwe PC staat op DHCP. Krijgt hij geen adres, dan ziet hij \"Nog "
                      "geen geldig IP-adres\". Zorg dan voor een DHCP-server of kies Statisch "
                      "IP."),
            paragraph("De gateway is het adres van de router in je eigen netwerk. Die heb je "
                      "alleen nodig om apparaten buiten je eigen subnet te bereiken (zie "
                      "'Subnetten')."),
            heading("Ping"),
            paragraph("Op het tabblad Ping typ je een IP-adres en klik je op Ping. Je kunt ook op "
                      "een van de knoppen met de andere apparaten klikken. In het zwarte venster "
                      "verschijnen de antwoorden of een melding; wat die betekent, staat in "
                      "'Ping-meldingen'."),
            heading("Webbrowser"),
            table({"Wat je typt", "Wat je ziet"},
                  {
                      {"Het IP-adres van een webserver", "De webpagina van die server"},
                      {"Een naam, zoals www.school.nl", "De webpagina, als een DNS-server die "
                                                        "naam kent (zie 'DNS-server')"},
                      {"internet", "\"Verbonden met het internet!\" als de weg naar de "
                                   "WAN-poort werkt"},
                      {"Het adres van een router of managed switch", "De beheerpagina van dat "
                                                                     "apparaat"},
                      {"Het beheeradres van een server (mgmt0)", "De Server Management Console"},
                      {"Het adres van een andere PC", "\"Welkom bij PC-2\": de verbinding werkt"},
                  }),
            heading("Firewall"),
            paragraph("De firewall van een PC staat in het begin uit. Zet je hem aan, dan komt "
                      "alleen verkeer binnen waarvoor een regel met Toestaan bestaat (zie "
                      "'Firewall')."),
        }};
}

// The choice between unmanaged and managed decides the rest of the article: the VLAN tab, the
// beheer-IP and the web interface belong to the managed type. The beheer-IP serves management
// only; passing on traffic works without it.
Article switches() {
    return {
        "switches",
        "Switch",
        "Aantal poorten, unmanaged en managed, VLAN's en de webinterface.",
        {
            paragraph("Een switch verbindt apparaten in hetzelfde netwerk. Een switch heeft zelf "
                      "geen IP-adres nodig om verkeer door te geven."),
            heading("Tabblad Algemeen"),
            bullets({
                "Naam en Aantal poorten: welke aantallen je kunt kiezen, stel je in bij OPTIES > "
                "Instellingen > Switches.",
                "Kies je minder poorten terwijl er kabels in de laatste poorten zitten, dan "
                "waarschuwt het venster dat die kabels bij opslaan los komen te hangen.",
            }),
            heading("Unmanaged en managed"),
            table({"Switch-type", "Wat het betekent"},
                  {
                      {"Unmanaged", "Alle poorten zitten automatisch in hetzelfde VLAN 1. Er is "
                                    "niets in te stellen."},
                      {"Managed", "Je stelt per poort het VLAN in en de switch heeft een "
                                  "beheer-IP met een webinterface."},
                  }),
            paragraph("Bij een managed switch verschijnt het tabblad VLAN. Apparaten in "
                      "verschillende VLAN's kunnen elkaar via de switch niet rechtstreeks "
                      "bereiken (zie 'VLAN's')."),
            heading("Beheer-IP en webinterface"),
            paragraph("Een managed switch heeft een beheer-IP, in het begin 192.168.1.254. Typ dat "
                      "adres in de Webbrowser van een PC in hetzelfde VLAN om de webinterface te "
                      "openen."),
            heading("Op het werkvlak"),
            paragraph("Een managed switch heeft een andere kleur dan een unmanaged switch. Met "
                      "OPTIES > Apparaat-info tonen zie je bij elke poort het VLAN-nummer, of "
                      "TRK voor een trunk-poort."),
        }};
}

// The word WAN-poort has two meanings here: the router's own port with the orange edge, and the
// toolbox device described by wanPort(). Keep them distinguishable when editing, because the
// router gets its WAN address only after a cable joins the two.
Article homeRouter() {
    // Traced with the example rule, a request to port 8080 on the WAN address goes to port 80 of
    // the internal device. It gets through although 8080 is not among the open ports 80, 443, 22
    // and 53, because forwarded traffic falls outside the WAN-firewall. The DHCP range .100 to
    // .200 holds 101 addresses and leaves out the router's own .1. The trunk example 1,10,20-30
    // stands for 13 VLANs: 1, 10 and the eleven from 20 through 30.
    return {
        "router-consument",
        "Router-consument",
        "Thuisrouter met WAN- en LAN-kant, NAT, DHCP, Port Forwarding, firewall en VLAN's.",
        {
            paragraph("De Router-consument is een thuisrouter. De WAN-poort (met oranje rand) "
                      "gaat naar de internetaansluiting, de WAN-poort in de toolbox. Aan de andere "
                      "poorten, de LAN-kant, hangen je eigen apparaten."),
            heading("Beginstand"),
            table({"Onderdeel", "Beginwaarde"},
                  {
                      {"LAN IP-adres (gateway)", "192.168.1.1 met subnetmasker 255.255.255.0"},
                      {"DHCP-server", "Aan: deelt 192.168.1.100 tot en met 192.168.1.200 uit"},
                      {"WAN-adres", "Automatisch via DHCP van de WAN-poort"},
                      {"WAN-firewall", "Aan, met open poorten 80, 443, 22 en 53"},
                  }),
            paragraph("Zolang de router geen kabel naar een WAN-poort heeft, zie je \"Nog geen "
                      "WAN-adres ontvangen.\""),
            heading("Tabbladen"),
            table({"Tabblad", "Wat je er instelt"},
                  {
                      {"Netwerk (IP)", "Het LAN-adres en het subnetmasker; de WAN-gegevens zie "
                                       "je alleen"},
                      {"DHCP", "De reeks adressen die de router uitdeelt"},
                      {"VLAN", "Per LAN-poort Access of Trunk en de VLAN's"},
                      {"Firewall", "De WAN-firewall en zijn regels"},
                      {"Port Forwarding", "Doorsturen van poorten en de DMZ-host"},
                  }),
            heading("NAT"),
            bullets({
                "Apparaten op het LAN met de router als gateway kunnen naar buiten, "
                "bijvoorbeeld naar het internet.",
                "Verkeer van buitenaf naar het LAN wordt tegengehouden, tenzij je Port "
                "Forwarding of een DMZ-host instelt.",
            }),
            heading("Port Forwarding en DMZ"),
            paragraph("Met Port Forwarding stuurt de router verkeer dat op een externe poort van "
                      "het WAN-adres binnenkomt door naar een apparaat op het LAN:"),
            steps({
                "Open het tabblad Port Forwarding en klik op Regel toevoegen.",
                "Vul de Externe poort in (bijvoorbeeld 8080), het Intern IP-adres van het "
                "apparaat en eventueel de Interne poort (bijvoorbeeld 80).",
                "Klik op Opslaan.",
            }),
            paragraph("Het interne apparaat moet de router als gateway hebben, anders komt het "
                      "antwoord nooit terug. Een DMZ-host krijgt al het inkomende verkeer op "
                      "poorten zonder regel: handig, maar onveilig."),
            heading("WAN-firewall"),
            paragraph("De firewall van de router filtert alleen verkeer dat van de WAN-kant naar "
                      "de router zelf komt. Verkeer vanaf het LAN, en verkeer dat via Port "
                      "Forwarding of de DMZ-host wordt doorgestuurd, valt erbuiten. Welke poorten "
                      "een nieuwe router open heeft, stel je in bij OPTIES > Instellingen > "
                      "Router-Consument."),
            heading("VLAN's op de LAN-poorten"),
            bullets({
                "Access: de poort hoort bij één VLAN.",
                "Trunk: de poort draagt meerdere VLAN's door, bijvoorbeeld 1,10,20-30.",
                "De router routeert tussen de VLAN's op zijn LAN-poorten (zie 'VLAN's').",
            }),
            heading("Webinterface"),
            paragraph("Typ het LAN-adres van de router (192.168.1.1) in de Webbrowser van een PC "
                      "om de webinterface te openen. Daar kun je het LAN-adres en de DHCP-reeks "
                      "ook aanpassen."),
        }};
}

// Commands depend on the mode, so their order is fixed: enable, configure terminal, interface
// g0/0. The three steps for setting an interface therefore start at (config)#, not at the opening
// prompt. For a second interface exit goes back one mode to (config)#, while end returns to # and
// makes conf t necessary again.
Article enterpriseRouter() {
    return {
        "enterprise-router-cli",
        "Enterprise Router",
        "De router met drie interfaces, ingesteld via Cisco IOS-commando's in de Console.",
        {
            paragraph("De Enterprise Router is een zakelijke router met drie interfaces: "
                      "GigabitEthernet0/0, GigabitEthernet0/1 en GigabitEthernet0/2. Elke "
                      "interface krijgt een eigen IP-adres in een eigen netwerk."),
            paragraph("Je stelt hem niet in met een formulier maar met commando's op het "
                      "tabblad Console, net als een echte Cisco-router. Typ een commando en druk "
                      "op Enter of klik op Verstuur. Afkortingen werken ook, zoals conf t."),
            heading("Modi"),
            paragraph("Aan het einde van de prompt zie je in welke modus je bent. Elke modus "
                      "kent zijn eigen commando's."),
            table({"Modus", "Prompt", "Wat je er doet"},
                  {
                      {"User EXEC", "EnterpriseRouter-1>", "Alleen kijken; hier begin je"},
                      {"Privileged EXEC", "EnterpriseRouter-1#", "Alles bekijken met show"},
                      {"Global configuration", "EnterpriseRouter-1(config)#",
                       "Routes instellen, een interface kiezen"},
                      {"Interface configuration", "EnterpriseRouter-1(config-if)#",
                       "Eén interface instellen"},
                  }),
            heading("Wisselen tussen modi"),
            table({"Commando", "Afkorting", "Gevolg"},
                  {
                      {"enable", "en", "Van > naar #"},
                      {"configure terminal", "conf t", "Van # naar (config)#"},
                      {"interface g0/0", "int g0/0", "Van (config)# naar (config-if)#"},
                      {"exit", "", "Eén modus terug"},
                      {"end", "", "Direct terug naar #"},
                  }),
            heading("Een interface instellen"),
            steps({
                "interface g0/0",
                "ip address 192.168.1.1 255.255.255.0",
                "no shutdown",
            }),
            paragraph("Zonder no shutdown blijft de interface uit (administratively down). Het "
                      "adres van de interface is de gateway voor de apparaten in dat netwerk. "
                      "Wil je daarna een andere interface instellen, typ dan eerst exit: vanuit "
                      "(config-if)# kun je niet direct naar een andere interface."),
            heading("Routes"),
            paragraph("Netwerken die direct aan een interface hangen, kent de router vanzelf. "
                      "Voor andere netwerken voeg je een statische route toe:"),
            bullets({
                "ip route 10.0.0.0 255.255.255.0 192.168.2.2 in de modus (config)#.",
                "Het laatste adres is de next-hop: de router die de weg verder weet.",
                "In show ip route staat C voor een direct verbonden netwerk en S voor een "
                "statische route.",
            }),
            heading("Controleren"),
            table({"Commando", "Afkorting", "Wat je ziet"},
                  {
                      {"show ip route", "sh ip ro", "Alle routes die de router kent"},
                      {"show ip interface brief", "sh ip int br",
                       "Elke interface met IP-adres en status"},
                      {"show running-config", "sh run", "De hele huidige configuratie"},
                  }),
            paragraph("Typ je iets wat de router niet kent, dan zie je \"% Invalid input detected "
                      "at '^' marker.\" Ontbreekt er iets, dan zie je \"% Incomplete "
                      "command.\""),
            heading("Webinterface"),
            paragraph("De Enterprise Router heeft alleen een webpagina met statusinformatie. Die "
                      "opent pas als OPTIES > Web-interface beheer toestaan op Enterprise Routers "
                      "aan staat; anders toont de webbrowser \"Web-beheer is uitgeschakeld op het "
                      "doelapparaat.\""),
        }};
}

// The public address follows from the port number: port n hands out 203.0.113.n, so five ports use
// .1 to .5 and stay clear of the gateway .254 and the DNS servers .253 and .252. A different
// maximum has to be changed in the table and in the summary, which both state it.
Article wanPort() {
    return {
        "wan-poort",
        "WAN-poort",
        "De aansluiting van de internetprovider, met 1 tot 5 aparte lijnen.",
        {
            paragraph("De WAN-poort staat voor de aansluiting van de internetprovider (ISP). Sluit "
                      "er de WAN-poort van een Router-consument op aan; de router krijgt dan "
                      "automatisch een publiek IP-adres via DHCP."),
            table({"Onderdeel", "Waarde"},
                  {
                      {"Aantal poorten", "1 tot en met 5, elk een eigen lijn (ISP1, ISP2, ...)"},
                      {"Publiek IP-adres", "Poort 1 deelt 203.0.113.1 uit, poort 2 203.0.113.2, "
                                           "enzovoort"},
                      {"Gateway", "203.0.113.254"},
                      {"DNS1", "203.0.113.253"},
                      {"DNS2", "203.0.113.252"},
                  }),
            bullets({
                "Elke poort is een aparte lijn: verkeer gaat niet van de ene poort naar de "
                "andere.",
                "De gegevens zijn vast en niet in te stellen, net als bij een echte provider.",
                "Typ internet in de Webbrowser van een PC om te testen of de weg naar buiten "
                "werkt.",
            }),
        }};
}

Article commandPrompt() {
    return {
        "opdrachtprompt",
        "Opdrachtprompt",
        "ipconfig, ping, nslookup en tracert op een PC of server, zoals op een echte computer.",
        {
            paragraph("Een PC en een server hebben het tabblad Opdrachtprompt. Je typt een "
                      "opdracht achter C:\\> en drukt op Enter (of klikt op Verstuur). Met de "
                      "pijltjes omhoog en omlaag haal je eerdere opdrachten terug. Hoofdletters "
                      "of kleine letters maakt niet uit."),
            table({"Opdracht", "Wat je ziet"},
                  {
                      {"ipconfig", "Het IP-adres, subnetmasker en de standaardgateway die het "
                                   "apparaat nu gebruikt, of dat het geen adres heeft."},
                      {"ipconfig /all", "Ook de hostnaam, of DHCP aan staat, welke DHCP-server "
                                        "het adres gaf en de DNS-servers."},
                      {"ping doel", "Vier pings naar een IP-adres of een naam, zoals op het "
                                    "tabblad Ping, met daaronder hoeveel er aankwamen. Een naam "
                                    "wordt eerst opgezocht bij de DNS-servers."},
                      {"ping -n 2 doel", "Zoveel pings als je opgeeft, van 1 tot 10."},
                      {"nslookup naam", "Welke DNS-server antwoordde (naam en adres) en welk "
                                        "IP-adres bij de naam hoort."},
                      {"tracert doel", "Langs welke routers het verkeer gaat, een regel per "
                                       "router, en als laatste het doel. Typ tracert internet "
                                       "voor de weg naar de WAN-poort."},
                      {"hostname", "De naam van het apparaat."},
                      {"cls", "Maakt het scherm leeg."},
                      {"help", "De lijst met opdrachten."},
                  }),
            heading("Wat de antwoorden betekenen"),
            bullets({
                "\"Ping-aanvraag kan host ... niet vinden\": geen DNS-server die je bereikt kent "
                "die naam. Kijk met nslookup of de naam bekend is en of de DNS-server aan staat "
                "(zie 'DNS-server').",
                "Bij tracert staat een thuisrouter met zijn LAN-adres in de lijst, een "
                "enterprise router met het adres van de interface waar het verkeer binnenkomt.",
                "\"Time-out bij wachten op antwoord.\" bij tracert: verder komt het verkeer "
                "niet. De regel ervoor is de laatste router die nog antwoordde.",
                "Mislukt een ping of tracert, dan zegt het vak \"Waarom lukt dit niet?\" onder "
                "het scherm wat je moet aanpassen (zie 'Problemen oplossen').",
            }),
            paragraph("Terwijl een ping of tracert loopt, zie je de pakketjes over de kabels "
                      "gaan en wacht de prompt tot de opdracht klaar is."),
        }};
}

} // namespace

Category deviceSettings() {
    return {"apparaten",
            "Apparaten instellen",
            {
                deviceWindow(),
                power(),
                pc(),
                commandPrompt(),
                switches(),
                homeRouter(),
                enterpriseRouter(),
                wanPort(),
            }};
}

} // namespace zyp::help::articles
