// The help articles quote the program: its messages, menu paths and shortcuts. These tests fail
// when the program changes a text and the articles are not changed with it.

#include "editor/commands.h"
#include "editor/menu_rows.h"
#include "help/knowledge_base.h"
#include "network_builder.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace zyp::help {
namespace {

using testing::Evaluated;
using testing::NetworkBuilder;

// The column of a table of an article, by header.
std::set<std::string> column(std::string_view slug, std::string_view header) {
    // The slug must exist, because the result of findArticle is dereferenced directly. Cells from
    // several tables with the same header are merged, and the set drops repeats, so callers
    // compare contents and not order or counts.
    std::set<std::string> cells;
    for (const auto& block : findArticle(slug)->article->content) {
        const auto it = std::find(block.headers.begin(), block.headers.end(), header);
        if (it == block.headers.end())
            continue;
        // The position of the header is also the position of the cell, which holds because rows
        // have one cell per header.
        const auto index = static_cast<std::size_t>(it - block.headers.begin());
        for (const auto& row : block.rows)
            cells.insert(row[index]);
    }
    return cells;
}

// Every text of every article, with the slug it is in.
std::vector<std::pair<std::string, std::string>> allTexts() {
    // Collects the content blocks; the title and summary of an article are not among the texts.
    // Headings and paragraphs come from text, lists from items, and tables from headers and rows.
    // Each is paired with its slug so that a failure can name the article.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& entry : articleIndex()) {
        const auto& slug = entry.article->slug;
        for (const auto& block : entry.article->content) {
            if (!block.text.empty())
                texts.emplace_back(slug, block.text);
            for (const auto& item : block.items)
                texts.emplace_back(slug, item);
            for (const auto& header : block.headers)
                texts.emplace_back(slug, header);
            for (const auto& row : block.rows) {
                for (const auto& cell : row)
                    texts.emplace_back(slug, cell);
            }
        }
    }
    return texts;
}

// Counts through the enum's values, which therefore must be consecutive from 0.
// ForwardTargetUnreachable is the upper bound; a reason placed after it is not visited until this
// bound moves along.
std::vector<sim::PingReason> everyReason() {
    std::vector<sim::PingReason> reasons;
    for (int r = 0; r <= static_cast<int>(sim::PingReason::ForwardTargetUnreachable); ++r)
        reasons.push_back(static_cast<sim::PingReason>(r));
    return reasons;
}

// Two PCs on one switch: the ping lines for a reply and for an address nobody uses.
std::set<std::string> pingLinesOfASmallNetwork() {
    NetworkBuilder b;
    const auto pc1 = b.pc("PC-1", "192.168.1.10");
    const auto pc2 = b.pc("PC-2", "192.168.1.11");
    const auto sw = b.add("switch", "Switch-1");
    b.cable(pc1, 0, sw, 0);
    b.cable(pc2, 0, sw, 1);
    const Evaluated e(b.network);
    std::set<std::string> lines;
    for (const char* target : {"192.168.1.11", "192.168.1.99"}) {
        // The callback supplies a constant 3 as the time, which gives the predictable "tijd=3ms"
        // that the ping article quotes.
        const auto plan = sim::planPing(e.view, e[pc1], target, [] { return 3; });
        lines.insert(plan.lines.begin(), plan.lines.end());
    }
    return lines;
}

TEST(HelpDrift, PingMessagesListEveryLineThePingTabShowsAndNoOther) {
    // Starts from lines of a simulated ping and adds the failure lines for each reason. PC-2 is
    // the device name the article uses in its messages, so another name here would break the
    // comparison.
    std::set<std::string> engine = pingLinesOfASmallNetwork();
    // Makes sure the small network really produced a reply. Without it, a broken setup would
    // surface just as a puzzling difference between the sets.
    EXPECT_TRUE(engine.contains("Antwoord van 192.168.1.11: tijd=3ms TTL=64"));
    for (const auto reason : everyReason()) {
        for (const auto& line : sim::pingFailureLines(reason, "PC-2"))
            engine.insert(line);
    }
    const auto messages = column("ping-fouten", "Melding");
    // Equality works both ways: a program line absent from the article fails, and so does an
    // article line the program no longer shows.
    EXPECT_EQ(messages, engine);
    const auto& table = findArticle("ping-fouten")->article->content.front();
    // Must stop the test when the table is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(table.rows.empty());
    EXPECT_TRUE(table.rows.front()[0].starts_with("Antwoord van "));
    EXPECT_EQ(table.rows.front()[2], "");
}

