// Every article keeps the place, title, summary and block outline the help browser is written
// for; a text edit that drops a block or a row shows up here.

#include "help/help_search.h"
#include "help/knowledge_base.h"

#include <gtest/gtest.h>
#include <set>

namespace zyp::help {
namespace {

// What one article must look like from the outside. The texts are compared literally, while the
// outline records the kind, order and size of the blocks but not the wording of paragraphs, items
// or cells.
struct OutlineCase {
    const char* category;
    const char* slug;
    const char* title;
    const char* summary;
    // P paragraph, S steps, B bullets (with the number of items), T table (columns×rows), a
    // heading by its text in quotes; blocks joined with " · " or a blank.
    const char* outline;
};

// Shows the slug in GoogleTest's output where a parameter is printed. The suite below has no name
// generator, so its cases are numbered and this is what tells them apart.
void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.slug;
}

const OutlineCase kOutlines[] = {
    {"aan-de-slag", "snelstartgids", "Snelstartgids",
     "Twee PC's via een switch verbinden en de verbinding testen met een ping.",
     "P S6 · \"Wat je op het werkvlak ziet\" · P · \"Volgende stappen\" · B3"},
    {"aan-de-slag", "het-scherm", "Het scherm",
     "De onderdelen van het venster: menubalk, tabbladen, toolbox, werkvlak en Inspectorpaneel.",
     "T2×5 · \"IP-tabel\" · P P P · \"Toolbox\" · T2×5"},
    {"aan-de-slag", "statuskleuren", "Statuskleuren",
     "Wat de kleuren van de stroomstip, de poorten en de kabels betekenen.",
     "\"Stroomstatus (stip linksboven op een apparaat)\" · T2×3 · \"Poorten (bolletjes op de rand "
     "van een apparaat)\" · T2×4 · \"Kabels\" · T2×5 · \"IP-conflicten\" · P P P"},
    {"aan-de-slag", "zyp-bestanden", "Tabbladen, opslaan en openen",
     "Werken met meerdere tabbladen, netwerken bewaren als beveiligd .zyp-bestand en exporteren "
     "naar JSON.",
     "\"Tabbladen\" · B5 · \"Opslaan en openen\" · P T3×3 P P P · \"Afsluiten\" · P · \"Exporteren "
     "naar JSON\" · P · \"Oudere .zyp-bestanden\" · P"},
    {"werkvlak", "canvas-bediening", "Apparaten plaatsen en verplaatsen",
     "Apparaten op het werkvlak zetten, verplaatsen, openen en verwijderen.",
     "\"Plaatsen\" · B2 · \"Verplaatsen\" · P · \"Openen\" · P · \"Verwijderen\" · P B3 P · "
     "\"Apparaat-info\" · P"},
    {"werkvlak", "kabels", "Kabels",
     "Kabels trekken, het verloop aanpassen, selecteren en "
     "verwijderen.",
     "\"Een kabel trekken\" · S3 P · \"Het verloop van een kabel\" · P B3 · \"Selecteren en "
     "verwijderen\" · B2 · \"Eigenschappen\" · P · \"Kabeltype (Auto-MDIX)\" · P"},
    {"werkvlak", "canvas-selectie", "Selecteren en groepen verplaatsen",
     "Meerdere apparaten en kabels selecteren en samen verplaatsen.",
     "\"Selecteren\" · T2×5 P · \"Groepen verplaatsen\" · P P"},
    {"werkvlak", "klembord-sneltoetsen", "Knippen, kopiëren en plakken",
     "Apparaten kopiëren met het toetsenbord, het menu BEWERKEN of het rechtermuisknopmenu.",
     "\"Kopiëren\" · P P · \"Plakken\" · B4 · \"Menu BEWERKEN\" · P · \"Rechtermuisknopmenu\" · P "
     "T2×5"},
    {"werkvlak", "zoomen-navigeren", "Zoomen en navigeren",
     "In- en uitzoomen, het werkvlak verschuiven en de weergave aanpassen.",
     "T2×5 P · \"Weergave (menu BEELD)\" · T2×4"},
    {"werkvlak", "sneltoetsen", "Sneltoetsen", "Overzicht van alle sneltoetsen.", "P T2×17"},
    {"apparaten", "instellingenvenster", "Het instellingenvenster",
     "Instellingen van een apparaat openen, opslaan, vastzetten en sluiten.",
     "\"Openen\" · P · \"Opslaan en sluiten\" · B3 · \"Twee vensters tegelijk\" · P · "
     "\"Vastzetten in het Inspectorpaneel\" · B2 · \"Aan en uit\" · P · \"Tabbladen per "
     "apparaat\" · T2×6"},
    {"apparaten", "stroom", "Stroom",
     "Apparaten aan- en uitzetten en wat dat doet met het netwerkverkeer.", "P B3 P"},
    {"apparaten", "pcs", "PC", "IP-instellingen, pingen en de webbrowser van een PC.",
     "\"Netwerk (IP)\" · T2×2 P P · \"Ping\" · P · \"Webbrowser\" · T2×6 · \"Firewall\" · P"},
    {"apparaten", "opdrachtprompt", "Opdrachtprompt",
     "ipconfig, ping, nslookup en tracert op een PC of server, zoals op een echte computer.",
     "P T2×9 · \"Wat de antwoorden betekenen\" · B4 P"},
    {"apparaten", "switches", "Switch",
     "Aantal poorten, unmanaged en managed, VLAN's en de webinterface.",
     "P · \"Tabblad Algemeen\" · B2 · \"Unmanaged en managed\" · T2×2 P · \"Beheer-IP en "
     "webinterface\" · P · \"Op het werkvlak\" · P"},
    {"apparaten", "router-consument", "Router-consument",
     "Thuisrouter met WAN- en LAN-kant, NAT, DHCP, Port Forwarding, firewall en VLAN's.",
     "P · \"Beginstand\" · T2×4 P · \"Tabbladen\" · T2×5 · \"NAT\" · B2 · \"Port Forwarding en "
     "DMZ\" · P S3 P · \"WAN-firewall\" · P · \"VLAN's op de LAN-poorten\" · B3 · "
     "\"Webinterface\" · P"},
    {"apparaten", "enterprise-router-cli", "Enterprise Router",
     "De router met drie interfaces, ingesteld via Cisco IOS-commando's in de Console.",
     "P P · \"Modi\" · P T3×4 · \"Wisselen tussen modi\" · T3×5 · \"Een interface instellen\" · S3 "
     "P · \"Routes\" · P B3 · \"Controleren\" · T3×3 P · \"Webinterface\" · P"},
    {"apparaten", "wan-poort", "WAN-poort",
     "De aansluiting van de internetprovider, met 1 tot 5 aparte lijnen.", "P T2×5 B3"},
    {"servers", "servers", "Servers en rollen",
     "Serverrollen, de eerste instellingen en de firewall van een nieuwe server.",
     "P T2×4 · \"Een nieuwe server instellen\" · S4 T2×4 · \"Tabblad Algemeen\" · P · \"Rollen "
     "wijzigen\" · P P"},
    {"servers", "webserver", "Webserver",
     "Een webpagina aanbieden die PC's in hun webbrowser openen.", "S4 P P P"},
    {"servers", "dns-server", "DNS-server", "Domeinnamen koppelen aan IP-adressen.",
     "P S4 · \"Hoe een naam wordt opgezocht\" · B4 P"},
    {"servers", "dhcp-server", "DHCP-server", "Automatisch IP-adressen uitdelen binnen een reeks.",
     "P S4 · \"De velden\" · T2×3 P · \"Hoe adressen worden uitgedeeld\" · B3"},
    {"servers", "firewall", "Firewall",
     "Inkomend verkeer toestaan of blokkeren met firewallregels.",
     "P · \"Aan of uit\" · T2×2 P · \"Regels\" · P B4 · \"Veelgebruikte regels\" · T3×4 P"},
    {"servers", "oob-management", "Out-of-Band beheer",
     "Een server beheren via een aparte beheerpoort (mgmt0).",
     "P · \"Inschakelen\" · S3 P · \"De Server Management Console\" · S3 P"},
    {"theorie", "theorie-subnetten", "Subnetten",
     "Hoe een subnetmasker het netwerk- en hostgedeelte van een IP-adres scheidt.",
     "P · \"Lokaal of via de gateway\" · P B2 · \"Notaties\" · B2 · \"Veelgebruikte subnetten\" · "
     "T4×4 P · \"Hetzelfde masker in één netwerk\" · P"},
    {"theorie", "ip-klassen", "IP-klassen",
     "De klassieke indeling van IPv4-adressen in klasse A, B en C.", "P T4×3 P"},
    {"theorie", "vlans", "VLAN's",
     "Eén switch verdelen in meerdere gescheiden netwerken, en routeren tussen VLAN's.",
     "P P · \"Access- en trunk-poorten\" · T3×2 P · \"Routeren tussen VLAN's\" · P S3 P"},
    {"theorie", "theorie-pingen-firewalls", "Ping en ICMP",
     "Hoe een ping werkt, en waarom een ping geen poortnummer gebruikt.",
     "P B2 P · \"Ping naar een server\" · P · \"Protocollen en poorten\" · T3×6"},
    {"theorie", "onder-water", "Wat gebeurt er onder water?",
     "De berichten van een ping of een webpagina, laag voor laag.",
     "P T3×4 · \"Voor de eerste ping: ARP\" · P · \"Switches leren en overstromen\" · P · "
     "\"Routers en NAT\" · P · \"Een webpagina: DNS, TCP en HTTP\" · S6 · \"Waar het misgaat\" · "
     "P"},
    {"instellingen-opties", "globale-instellingen", "Het Instellingen-venster",
     "Standaardwaarden voor nieuwe apparaten en het gedrag van de simulatie.", "P P T2×6"},
    {"instellingen-opties", "menu-opties", "Menu OPTIES", "De schakelaars in het menu OPTIES.",
     "T2×4 P"},
    {"probleemoplossing", "problemen-oplossen", "Problemen oplossen",
     "Waarom lukt dit niet? De oorzaken in de volgorde waarin je ze nakijkt.", "P S11 T2×16 P"},
    {"probleemoplossing", "stappenplan", "Stappenplan bij een verbindingsprobleem",
     "In vaste volgorde controleren waarom twee apparaten elkaar niet bereiken.", "P S8 P"},
    {"probleemoplossing", "ping-fouten", "Ping-meldingen",
     "Wat elke melding op het Ping-tabblad betekent en wat je eraan doet.", "T3×12"},
    {"probleemoplossing", "browser-fouten", "Webbrowser-meldingen",
     "Wat de meldingen in de webbrowser van een PC betekenen.", "P T3×6"},
};

// The outline in the notation above, without the " · " separators.
std::string outlineOf(const Article& article) {
    // Builds the string from the blocks in order, for instance "P S4 P" for a paragraph, four
    // steps and a paragraph. Comparing one string reports a dropped, added or swapped block in a
    // single readable failure.
    std::string out;
    for (const auto& block : article.content) {
        // A blank goes before each block but the first, so the result has none at either end and
        // matches the form withoutDots leaves.
        if (!out.empty())
            out += ' ';
        // A block type needs its own case here. Without one it would add no more than a blank, and
        // its article would not match a written outline.
        switch (block.type) {
        case BlockType::Heading:
            // Headings are the one kind of block whose full text is in the outline, so rewording a
            // heading means editing its row in kOutlines.
            out += '"' + block.text + '"';
            break;
        case BlockType::Paragraph:
            out += 'P';
            break;
        case BlockType::Bullets:
            // Counts the items without looking at them; rewriting an item keeps the outline, while
            // adding or removing one changes it.
            out += 'B' + std::to_string(block.items.size());
            break;
        case BlockType::Steps:
            out += 'S' + std::to_string(block.items.size());
            break;
        case BlockType::Table:
            // Columns come first and the header line is not counted as a row. The sign × takes
            // more than one byte in UTF-8, so it is a string and not a char, and the outlines must
            // use the same sign instead of the letter x.
            out += 'T' + std::to_string(block.headers.size()) + "×" +
                   std::to_string(block.rows.size());
            break;
        }
    }
    return out;
}

// Turns the readable form of kOutlines into the form of outlineOf: "P · B2 · P" becomes "P B2 P".
// The parameter is a copy, so it can be edited in place.
std::string withoutDots(std::string outline) {
    // This separator may not occur inside a heading: it would be removed from the expected text
    // but not from the article's, and the two would differ.
    const std::string dot = " · ";
    // The size is counted in bytes, which suits replace, as find gives byte positions too. The
    // search goes on from the blank just written, so it ends once no separator is left.
    for (auto at = outline.find(dot); at != std::string::npos; at = outline.find(dot, at))
        outline.replace(at, dot.size(), " ");
    return outline;
}

class ArticleOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(ArticleOutline, MatchesItsPlaceTitleSummaryAndBlocks) {
    const auto& c = GetParam();
    const auto entry = findArticle(c.slug);
    // Ends the case for an unknown slug, because entry is dereferenced in the lines below.
    ASSERT_TRUE(entry) << c.slug;
    // Finding the slug does not prove its place, since findArticle takes no category; an article
    // moved to another category is caught here.
    EXPECT_EQ(entry->category->key, c.category);
    EXPECT_EQ(entry->article->title, c.title);
    EXPECT_EQ(entry->article->summary, c.summary);
    // Just the expected side is normalised. The article's side already has single blanks between
    // its blocks.
    EXPECT_EQ(outlineOf(*entry->article), withoutDots(c.outline));
}

// Makes one test per row, so a changed article fails by itself and the others still report.
INSTANTIATE_TEST_SUITE_P(EveryArticle, ArticleOutline, ::testing::ValuesIn(kOutlines));

TEST(KnowledgeBase, ListsTheCategoriesAndArticlesInReadingOrder) {
    // Pairs of key and label in the order of the knowledge base. The keys are the ones used in the
    // category column of kOutlines.
    const std::vector<std::pair<std::string, std::string>> categories = {
        {"aan-de-slag", "Aan de slag"},
        {"werkvlak", "Werken op het werkvlak"},
        {"apparaten", "Apparaten instellen"},
        {"servers", "Servers"},
        {"theorie", "Theorie"},
        {"instellingen-opties", "Instellingen"},
        {"probleemoplossing", "Probleemoplossing"},
    };
    // The sizes must agree before the loop, which uses one index for both lists and would
    // otherwise read past the shorter one.
    ASSERT_EQ(knowledgeBase().size(), categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(knowledgeBase()[i].key, categories[i].first);
        EXPECT_EQ(knowledgeBase()[i].label, categories[i].second);
    }
    const auto index = articleIndex();
    // With equal counts and the same slug at each position, no article can exist without a row in
    // kOutlines. ArticleOutline alone would not notice one, as it starts from the rows.
    ASSERT_EQ(index.size(), std::size(kOutlines));
    for (std::size_t i = 0; i < index.size(); ++i)
        EXPECT_EQ(index[i].article->slug, kOutlines[i].slug) << i;
    // An unknown slug gives an empty result, which is what lets callers test the result before
    // using it.
    EXPECT_FALSE(findArticle("bestaat-niet"));
}

// Table rows have one cell per header, lists have items, and no text is empty where the
// browser would show an empty line (a table cell may be empty).
TEST(KnowledgeBase, BlocksAreWellFormed) {
    for (const auto& entry : articleIndex()) {
        for (const auto& block : entry.article->content) {
            // The expectations below do not name the article, so the trace adds its slug to their
            // failures. It lasts for one pass of the loop.
            SCOPED_TRACE(entry.article->slug);
            switch (block.type) {
            case BlockType::Heading:
            case BlockType::Paragraph:
                EXPECT_FALSE(block.text.empty());
                break;
            case BlockType::Bullets:
            case BlockType::Steps:
                // Looks at the text of the items; how many there are is compared through the B and
                // S numbers of the outlines.
                for (const auto& item : block.items)
                    EXPECT_FALSE(item.empty());
                break;
            case BlockType::Table:
                // A cell is looked up by the position of its header, so a short row would shift or
                // lose cells. A row of the right length may still hold empty ones, as the reply
                // row of the ping messages does.
                for (const auto& row : block.rows)
                    EXPECT_EQ(row.size(), block.headers.size());
                break;
            }
        }
    }
}

} // namespace
} // namespace zyp::help
