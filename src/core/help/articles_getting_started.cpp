#include "help/categories.h"

namespace zyp::help::articles {

namespace {

// The steps form one chain: devices, cables, an address on each PC, then the ping. Statisch has to
// be chosen because a new PC starts on DHCP and this network has no DHCP server. Opslaan is part
// of the address steps for a reason too, since an unsaved address does not count when the ping
// starts.
Article quickStart() {
    return {
        "snelstartgids",
        "Snelstartgids",
        "Twee PC's via een switch verbinden en de verbinding testen met een ping.",
        {
            paragraph("In vijf minuten bouw je je eerste netwerk: twee PC's die via een switch met "
                      "elkaar praten. Volg de stappen en kijk daarna of het werkt met een ping."),
            steps({
                "Sleep uit de toolbox links twee keer een PC en één Switch naar het werkvlak. Je "
                "kunt ook op een apparaat in de toolbox klikken: dan komt het in het midden van "
                "het werkvlak. De apparaten heten vanzelf PC-1, PC-2 en Switch-1.",
                "Trek een kabel van PC-1 naar de switch: druk op een poort (een bolletje op de "
                "rand "
                "van PC-1), sleep naar een vrije poort van de switch en laat los. Doe hetzelfde "
                "voor PC-2.",
                "Dubbelklik op PC-1. Kies op het tabblad Netwerk (IP) voor Statisch en vul als "
                "IP-adres 192.168.1.10 en als subnetmasker 255.255.255.0 in. Klik op Opslaan.",
                "Doe hetzelfde bij PC-2, maar dan met IP-adres 192.168.1.11 en hetzelfde "
                "subnetmasker 255.255.255.0.",
                "Open PC-1 opnieuw en ga naar het tabblad Ping. Typ 192.168.1.11 en klik op Ping "
                "(of druk op Enter).",
                "Verschijnt vier keer een regel die begint met \"Antwoord van 192.168.1.11\"? Dan "
                "werkt je netwerk!",
            }),
            heading("Wat je op het werkvlak ziet"),
            paragraph("Tijdens de ping lopen bolletjes over de kabels van PC-1 via de switch naar "
                      "PC-2. Ze zijn oranje zolang er nog geen antwoord is en worden groen zodra "
                      "het eerste antwoord binnen is. De kabels kleuren groen als er een werkende "
                      "verbinding over loopt."),
            heading("Volgende stappen"),
            bullets({
                "Sla je werk op met Ctrl + S (zie 'Tabbladen, opslaan en openen').",
                "Zet een webserver in je netwerk en open de pagina vanaf een PC (zie "
                "'Webserver').",
                "Lukt een ping niet? Kijk in 'Ping-meldingen' wat de melding betekent.",
            }),
        }};
}

Article theScreen() {
    // The quoted button label contains an emoji, so the file must stay saved as UTF-8 for the text
    // to match the button. Menu and group names are typed copies of what the screen shows. The
    // last toolbox row names no devices, only that the group is coming, and needs its own contents
    // once the group can be used.
    return {
        "het-scherm",
        "Het scherm",
        "De onderdelen van het venster: menubalk, tabbladen, toolbox, werkvlak en Inspectorpaneel.",
        {
            table({"Onderdeel", "Wat je ermee doet"},
                  {
                      {"Menubalk", "Bovenaan: de menu's BESTAND, BEWERKEN, BEELD, OPTIES en HELP. "
                                   "Naast elk commando staat de sneltoets."},
                      {"Tabbladen", "Onder de menubalk: elk tabblad is een eigen netwerk. Met de "
                                    "plusknop maak je een nieuw tabblad."},
                      {"Toolbox", "Links: de apparaten die je op het werkvlak kunt zetten."},
                      {"Werkvlak", "In het midden: hier bouw je je netwerk met apparaten en "
                                   "kabels."},
                      {"Inspectorpaneel", "Rechts: hier zet je de instellingenvensters van "
                                          "apparaten vast. Je klapt het in en uit met BEELD > "
                                          "Rechter Inspectorpaneel tonen."},
                  }),
            heading("IP-tabel"),
            paragraph("Met de knop \"📊 Genereer IP-tabel\" onder het werkvlak open je een "
                      "overzicht van alle IP-adressen in je netwerk, met per regel de Naam, het "
                      "Type, het IP-adres, het Subnetmasker, het Domein / Segment, het VLAN en de "
                      "Status."),
            paragraph("Twee apparaten mogen hetzelfde adres alleen hebben als ze in "
                      "verschillende netwerken zitten. Gebruiken twee apparaten in hetzelfde "
                      "netwerk hetzelfde adres, dan staat die regel in het rood als conflict. Zie "
                      "ook 'Statuskleuren'."),
            paragraph("Zo vind je snel een tikfout in een adres, of een apparaat dat nog geen "
                      "adres heeft. Staan er nog geen apparaten op het werkvlak, dan zie je "
                      "\"Plaats eerst apparaten op het werkvlak.\""),
            heading("Toolbox"),
            table({"Groep", "Apparaten"},
                  {
                      {"Eindapparaten", "PC"},
                      {"Servers", "Webserver, DNS-server, DHCP-server en Generieke server"},
                      {"Netwerkapparatuur", "Switch, Router-consument en Enterprise Router"},
                      {"WAN & Provider", "WAN-poort"},
                      {"Aantekeningen & Vormen", "Binnenkort beschikbaar"},
                  }),
        }};
}

// One colour means different things on different parts, which is why each part has its own table.
// Red is Uit on the power dot, no cable on a port, and an IP conflict on a cable. Orange is
// booting on the dot, but a missing valid IP or route on a port or cable. Merging the tables would
// lose that difference.
Article statusColours() {
    // Example of a conflict: two devices behind Switch-1 both use 192.168.1.10. The quoted message
    // then gives the switch and the address but not the devices, so the text sends the reader on
    // to the IP-tabel for those. The option at the end hides the warnings; the addresses still
    // clash.
    return {
        "statuskleuren",
        "Statuskleuren",
        "Wat de kleuren van de stroomstip, de poorten en de kabels betekenen.",
        {
            heading("Stroomstatus (stip linksboven op een apparaat)"),
            table({"Kleur", "Betekenis"},
                  {
                      {"Groen", "Aan"},
                      {"Oranje", "Opstarten: nog even wachten"},
                      {"Rood", "Uit"},
                  }),
            heading("Poorten (bolletjes op de rand van een apparaat)"),
            table({"Kleur", "Betekenis"},
                  {
                      {"Rood", "Geen kabel aangesloten"},
                      {"Oranje", "Kabel actief, nog geen geldig IP of route"},
                      {"Groen", "Verbonden met geldig IP-adres"},
                      {"Blauw", "De beheerpoort mgmt0 van een server (Out-of-Band beheer)"},
                  }),
            heading("Kabels"),
            table({"Weergave", "Betekenis"},
                  {
                      {"Groen en dik", "Actieve verbinding: er loopt verkeer over"},
                      {"Oranje", "De kabel zit vast, maar er is nog geen geldig IP of route"},
                      {"Rood en dik", "Aan deze kabel hangt een apparaat met een IP-conflict"},
                      {"Blauw", "Kabel van het beheernetwerk (mgmt0)"},
                      {"Bewegende bolletjes", "Verkeer of een ping die op dat moment loopt"},
                  }),
            heading("IP-conflicten"),
            paragraph("Gebruiken twee apparaten in hetzelfde netwerksegment hetzelfde IP-adres, "
                      "dan is dat een IP-conflict. De betrokken apparaten en kabels worden rood "
                      "gemarkeerd."),
            paragraph("Op het werkvlak verschijnt dan een melding als \"IP-conflict gedetecteerd "
                      "achter Switch-1 (192.168.1.10)\". In de IP-tabel zie je welke apparaten "
                      "het zijn."),
            paragraph("Wil je deze waarschuwingen niet zien, zet dan bij OPTIES > Instellingen > "
                      "Simulatie & Weergave de netwerkwaarschuwingen uit."),
        }};
}

Article tabsAndFiles() {
    return {
        "zyp-bestanden",
        "Tabbladen, opslaan en openen",
        "Werken met meerdere tabbladen, netwerken bewaren als beveiligd .zyp-bestand en exporteren "
        "naar JSON.",
        {
            heading("Tabbladen"),
            bullets({
                "Elk tabblad bevat een eigen netwerk. Het eerste heet \"Netwerk 1\".",
                "Een nieuw tabblad maak je met de plusknop naast de tabbladen of met BESTAND > "
                "Nieuw.",
                "Dubbelklik op de naam van een tabblad om het te hernoemen. Enter bewaart de "
                "nieuwe naam, Escape annuleert.",
                "Een tabblad met niet-opgeslagen wijzigingen heeft een stip achter de naam.",
                "Sluit je zo'n tabblad, dan vraagt het programma of je eerst wilt opslaan: "
                "\"Opslaan & Sluiten\", \"Sluiten zonder opslaan\" of \"Annuleren\".",
            }),
            heading("Opslaan en openen"),
            paragraph("Je bewaart je werk als .zyp-bestand. Zo'n bestand is beveiligd: het is "
                      "versleuteld en kan alleen door dit programma worden geopend."),
            table({"Commando", "Sneltoets", "Wat het doet"},
                  {
                      {"BESTAND > Tabblad opslaan", "Ctrl + S",
                       "Bewaart het netwerk van het "
                       "tabblad dat open is."},
                      {"BESTAND > Werkmap opslaan", "Ctrl + Shift + S",
                       "Bewaart alle tabbladen samen in één bestand."},
                      {"BESTAND > Openen", "Ctrl + O", "Opent een netwerk of een werkmap."},
                  }),
            paragraph("Na het opslaan zie je kort \"Netwerk opgeslagen\" of \"Werkmap "
                      "opgeslagen\"."),
            paragraph("BESTAND > Recente bestanden toont de laatste acht bestanden die je hebt "
                      "geopend of opgeslagen; kies er een om het weer te openen. Wijs je een "
                      "tabblad aan, dan zie je van welk bestand het komt."),
            paragraph("Kan een bestand niet worden geopend, dan zegt een melding waarom, "
                      "bijvoorbeeld \"Kon het bestand niet openen: het is geen geldig "
                      ".zyp-bestand, of het is beschadigd of buiten de app gewijzigd.\""),
            heading("Afsluiten"),
            paragraph("Sluit af met BESTAND > Afsluiten, Ctrl + Q of Alt + F4. Heb je nog "
                      "niet-opgeslagen wijzigingen, dan vraagt het programma eerst of je wilt "
                      "opslaan: kies \"Opslaan & Afsluiten\", \"Afsluiten zonder opslaan\" of "
                      "\"Annuleren\". Stopt het programma onverwacht, bijvoorbeeld omdat de "
                      "computer uitvalt, dan is je werk niet verloren: zolang er niet-opgeslagen "
                      "wijzigingen zijn, bewaart het programma om de paar seconden een "
                      "herstelkopie. Bij de volgende start kies je \"Herstellen\", "
                      "\"Verwijderen\" of \"Later\"; herstelde tabbladen sla je daarna zelf "
                      "op."),
            heading("Exporteren naar JSON"),
            paragraph("Met BESTAND > Netwerk als JSON (.json)... bewaar je het netwerk van het "
                      "actieve tabblad als leesbaar JSON-bestand, bijvoorbeeld om te bekijken of "
                      "om in te leveren. Zo'n bestand is niet beveiligd."),
            heading("Oudere .zyp-bestanden"),
            paragraph("Oudere, onbeveiligde .zyp-bestanden kan deze versie niet openen. Het "
                      "converteren ervan (BESTAND > Oudere ZYP-versies converteren...) is "
                      "binnenkort beschikbaar."),
        }};
}

} // namespace

// The list order is the reading order. quickStart() comes first and its closing bullets point
// ahead to tabsAndFiles(), which is last. An article function that is left out of this list does
// not end up in the Category.
Category gettingStarted() {
    // The fields follow the same layout as in deviceSettings(): lowercase string, title, articles.
    // Inside braces the four calls run from left to right, but they share no state, so moving one
    // changes only its place in the list.
    return {
        "aan-de-slag", "Aan de slag", {quickStart(), theScreen(), statusColours(), tabsAndFiles()}};
}

} // namespace zyp::help::articles
