/*
 * Builds the help category about working on the canvas, with its Dutch text written out in the
 * code. Six functions each return one finished Article: a short key, a title, a one-sentence
 * summary and a list of headings, paragraphs, bullets, steps and tables. They take no input and
 * share no state, and canvasWork, the one function visible outside, puts them in order. The
 * articles repeat some of each other's facts, such as shortcuts and menu names, so a change in how
 * the program behaves may have to be carried through several of them.
 */
#include "help/categories.h"

namespace zyp::help::articles {

namespace {

// Follows a device from placing to removal and ends with the device info option. The sentence
// above the removal list says there are three ways, so that number has to change along with the
// bullets. The reference to 'Het instellingenvenster' is plain text: nothing here ties it to
// another article, so it has to be kept right by hand.
Article placingDevices() {
    // Neighbouring string literals without a comma between them are joined into one, so the first
    // bullet list has two items although it is made of four literals. A piece that continues on
    // the next line needs its own space at the break. In a bullet list, a comma too many splits an
    // item and one too few merges two, and both still compile.
    return {
        "canvas-bediening",
        "Apparaten plaatsen en verplaatsen",
        "Apparaten op het werkvlak zetten, verplaatsen, openen en verwijderen.",
        {
            heading("Plaatsen"),
            bullets({
                "Sleep een apparaat uit de toolbox naar de plek op het werkvlak waar je het wilt "
                "hebben.",
                "Of klik op een apparaat in de toolbox: het komt dan in het midden van het "
                "werkvlak. Elk nieuw apparaat krijgt vanzelf een naam, zoals PC-1 of Switch-2.",
            }),
            heading("Verplaatsen"),
            paragraph("Sleep een apparaat met de linkermuisknop naar een andere plek. Staat BEELD "
                      "> Uitlijnen op raster (Snapping) aan, dan springt het apparaat naar het "
                      "raster. Kabels schuiven vanzelf mee."),
            heading("Openen"),
            paragraph("Klik op een apparaat of dubbelklik erop om het instellingenvenster te "
                      "openen (zie 'Het instellingenvenster')."),
            heading("Verwijderen"),
            paragraph("Er zijn drie manieren om een apparaat te verwijderen:"),
            bullets({
                "Selecteer het en druk op Delete of Backspace.",
                "Klik op het rode prullenbakje rechtsboven een geselecteerd apparaat.",
                "Klik er met de rechtermuisknop op en kies Verwijderen.",
            }),
            paragraph("De kabels aan het apparaat verdwijnen mee. Vergist? Met Ctrl + Z maak je "
                      "het ongedaan."),
            heading("Apparaat-info"),
            paragraph("Met OPTIES > Apparaat-info tonen zie je op het werkvlak bij elk apparaat "
                      "zijn IP-adres, de poortnummers en de VLAN's. Zet je de schakelaar uit, dan "
                      "ziet het werkvlak er rustiger uit."),
        }};
}

// Drawing a cable is written with steps because pressing, dragging and releasing have to happen in
// that order. The other lists use bullets, as their items stand on their own. The last paragraph
// explains the Auto-MDIX setting, whose value also goes into the network evaluation; if the
// simulation starts treating cables between devices of the same type differently, this text has to
// follow.
Article cables() {
    // Names between escaped quotes, such as \"Handmatig gelegd\", are presented as text on the
    // screen, so they have to match it letter for letter. The words in brackets in the properties
    // paragraph, Van, Naar, Status and Verloop, are given as field names in the same way.
    return {
        "kabels",
        "Kabels",
        "Kabels trekken, het verloop aanpassen, selecteren en verwijderen.",
        {
            heading("Een kabel trekken"),
            steps({
                "Druk met de linkermuisknop op een vrije poort: een bolletje op de rand van een "
                "apparaat.",
                "Houd de knop ingedrukt en sleep naar een vrije poort van een ander apparaat.",
                "Laat los: de kabel ligt er.",
            }),
            paragraph("Laat je los naast een poort, dan komt er geen kabel. Op elke poort past "
                      "maar één kabel."),
            heading("Het verloop van een kabel"),
            paragraph("Het programma legt elke kabel zelf netjes langs het raster, om de "
                      "apparaten heen. Je kunt het verloop ook zelf aanpassen:"),
            bullets({
                "Sleep een stuk van de kabel om het over het raster te verschuiven.",
                "Dubbelklik op een kabel om er een extra hoekpunt in te maken.",
                "Heb je het verloop aangepast, dan staat bij het verloop \"Handmatig gelegd\". "
                "Met \"Automatische route herstellen\" legt het programma de kabel weer zelf.",
            }),
            heading("Selecteren en verwijderen"),
            bullets({
                "Klik op een kabel om hem te selecteren.",
                "Druk daarna op Delete of kies \"Kabel verwijderen\".",
            }),
            heading("Eigenschappen"),
            paragraph("Klik met de rechtermuisknop op een kabel en kies Eigenschappen. In "
                      "\"Kabel-eigenschappen\" zie je van welk apparaat en welke poort de kabel "
                      "komt (Van), waar hij heen gaat (Naar), of er verkeer over gaat (Status) en "
                      "hoe hij loopt (Verloop)."),
            heading("Kabeltype (Auto-MDIX)"),
            paragraph("Normaal werkt elke kabel, welke twee apparaten je ook verbindt. Zet je "
                      "OPTIES > Instellingen > Simulatie & Weergave de automatische "
                      "kabeltype-selectie (Auto-MDIX) uit, dan draagt een kabel tussen twee "
                      "apparaten van hetzelfde type (bijvoorbeeld PC-PC of Switch-Switch) geen "
                      "signaal, net als een ontbrekende kruiskabel."),
        }};
}

// Covers the mouse actions for selecting first and moving a group after that, since the second
// needs a selection. That a click on a device also opens the settings window is stated in
// placingDevices too, so the two have to stay in agreement.
Article selecting() {
    // The first pair of braces in the table holds the column titles, and each inner pair after it
    // is one row with two cells to match. Cells are counted by commas, not by literals: the row
    // about dragging over an empty part has three literals but two cells, because the last two are
    // joined.
    return {"canvas-selectie",
            "Selecteren en groepen verplaatsen",
            "Meerdere apparaten en kabels selecteren en samen verplaatsen.",
            {
                heading("Selecteren"),
                table({"Actie", "Resultaat"},
                      {
                          {"Klik op een apparaat", "Alleen dat apparaat is geselecteerd en het "
                                                   "instellingenvenster gaat open."},
                          {"Shift + klik", "Voegt een apparaat toe aan de selectie, of haalt het "
                                           "eruit."},
                          {"Klik op een kabel", "Selecteert die kabel."},
                          {"Sleep over een leeg stuk werkvlak", "Trekt een blauw kader: alles wat "
                                                                "erin valt, wordt geselecteerd."},
                          {"Klik op een leeg stuk werkvlak", "Heft de selectie op."},
                      }),
                paragraph("Geselecteerde apparaten hebben een blauwe rand."),
                heading("Groepen verplaatsen"),
                paragraph("Sleep een van de geselecteerde apparaten: de hele groep schuift mee en "
                          "houdt dezelfde onderlinge afstanden. Kabels tussen de apparaten van de "
                          "groep schuiven mee."),
                paragraph("Een groep stopt aan de rand van het beeld zodra het eerste apparaat de "
                          "rand raakt. Het hele verplaatsen is één stap: Ctrl + Z zet alles in één "
                          "keer terug."),
            }};
}

// Explains copying by keyboard first, then the edit menu and the context menu. That pasting
// through the context menu puts the copies where the user clicked is said twice, in the bullets
// and in the table, so both have to change together. The key combinations return in shortcuts.
Article clipboard() {
    // The five rows of the last table stand for the commands of the context menu. Eigenschappen
    // has one row for two outcomes, the settings window for a device and the details for a cable,
    // the latter being the \"Kabel-eigenschappen\" that the cables article describes.
    return {
        "klembord-sneltoetsen",
        "Knippen, kopiëren en plakken",
        "Apparaten kopiëren met het toetsenbord, het menu BEWERKEN of het rechtermuisknopmenu.",
        {
            heading("Kopiëren"),
            paragraph("Selecteer een of meer apparaten en druk op Ctrl + C. De kabels tussen de "
                      "gekopieerde apparaten gaan mee."),
            paragraph("Met Ctrl + X knip je: de apparaten gaan naar het klembord en verdwijnen "
                      "van het werkvlak."),
            heading("Plakken"),
            bullets({
                "Druk op Ctrl + V om te plakken. De kopieën krijgen nieuwe namen.",
                "Plak je via het rechtermuisknopmenu, dan komen de kopieën op de plek waar je "
                "klikte.",
                "Je kunt ook in een ander tabblad plakken.",
                "Plakken kan pas nadat je iets hebt gekopieerd of geknipt.",
            }),
            heading("Menu BEWERKEN"),
            paragraph("In het menu BEWERKEN vind je ook Ongedaan maken (Ctrl + Z), Opnieuw "
                      "(Ctrl + Y), Knippen, Kopiëren, Plakken en Verwijderen (Delete). Wat nu "
                      "niet kan, is grijs."),
            heading("Rechtermuisknopmenu"),
            paragraph("Klik met de rechtermuisknop op het werkvlak, een apparaat of een kabel. "
                      "Je krijgt dan een menu met:"),
            table({"Commando", "Wat het doet"},
                  {
                      {"Knippen", "Apparaten naar het klembord en van het werkvlak af"},
                      {"Kopiëren", "Apparaten naar het klembord"},
                      {"Plakken", "Kopieën neerzetten waar je klikte"},
                      {"Verwijderen", "De selectie weghalen"},
                      {"Eigenschappen", "Het instellingenvenster van het apparaat of de gegevens "
                                        "van de kabel openen"},
                  }),
        }};
}

// Starts with a table of actions without a heading and gives the display settings a heading of
// their own. The zoom keys here are repeated in shortcuts, but the scroll wheel, the touchpad and
// dragging with the right or middle mouse button are explained only here.
Article zooming() {
    // In \"Ctrl + +\" the first plus joins the keys and the second is the key to press; \"Ctrl +
    // -\" is built the same way. The menu path after \"of\" is the other route to the same
    // command, so a renamed menu item has to be changed in these cells as well.
    return {
        "zoomen-navigeren",
        "Zoomen en navigeren",
        "In- en uitzoomen, het werkvlak verschuiven en de weergave aanpassen.",
        {
            table({"Wat", "Hoe"},
                  {
                      {"Inzoomen", "Ctrl + + of BEELD > Inzoomen"},
                      {"Uitzoomen", "Ctrl + - of BEELD > Uitzoomen"},
                      {"Terug naar 100%", "Ctrl + 0 of BEELD > Reset naar 100%"},
                      {"Zoomen bij de muis", "Ctrl + scrollwiel, of knijpen op het touchpad"},
                      {"Werkvlak verschuiven", "Spatie ingedrukt houden en slepen, slepen met de "
                                               "rechter- of middelste muisknop, of de "
                                               "pijltjestoetsen en W, A, S, D"},
                  }),
            paragraph("Met Ctrl + 9 (BEELD > Alles in beeld) past het hele netwerk precies in het "
                      "venster. Rechtsonder zie je hoe ver je bent ingezoomd; klik erop om terug "
                      "te gaan naar 100%."),
            heading("Weergave (menu BEELD)"),
            table({"Instelling", "Wat het doet"},
                  {
                      {"Raster tonen (Grid)", "Toont de rasterpunten op het werkvlak."},
                      {"Uitlijnen op raster (Snapping)", "Apparaten springen naar het raster "
                                                         "als je ze neerzet of verplaatst."},
                      {"Achtergrondkleur canvas", "Licht raster, Effen wit, Grijs of Donker."},
                      {"Rechter Inspectorpaneel tonen", "Toont of verbergt het Inspectorpaneel "
                                                        "rechts."},
                  }),
        }};
}

// Gathers the key combinations in one table, also those that the other articles here explain at
// more length. Opening, saving, quitting and Escape appear in this category only here. The summary
// promises all shortcuts, so a new one belongs in this table even when another article already
// mentions it.
Article shortcuts() {
    // A slash in the first column separates keys that do the same, as in \"Ctrl + Y / Ctrl + Shift
    // + Z\"; the clipboard article names only the first of those two. The opening paragraph limits
    // what works inside a text field to opening, saving and quitting, so a new shortcut that
    // should work there too needs a change in that sentence. The sign for the Mac key stands in
    // the literal as it is and does not exist in Latin-1, so the file has to stay in a Unicode
    // encoding.
    return {
        "sneltoetsen",
        "Sneltoetsen",
        "Overzicht van alle sneltoetsen.",
        {
            paragraph("Op een Mac gebruik je ⌘ in plaats van Ctrl. Typ je in een tekstveld, dan "
                      "werken alleen openen, opslaan en afsluiten; de andere toetsen doen dan "
                      "wat ze in het tekstveld doen."),
            table({"Toetsen", "Wat het doet"},
                  {
                      {"Ctrl + O", "Openen"},
                      {"Ctrl + S", "Tabblad opslaan"},
                      {"Ctrl + Shift + S", "Werkmap opslaan (alle tabbladen)"},
                      {"Ctrl + Q / Alt + F4", "Afsluiten"},
                      {"Ctrl + Z", "Ongedaan maken"},
                      {"Ctrl + Y / Ctrl + Shift + Z", "Opnieuw"},
                      {"Ctrl + X", "Knippen"},
                      {"Ctrl + C", "Kopiëren"},
                      {"Ctrl + V", "Plakken"},
                      {"Delete / Backspace", "Verwijderen"},
                      {"Ctrl + +", "Inzoomen"},
                      {"Ctrl + -", "Uitzoomen"},
                      {"Ctrl + 0", "Reset naar 100%"},
                      {"Ctrl + 9", "Alles in beeld"},
                      {"Shift + klik", "Apparaat aan de selectie toevoegen of eruit halen"},
                      {"Spatie + slepen, pijltjestoetsen of W, A, S, D", "Werkvlak verschuiven"},
                      {"Escape", "Rechtermuisknopmenu of kabelgegevens sluiten; anders het "
                                 "actieve instellingenvenster sluiten"},
                  }),
        }};
}

} // namespace

// Builds the category anew on each call and returns it by value, so a caller can change its copy
// without touching later ones. The order of the calls is the order of the articles in the
// category, from placing devices to the summary of shortcuts.
Category canvasWork() {
    // An article function written above takes part only when it is called in this list; the
    // unnamed namespace keeps it out of reach of other source files.
    return {"werkvlak",
            "Werken op het werkvlak",
            {placingDevices(), cables(), selecting(), clipboard(), zooming(), shortcuts()}};
}

} // namespace zyp::help::articles