// The browser shows the engine's explanation of a failure; the causes of the ping messages
// quote each one, so every explanation is in the help.
TEST(HelpDrift, PingMessagesExplainEveryReasonInTheEnginesWords) {
    const auto causes = column("ping-fouten", "Oorzaak");
    // Checks one direction, so the column may hold other causes, such as the one beside the reply
    // line.
    for (const auto reason : everyReason())
        EXPECT_TRUE(causes.contains(sim::reasonText(reason, "PC-2")))
            << sim::reasonCode(reason) << ": " << sim::reasonText(reason, "PC-2");
}

// The browser's own failure texts, each from a network that produces it.
std::set<std::string> browserFailures() {
    NetworkBuilder b;
    const auto pc = b.pc("PC-1", "192.168.1.10");
    const auto web = b.addStatic("server-web", "Webserver-1", "192.168.1.20");
    const auto router = b.add("enterprise-router", "EnterpriseRouter-1");
    b.setInterface(router, 0, "192.168.1.1", "255.255.255.0");
    const auto sw = b.add("switch", "Switch-1");
    b.cable(pc, 0, sw, 0);
    b.cable(web, 0, sw, 1);
    b.cable(router, 0, sw, 2);
    const Evaluated e(b.network);
    std::set<std::string> messages;
    for (const char* typed :
         {"internet", "onbekend.test", "10.9.9.9", "192.168.1.20:8080", "192.168.1.1"}) {
        const auto result = sim::evaluateWebRequest(e.view, e[pc], typed, false);
        EXPECT_TRUE(result && result->page.status == sim::PageStatus::Fail) << typed;
        // EXPECT_TRUE lets the loop go on after a failure, so an empty result still has to be kept
        // from being dereferenced.
        if (result)
            messages.insert(result->page.message);
    }
    return messages;
}

TEST(HelpDrift, BrowserMessagesQuoteTheBrowsersOwnFailures) {
    const auto quoted = column("browser-fouten", "Melding");
    // The article may explain more than this network can produce: its table has six rows against
    // five typed addresses.
    for (const auto& message : browserFailures())
        EXPECT_TRUE(quoted.contains(message)) << message;
}

// "BESTAND > Tabblad opslaan", "OPTIES > Instellingen > Stroom": every path an article quotes
// names a row of that menu, and a settings section after "Instellingen".
TEST(HelpDrift, MenuPathsNameRowsTheMenusHave) {
    using editor::Menu;
    // Counts the quoted paths so the test cannot pass merely because the scan found none, for
    // example after a change of the separator.
    int paths = 0;
    for (const auto& [slug, text] : allTexts()) {
        for (const auto menu : {Menu::File, Menu::Edit, Menu::View, Menu::Options, Menu::Help}) {
            const auto start = std::string(editor::menuTitle(menu)) + " > ";
            // Searching on from at + 1 finds further paths of the same menu in one text.
            for (auto at = text.find(start); at != std::string::npos;
                 at = text.find(start, at + 1)) {
                ++paths;
                const std::string_view rest = std::string_view(text).substr(at + start.size());
                const auto rows = editor::menuRows();
                // Compares by prefix because the sentence may run on after the label. If one label
                // begins with another, the first row in the menu's order wins.
                const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                    return r.menu == menu && rest.starts_with(r.label);
                });
                // ASSERT ends the test here because row is dereferenced next.
                ASSERT_NE(row, rows.end()) << slug << ": " << start << rest;
                const auto after = rest.substr(row->label.size());
                if (!after.starts_with(" > "))
                    continue;
                EXPECT_EQ(row->command, editor::CommandId::Settings) << slug << ": " << rest;
                // Drops the three characters of " > ". For "OPTIES > Instellingen > Stroom", rest
                // is "Instellingen > Stroom", after is " > Stroom" and section is "Stroom".
                const auto section = after.substr(3);
                EXPECT_TRUE(std::any_of(std::begin(editor::kSettingsSections),
                                        std::end(editor::kSettingsSections),
                                        [&](std::string_view s) { return section.starts_with(s); }))
                    << slug << ": " << rest;
            }
        }
    }
    EXPECT_GT(paths, 20);
}

