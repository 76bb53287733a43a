/*
 * Produces the help category for the Instellingen window and the OPTIES menu. settings() gathers
 * two articles from the builders in the unnamed namespace and returns them by value, made from
 * literal text on each call. The articles are divided by where the reader acts, in the window or
 * straight in the menu, and the menu article refers to the other by its quoted title.
 */
#include "help/categories.h"

namespace zyp::help::articles {

namespace {

// The first table column repeats the names of the window's sections. Other articles use them in
// paths, such as OPTIES > Instellingen > Apparaten & Servers in dhcpServer(), so a renamed section
// must be changed there too. Only the last row does not speak of new devices, in line with the
// paragraph that says Simulatie & Weergave works at once.
Article settingsDialog() {
    return {
        "globale-instellingen",
        "Het Instellingen-venster",
        "Standaardwaarden voor nieuwe apparaten en het gedrag van de simulatie.",
        {
            paragraph("Open het venster met OPTIES > Instellingen. Links kies je een onderdeel, "
                      "rechts pas je de waarden aan. Er is geen knop om op te slaan: elke "
                      "wijziging wordt meteen bewaard en je ziet kort \"Instellingen "
                      "opgeslagen\". Met Herstel Standaardwaarden zet je alles terug."),
            paragraph("De meeste instellingen gelden alleen voor apparaten die je daarna "
                      "plaatst. Apparaten die al op het werkvlak staan, houden hun eigen "
                      "instellingen. De instellingen bij Simulatie & Weergave werken wel meteen."),
            table({"Onderdeel", "Wat je er instelt"},
                  {
                      {"IP & Netwerk", "Standaardwaarden voor IP-adressen, subnetmasker en "
                                       "toewijzingsmodus van nieuw geplaatste apparaten."},
                      {"Stroom", "Beginstatus en opstarttijd van nieuw geplaatste apparaten."},
                      {"Switches", "Welke Switch-varianten beschikbaar zijn en hoeveel poorten "
                                   "een nieuwe Switch uit de toolbox krijgt."},
                      {"Router-Consument", "Beginstand van de WAN-firewall en de standaard "
                                           "geopende poorten van een nieuw geplaatste "
                                           "Router-consument."},
                      {"Apparaten & Servers", "Standaardinhoud en -instellingen voor nieuw "
                                              "geplaatste servers."},
                      {"Simulatie & Weergave", "Hoe de simulatie zich gedraagt en wat er op het "
                                               "canvas te zien is."},
                  }),
        }};
}

// Two switches last for one session and one is kept: after a restart Apparaat-info tonen is on and
// Geavanceerde serverrollen toestaan is off, whatever the user chose. In the web-interface row a
// comma ends the first line, so label and explanation are two cells; the other rows split one
// explanation over several lines without a comma.
Article optionsMenu() {
    return {
        "menu-opties",
        "Menu OPTIES",
        "De schakelaars in het menu OPTIES.",
        {
            table({"Menu-item", "Wat het doet"},
                  {
                      {"Apparaat-info tonen", "Toont IP-adressen, poortnummers en VLAN's op het "
                                              "werkvlak."},
                      {"Geavanceerde serverrollen toestaan", "Je mag rollen van servers aan en "
                                                             "uit zetten (zie 'Servers en "
                                                             "rollen')."},
                      {"Web-interface beheer toestaan op Enterprise Routers",
                       "De webbrowser mag de statuspagina van een Enterprise Router openen."},
                      {"Instellingen", "Opent het Instellingen-venster (zie 'Het "
                                       "Instellingen-venster')."},
                  }),
            paragraph("Een vinkje betekent dat de schakelaar aan staat. Apparaat-info tonen en "
                      "Geavanceerde serverrollen toestaan gelden alleen zolang het programma "
                      "open is: na opnieuw starten staat Apparaat-info tonen weer aan en "
                      "Geavanceerde serverrollen toestaan weer uit. Web-interface beheer "
                      "toestaan op Enterprise Routers wordt bewaard."),
        }};
}

} // namespace

Category settings() {
    return {"instellingen-opties", "Instellingen", {settingsDialog(), optionsMenu()}};
}

} // namespace zyp::help::articles
