#include "help/categories.h"

namespace zyp::help::articles {

namespace {

// The host counts follow from the prefix: 32 minus the prefix gives the host bits, and two
// addresses drop out as network and broadcast address. For /25 that is 7 bits, 128 addresses and
// 126 hosts; for /30 it is 2 bits, 4 addresses and 2 hosts. Work out a new row the same way. The
// dot in 65.534 is the Dutch thousands separator.
Article subnets() {
    return {
        "theorie-subnetten",
        "Subnetten",
        "Hoe een subnetmasker het netwerk- en hostgedeelte van een IP-adres scheidt.",
        {
            paragraph("Een IP-adres bestaat uit twee delen: het netwerkgedeelte (in welk netwerk "
                      "zit het apparaat) en het hostgedeelte (welk apparaat is het in dat "
                      "netwerk). Het subnetmasker geeft aan waar de grens ligt. Bij 192.168.1.10 "
                      "met masker 255.255.255.0 is 192.168.1 het netwerk en 10 het apparaat."),
            heading("Lokaal of via de gateway"),
            paragraph("Voor elke ping kijkt een apparaat met zijn eigen masker of het doel in "
                      "hetzelfde subnet zit:"),
            bullets({
                "Zelfde subnet: het verkeer gaat rechtstreeks, via kabels en switches.",
                "Ander subnet: het verkeer gaat naar de gateway, een router die de weg naar het "
                "andere netwerk weet. Zonder juiste gateway komt het niet aan.",
            }),
            heading("Notaties"),
            bullets({
                "Als subnetmasker: 255.255.255.0.",
                "Als prefix achter het adres (CIDR): 192.168.1.0/24. Het getal telt hoeveel bits "
                "van het adres bij het netwerk horen.",
            }),
            heading("Veelgebruikte subnetten"),
            table({"Prefix", "Subnetmasker", "Bruikbare hosts", "Voorbeeld"},
                  {
                      {"/16", "255.255.0.0", "65.534", "172.16.0.0/16"},
                      {"/24", "255.255.255.0", "254", "192.168.1.0/24"},
                      {"/25", "255.255.255.128", "126", "192.168.1.0/25"},
                      {"/30", "255.255.255.252", "2", "10.0.0.0/30"},
                  }),
            paragraph("Het eerste adres van een subnet is het netwerkadres en het laatste het "
                      "broadcastadres. Die twee krijgt geen apparaat; daarom zijn er bij /24 254 "
                      "bruikbare hosts en geen 256."),
            heading("Hetzelfde masker in één netwerk"),
            paragraph("Geef alle apparaten in één netwerk hetzelfde subnetmasker. Heeft de ene PC "
                      "255.255.255.0 en de andere 255.255.0.0, dan denken ze verschillend over "
                      "wie er in hun netwerk zit, en dat geeft vreemde fouten."),
        }};
}

Article ipClasses() {
    return {"ip-klassen",
            "IP-klassen",
            "De klassieke indeling van IPv4-adressen in klasse A, B en C.",
            {
                paragraph("Vroeger werden IPv4-adressen ingedeeld in klassen. Aan het eerste getal "
                          "(het eerste octet) zie je de klasse, en bij elke klasse hoort een "
                          "standaardmasker."),
                table({"Klasse", "Eerste octet", "Standaardmasker", "Voorbeeld"},
                      {
                          {"A", "1 tot en met 126", "255.0.0.0 (/8)", "10.0.0.0/8"},
                          {"B", "128 tot en met 191", "255.255.0.0 (/16)", "172.16.0.0/16"},
                          {"C", "192 tot en met 223", "255.255.255.0 (/24)", "192.168.1.0/24"},
                      }),
                paragraph("Tegenwoordig kies je het masker zelf (zie 'Subnetten'), maar de klassen "
                          "kom je nog vaak tegen. Adressen die met 127 beginnen zijn voor het "
                          "apparaat zelf. In OPTIES > Instellingen > IP & Netwerk zie je de klasse "
                          "van de standaard IP-range."),
            }};
}

// VLAN numbers stop at 4094 because the 802.1Q tag has 12 bits, giving 0 to 4095, and the two
// outer values are reserved. In the list notation, 1,10,20-30 means 1, 10 and the eleven numbers
// from 20 up to 30, thirteen VLANs in total. The routing steps give each VLAN its own subnet
// because a device uses its gateway only for a target outside its own subnet.
Article vlans() {
    return {
        "vlans",
        "VLAN's",
        "Eén switch verdelen in meerdere gescheiden netwerken, en routeren tussen VLAN's.",
        {
            paragraph("Met VLAN's verdeel je één managed switch in meerdere netwerken die van "
                      "elkaar gescheiden zijn, alsof het aparte switches zijn. Zo kun je "
                      "bijvoorbeeld de PC's van leerlingen en docenten scheiden."),
            paragraph("Elk VLAN heeft een nummer van 1 tot en met 4094. Apparaten in "
                      "verschillende VLAN's bereiken elkaar niet rechtstreeks, ook niet als ze "
                      "aan dezelfde switch hangen."),
            heading("Access- en trunk-poorten"),
            table({"Soort poort", "Draagt", "Gebruik"},
                  {
                      {"Access", "Eén VLAN", "Voor een PC, server of printer"},
                      {"Trunk", "Meerdere VLAN's (802.1Q)",
                       "Tussen switches, of naar een "
                       "router"},
                  }),
            paragraph("Je stelt dit per poort in op het tabblad VLAN van een managed switch of "
                      "een Router-consument. Een lijst van VLAN's schrijf je als 1,10,20-30."),
            heading("Routeren tussen VLAN's"),
            paragraph("Moeten twee VLAN's toch met elkaar praten, dan heb je een router nodig, "
                      "net als tussen twee subnetten:"),
            steps({
                "Geef elk VLAN een eigen subnet, bijvoorbeeld 192.168.10.0/24 en "
                "192.168.20.0/24.",
                "Verbind de switch met een trunk-poort met de router, of geef elk VLAN een eigen "
                "routerpoort.",
                "Zet bij de apparaten in elk VLAN het adres van de router in dat VLAN als "
                "gateway.",
            }),
            paragraph("Met OPTIES > Apparaat-info tonen zie je op het werkvlak bij elke poort "
                      "van een managed switch het VLAN."),
        }};
}

// A working page with a failing ping narrows the cause: the page proves that power, cables and
// addresses are in order, so the firewall rules are left. The phrase "Antwoord van" is also the
// start of the success row in pingMessages(), so both must keep the same words.
Article pingAndIcmp() {
    return {
        "theorie-pingen-firewalls",
        "Ping en ICMP",
        "Hoe een ping werkt, en waarom een ping geen poortnummer gebruikt.",
        {
            paragraph("Met een ping stuur je een klein berichtje naar een ander apparaat met de "
                      "vraag: ben je er? Het andere apparaat stuurt een antwoord terug. Ping "
                      "gebruikt daarvoor het protocol ICMP."),
            bullets({
                "Komt het antwoord terug, dan zie je vier regels die beginnen met \"Antwoord "
                "van\". Het pad werkt in beide richtingen.",
                "Komt er geen antwoord, dan zegt de melding waarom (zie 'Ping-meldingen').",
            }),
            paragraph("ICMP is geen dienst zoals een webserver en gebruikt daarom geen "
                      "poortnummer. In een firewallregel voor ICMP vul je dus geen poort in."),
            heading("Ping naar een server"),
            paragraph("De firewall van een nieuwe server blokkeert al het inkomende verkeer, dus "
                      "ook een ping. Werkt de webpagina wel maar de ping niet? Dan laat de "
                      "firewall TCP-poort 80 door, maar ICMP niet. Voeg een regel toe met ICMP "
                      "en Toestaan."),
            heading("Protocollen en poorten"),
            table({"Dienst", "Protocol", "Poort"},
                  {
                      {"Ping", "ICMP", "geen"},
                      {"Webpagina (HTTP)", "TCP", "80"},
                      {"Beveiligde webpagina (HTTPS)", "TCP", "443"},
                      {"Naam opzoeken (DNS)", "UDP", "53"},
                      {"Adres krijgen (DHCP)", "UDP", "67"},
                      {"Op afstand inloggen (SSH)", "TCP", "22"},
                  }),
        }};
}

Article underTheHood() {
    return {
        "onder-water",
        "Wat gebeurt er onder water?",
        "De berichten van een ping of een webpagina, laag voor laag.",
        {
            paragraph("Een ping of een webpagina is een reeks berichten die over de kabels gaan. "
                      "Elk bericht heeft vier lagen; elke laag heeft een eigen taak en een eigen "
                      "soort adres."),
            table({"Laag", "Wat erin staat", "Voorbeeld"},
                  {
                      {"Applicatie", "wat het programma zegt",
                       "ping-verzoek nr. 1, DNS-vraag, HTTP GET /"},
                      {"Transport", "protocol en poorten", "UDP 49152 naar 53, TCP SYN naar 80"},
                      {"Internet", "IP-adres van afzender en bestemming, en de TTL",
                       "192.168.1.10 naar 192.168.1.50, TTL 64"},
                      {"Link", "MAC-adres van de afzender en van het volgende apparaat",
                       "02:3f:a1:07:9c:00 naar ff:ff:ff:ff:ff:ff (iedereen)"},
                  }),
            heading("Voor de eerste ping: ARP"),
            paragraph("Een PC kent het IP-adres van het doel, maar voor de kabel heeft hij het "
                      "MAC-adres nodig. Hij roept daarom eerst naar iedereen in zijn netwerk: wie "
                      "heeft 192.168.1.20? Alleen dat apparaat antwoordt, met zijn MAC-adres. Zit "
                      "het doel in een ander subnet, dan vraagt de PC het MAC-adres van zijn "
                      "gateway. Daarna onthoudt hij het antwoord, dus de volgende pings vragen het "
                      "niet opnieuw."),
            heading("Switches leren en overstromen"),
            paragraph("Een switch onthoudt van elk bericht het MAC-adres van de afzender en de "
                      "poort waar het binnenkwam. Kent hij de bestemming nog niet, of is het "
                      "een vraag aan iedereen, dan stuurt hij het bericht naar al zijn andere "
                      "poorten in hetzelfde VLAN. Tussen switches gaat een bericht over een "
                      "trunk met het nummer van zijn VLAN erbij; het verlaat zijn VLAN nooit."),
            heading("Routers en NAT"),
            paragraph("Een router pakt het bericht uit en stuurt het in een nieuw bericht verder: "
                      "met nieuwe MAC-adressen voor het volgende stuk, en met een TTL die één "
                      "lager is. Een thuisrouter vervangt bovendien het afzenderadres door zijn "
                      "eigen WAN-adres (NAT) en zet bij het antwoord het adres van de PC weer "
                      "terug."),
            heading("Een webpagina: DNS, TCP en HTTP"),
            steps({
                "DNS: typ je een naam, dan vraagt de PC eerst aan een DNS-server welk IP-adres "
                "erbij hoort (UDP-poort 53).",
                "TCP SYN: de PC vraagt de webserver om een verbinding op poort 80.",
                "TCP SYN-ACK: de server neemt de verbinding aan.",
                "TCP ACK: de PC bevestigt; de verbinding staat.",
                "HTTP GET en HTTP 200 OK: de PC vraagt de pagina en krijgt hem.",
                "TCP FIN: beide kanten sluiten de verbinding.",
            }),
            heading("Waar het misgaat"),
            paragraph("Lukt een ping of pagina niet, dan stopt het laatste bericht bij het "
                      "apparaat dat 'Waarom lukt dit niet?' noemt: een firewall houdt het "
                      "tegen, een switch staat uit, of er komt geen antwoord op een ARP-vraag. "
                      "Leraren zien alle berichten op de opdrachtregel met zyp-check BESTAND "
                      "packets ping BRON DOEL."),
        }};
}

} // namespace

Category theory() {
    return {"theorie", "Theorie", {subnets(), ipClasses(), vlans(), pingAndIcmp(), underTheHood()}};
}

} // namespace zyp::help::articles
