/*
 * Holds the release notes as one fixed, read-only table that is built on first use and then shared
 * by all callers. Each entry pairs a version label with its sentences, and the position in the
 * list is the only thing that tells which version is newer. The texts are string literals, so the
 * table stores views of them and not copies.
 */
#include "editor/release_notes.h"

namespace zyp::editor {

// The reference stays valid until static objects are destroyed at program exit, so a caller may
// keep it, or views taken from it, without copying. The labels are display text and not numbers to
// compare: "v0.2.b" and "v0.2a" do not follow the pattern of "v0.3.2", so sorting or parsing them
// would not give a reliable order.
const std::vector<ReleaseNote>& releaseNotes() {
    // A new version goes at the top, because the first entry is taken as the current one. Commas
    // separate the sentences, while adjacent literals without a comma are joined into one: leaving
    // out a comma merges two items without a compile error, and a sentence split over lines needs
    // its space inside one of the pieces. Quotes within a text must be escaped. Some texts hold
    // letters such as é, so the source encoding has to be kept when editing. Initialising a local
    // static is thread-safe, so simultaneous first calls build the list once.
    static const std::vector<ReleaseNote> notes{
        {"v0.3.2",
         {
             "Een IP-adres moet nu uniek zijn binnen zijn broadcastdomein: hebben twee apparaten "
             "in hetzelfde domein hetzelfde adres, dan is dat een IP-conflict.",
             "De IP-tabel heeft nieuwe kolommen voor het broadcastdomein en het VLAN, en rijen "
             "met een IP-conflict zijn rood gemarkeerd.",
             "Apparaten met een IP-conflict krijgen ook op het canvas een rode markering, zodat "
             "je het probleem meteen ziet.",
             "Met de instelling \"Toon netwerkwaarschuwingen en IP-conflicten op canvas\" (OPTIES "
             "> Instellingen > Simulatie & Weergave) kan de docent deze waarschuwingen verbergen.",
             "Opgelost: kabels naar apparaten achter een Router-consument werden soms verkeerd "
             "beoordeeld.",
         }},
        {"v0.3.1",
         {
             "Het tabblad \"Over de app\" toont nu het logo en een regel over de licentie.",
             "Het versienummer in de titelbalk en in dit venster komt nu automatisch uit één "
             "plek.",
         }},
        {"v0.3.0",
         {
             "Je kunt nu meerdere apparaten tegelijk selecteren: sleep een kader over het canvas "
             "of klik met Shift ingedrukt.",
             "Knippen, kopiëren en plakken werkt met Ctrl + X, Ctrl + C en Ctrl + V, ook tussen "
             "twee tabbladen.",
             "Met de rechtermuisknop open je een contextmenu op een apparaat, een kabel of een "
             "lege plek van het canvas.",
             "Kabels zijn te selecteren, en via \"Eigenschappen\" zie je van welk apparaat naar "
             "welk apparaat een kabel loopt.",
             "Wat geselecteerd is, verwijder je met de toets Delete of Backspace.",
             "Projectbestanden (.zyp) worden altijd versleuteld opgeslagen.",
             "Het menu BESTAND heeft nieuwe onderdelen, zoals \"Werkmap opslaan\" (Ctrl + Shift "
             "+ S) en het exporteren van een netwerk als JSON.",
             "Verschillende fouten in de instellingenvensters van apparaten zijn opgelost.",
             "De help is helemaal herschreven en bestaat nu uit zeven hoofdstukken.",
             "De WAN-poort heeft geen tabbladen \"Ping\" en \"Webbrowser\" meer: het is een "
             "aansluiting naar het internet, geen computer.",
         }},
        {"v0.2.6",
         {
             "Ongedaan maken (Ctrl + Z) en Opnieuw (Ctrl + Y) werken per tabblad: elk netwerk "
             "heeft zijn eigen geschiedenis.",
             "Een server heeft een tabblad \"Algemeen\", waarop je kiest welke rollen hij "
             "vervult.",
             "Elke rol van een server (Webserver, DNS, DHCP) heeft een eigen tabblad.",
             "De rol File-server is aangekondigd; het tabblad zegt \"Binnenkort beschikbaar\".",
             "Een switch heeft de tabbladen \"Algemeen\" en \"VLAN\".",
             "Of een adres in het eigen subnet ligt, beslist een apparaat nu met zijn eigen "
             "subnetmasker, zoals echte apparaten dat doen.",
             "Opgelost: enkele fouten in de instellingenvensters van apparaten.",
             "Opgelost: enkele fouten bij het tekenen van kabels op het canvas.",
         }},
        {"v0.2.5",
         {
             "De Router-consument heeft genummerde LAN-poorten, zodat je ziet welke kabel waar "
             "zit.",
             "De Router-consument kan VLAN's gebruiken.",
             "Een WAN-firewall beschermt de Router-consument tegen verkeer van het internet.",
             "Met Port Forwarding en een DMZ-host stuur je verkeer van buiten door naar een "
             "apparaat in je eigen netwerk.",
             "De Router-consument heeft een eigen tabblad \"DHCP\".",
             "De instellingen hebben een categorie \"Router-Consument\" voor de beginstand van "
             "nieuwe routers.",
             "In de webbrowser kun je een poort achter het adres zetten, bijvoorbeeld "
             "192.168.1.20:8080.",
             "Het venster van de router is breder, zodat alle tabbladen passen.",
         }},
        {"v0.2.4",
         {
             "Switches hebben een nieuwe indeling met blokken van vier poorten.",
             "Er zijn kleinere switches, met 4 of 8 poorten.",
             "In de instellingen kies je welke switchgroottes beschikbaar zijn.",
             "De categorie voor apparaten in de instellingen is gesplitst in \"Stroom\" en "
             "\"Switches\".",
             "Poorten liggen nu precies op het raster, zodat kabels recht aansluiten.",
         }},
        {"v0.2.3",
         {
             "Je kunt in- en uitzoomen op het canvas.",
             "Je verschuift het canvas met de muis of met het toetsenbord.",
             "Apparaten springen naar het raster als je ze plaatst of versleept.",
             "Kabels lopen met rechte hoeken om apparaten heen.",
             "Een stuk kabel kun je verslepen om de route zelf te kiezen.",
             "Het programma loopt stabieler: een aantal oorzaken van vastlopers is verholpen.",
         }},
        {"v0.2.b",
         {
             "Apparaten sleep je uit de toolbox naar het canvas, of je klikt erop om ze te "
             "plaatsen.",
             "De poorten van een switch zijn genummerd.",
             "De beheerpoort van een server zit aan de zijkant.",
             "Kabels houden afstand van elkaar en hebben knikpunten.",
             "Groene meldingen rechtsonder bevestigen wat je hebt gedaan, zoals \"Netwerk "
             "opgeslagen\".",
             "Een tabblad met niet-opgeslagen wijzigingen krijgt een markering, en het programma "
             "waarschuwt voordat je werk verloren gaat.",
         }},
        {"v0.2a",
         {
             "Apparaten hebben een firewall met regels.",
             "In de instellingen kies je of de firewall van een nieuwe server aan of uit staat.",
             "De simulatie houdt rekening met de firewallregels: een ping kan worden "
             "tegengehouden.",
             "Een nieuw help-artikel legt uit hoe ping en firewalls samenwerken.",
             "Knoppen die een venster sluiten, heten nu \"Sluiten\" in plaats van "
             "\"Annuleren\".",
         }},
        {"v0.2",
         {
             "Apparaten kun je aan- en uitzetten; na het aanzetten zijn ze even aan het "
             "opstarten.",
             "Een uitgeschakelde server kun je nog beheren via zijn beheerpoort (out-of-band).",
             "De DHCP-rol geeft clients ook een subnetmasker.",
             "De instellingen en de help hebben een zijbalk om snel te navigeren.",
             "Een nieuw help-artikel legt subnetten uit.",
             "Vensters zijn nooit hoger dan het scherm; wat niet past, scrolt.",
             "Lege adresvelden tonen voorbeelden die passen bij de standaard IP-range.",
             "De menu's zijn compacter.",
         }},
        {"v0.1",
         {
             "Een enterprise-router met een opdrachtregel en statische routes.",
             "Servers beheer je ook via een aparte beheerpoort (out-of-band).",
             "Instellingenvensters van apparaten kun je vastzetten naast het canvas.",
             "Het menu BEELD.",
             "De ingebouwde help.",
         }},
    };
    // Handed out by const reference, so repeated calls copy neither the outer list nor the item
    // lists, and no caller can change what another one sees.
    return notes;
}

} // namespace zyp::editor