// The key combinations the program knows, written as the articles write them ("Ctrl + O"):
// the shortcut texts and the key chords of the command table, and the canvas gestures.
std::set<std::string> knownKeys() {
    // These two gestures involve the mouse and are listed by hand, next to what the command table
    // yields.
    std::set<std::string> keys = {"Shift + klik", "Ctrl + scrollwiel"};
    const auto written = [](std::string_view shortcut) {
        std::string out;
        for (const char c : shortcut)
            out += c == ' ' ? std::string(" + ") : std::string(1, c);
        return out;
    };
    for (const auto& command : editor::commandTable()) {
        auto text = editor::shortcutText(command, false);
        // Splits on " / ": "A B / C" gives "A + B" and "C". Without a further separator bar is the
        // text's end, and bar + 3 then passes the size and ends the loop.
        for (std::size_t from = 0; from <= text.size();) {
            const auto bar = std::min(text.find(" / ", from), text.size());
            keys.insert(written(text.substr(from, bar - from)));
            from = bar + 3;
        }
        for (const auto& chord : command.keys) {
            // Plain characters without the command modifier, and keys that are not characters, get
            // no "Ctrl + " form here.
            if (chord.key != editor::KeyPress::Key::Character || !chord.command)
                continue;
            std::string key = "Ctrl + ";
            if (chord.shift == editor::KeyChord::Shift::With)
                key += "Shift + ";
            // The articles write letters as capitals. The cast to unsigned char is needed because
            // toupper is undefined for negative values.
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(chord.character)));
            keys.insert(key);
        }
    }
    return keys;
}

// The key combinations quoted in a text: modifiers joined with " + " and the key after them.
std::vector<std::string> quotedKeys(const std::string& text) {
    std::vector<std::string> found;
    // Returns the length of the modifier at this position, or 0, which ends the loop that calls
    // it. The position never passes the end of the text, as compare would throw there.
    const auto modifierAt = [&](std::size_t at) {
        for (std::string_view m : {"Ctrl + ", "Alt + ", "Shift + "}) {
            if (text.compare(at, m.size(), m) == 0)
                return m.size();
        }
        return std::size_t{0};
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = at;
        // Takes a whole chain of modifiers, so "Ctrl + Shift + S" is one combination.
        while (const auto length = modifierAt(end))
            end += length;
        if (end == at)
            continue;
        // Looks from the second character of the key on, so a key that is itself a comma or
        // bracket is kept.
        auto keyEnd = text.find_first_of(" ,)", end + 1);
        keyEnd = std::min(keyEnd, text.size());
        std::string key = text.substr(end, keyEnd - end);
        // Removes the punctuation of the sentence: "Ctrl + S." gives "Ctrl + S". A key of one
        // character is left alone, so a full stop can be a key too.
        while (key.size() > 1 && (key.back() == '.' || key.back() == ':'))
            key.pop_back();
        found.push_back(text.substr(at, end - at) + key);
        // Jumps past the combination; otherwise its inner "Shift + S" would be reported as a
        // second one.
        at = keyEnd;
    }
    return found;
}

TEST(HelpDrift, ShortcutsAreOnesTheProgramHas) {
    const auto known = knownKeys();
    int quoted = 0;
    for (const auto& [slug, text] : allTexts()) {
        for (const auto& key : quotedKeys(text)) {
            ++quoted;
            // The order of modifiers matters: known keys put Ctrl before Shift, and an article
            // must do the same.
            EXPECT_TRUE(known.contains(key)) << slug << ": " << key;
        }
    }
    EXPECT_GT(quoted, 20);
}

// The shortcut overview lists every shortcut a menu row shows.
TEST(HelpDrift, ShortcutOverviewListsEveryCommandShortcut) {
    const auto rows = column("sneltoetsen", "Toetsen");
    std::string listed;
    for (const auto& row : rows)
        listed += " / " + row + " / ";
    for (const auto& command : editor::commandTable()) {
        auto text = editor::shortcutText(command, false);
        // Commands without a shortcut have nothing to list, and this text is a notice instead of a
        // key.
        if (text.empty() || text == "Binnenkort beschikbaar")
            continue;
        for (std::size_t from = 0; from <= text.size();) {
            const auto bar = std::min(text.find(" / ", from), text.size());
            std::string key;
            // Must write keys the same way as knownKeys does, with " + " for a blank.
            for (const char c : text.substr(from, bar - from))
                key += c == ' ' ? std::string(" + ") : std::string(1, c);
            // The blanks around the key demand a whole match, so "Ctrl + S" is not found inside
            // "Ctrl + Shift + S".
            EXPECT_NE(listed.find(" " + key + " "), std::string::npos) << key;
            from = bar + 3;
        }
    }
}

} // namespace
} // namespace zyp::help
