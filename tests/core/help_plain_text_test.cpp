// Bold marks and the plain-text form the help browser's copy button puts on the clipboard.

#include "help/plain_text.h"

#include <gtest/gtest.h>

namespace zyp::help {
namespace {

// One input for boldRuns with the exact runs it must give. The name becomes part of the test name,
// so it must be unique within the list and use letters, digits or underscores.
struct BoldCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

class BoldMarks : public ::testing::TestWithParam<BoldCase> {};

TEST_P(BoldMarks, SplitIntoRuns) {
    // Compares whole lists, so the order of the runs, their bold flags and the places where the
    // text is cut must all agree.
    EXPECT_EQ(boldRuns(GetParam().text), GetParam().runs);
}

// Asterisks that form no mark stay in the text as typed. In "***a**" the first two open the mark
// and the third belongs to the bold text, which gives "*a". In "**a\n**b**" the first mark finds
// no partner on its own line, so it stays literal up to and including the line break, and the pair
// on the next line still counts.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoldMarks,
    ::testing::Values(
        BoldCase{"None", "gewoon", {{"gewoon", false}}},
        BoldCase{
            "Middle", "een **vet** woord", {{"een ", false}, {"vet", true}, {" woord", false}}},
        BoldCase{"ShortestFirst", "**a** en **b**", {{"a", true}, {" en ", false}, {"b", true}}},
        BoldCase{"EmptyPairIsNoMark", "****", {{"****", false}}},
        BoldCase{"ThreeAsterisks", "***a**", {{"*a", true}}},
        BoldCase{"Unpaired", "a ** b", {{"a ** b", false}}},
        BoldCase{"NotAcrossLines", "**a\nb** c", {{"**a\nb** c", false}}},
        BoldCase{"NextLineAfterAnOpenMark", "**a\n**b**", {{"**a\n", false}, {"b", true}}},
        BoldCase{"Empty", "", {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PlainText, WithoutBoldMarksKeepsTheText) {
    EXPECT_EQ(withoutBoldMarks("Klik op **Opslaan** en **sluit**."), "Klik op Opslaan en sluit.");
}

TEST(PlainText, CountsCharactersNotBytes) {
    // In UTF-8 the ë takes two bytes, so a byte count would give 9 here.
    EXPECT_EQ(characterCount("Kopiëren"), 8u);
    // Seven bytes in UTF-8: three for the bullet, one for the blank and three for the key symbol.
    EXPECT_EQ(characterCount("• ⌘"), 3u);
}

// One article with every kind of block shows the whole layout at once: underlines as long as
// the text in characters, blocks apart by an empty line, a heading set off by one more, step
// numbers restarting in every list, bold marks gone from text but kept in headings and cells,
// and table columns padded to their widest cell, the last one too.
TEST(PlainText, LaysOutEveryKindOfBlock) {
    const Article article{"proef",
                          "Één",
                          "",
                          {paragraph("Een **vette** zin."), heading("Kopiëren"),
                           bullets({"**a**", "b"}), steps({"eerst", "dan"}), steps({"weer"}),
                           table({"Toets", "Actie"}, {{"Ctrl + **C**", "Kopiëren"}, {"", "x"}})}};
    // The first column is 12 characters wide because "Ctrl + **C**" keeps its asterisks and they
    // count towards the width. The line under the header adds two dashes on either side of the bar
    // for the blanks of the separator, which makes 14 dashes before it and 10 after it for the 8
    // characters of "Kopiëren".
    EXPECT_EQ(plainText(article), "Één\n"
                                  "===\n"
                                  "\n"
                                  "Een vette zin.\n"
                                  "\n"
                                  "\n"
                                  "Kopiëren\n"
                                  "--------\n"
                                  "\n"
                                  "• a\n"
                                  "• b\n"
                                  "\n"
                                  "1. eerst\n"
                                  "2. dan\n"
                                  "\n"
                                  "1. weer\n"
                                  "\n"
                                  "Toets         |  Actie   \n"
                                  "--------------|----------\n"
                                  "Ctrl + **C**  |  Kopiëren\n"
                                  "              |  x       ");
}

TEST(PlainText, StroomStartsWithItsUnderlinedTitleAndBullets) {
    // The result is dereferenced directly, so the key must name an existing article.
    const auto text = plainText(*findArticle("stroom")->article);
    EXPECT_TRUE(text.starts_with("Stroom\n======\n\nEen apparaat staat Aan")) << text;
    // An empty line comes before the first bullet, while a later bullet of the same list follows
    // after a single line break.
    EXPECT_NE(text.find("\n\n• Zet je een apparaat aan"), std::string::npos);
    EXPECT_NE(text.find("\n• Een DHCP-server die uit staat"), std::string::npos);
    EXPECT_FALSE(text.ends_with("\n"));
}

TEST(PlainText, IpClassesTableHasItsColumnWidths) {
    const auto text = plainText(*findArticle("ip-klassen")->article);
    // Padding is written as a count so the widths can be checked: "Eerste octet" has 12 characters
    // and 6 blanks, which gives a column of 18. The four columns are 6, 18, 19 and 14 wide.
    const std::string header = "Klasse  |  Eerste octet" + std::string(6, ' ') +
                               "  |  Standaardmasker" + std::string(4, ' ') + "  |  Voorbeeld" +
                               std::string(5, ' ');
    const std::string rule = std::string(6, '-') + "--|--" + std::string(18, '-') + "--|--" +
                             std::string(19, '-') + "--|--" + std::string(14, '-');
    const std::string classA = "A" + std::string(5, ' ') + "  |  1 tot en met 126" +
                               std::string(2, ' ') + "  |  255.0.0.0 (/8)" + std::string(5, ' ') +
                               "  |  10.0.0.0/8" + std::string(4, ' ');
    // Searching for the three lines joined together also proves that they follow each other
    // directly.
    EXPECT_NE(text.find(header + "\n" + rule + "\n" + classA + "\n"), std::string::npos) << text;
}

} // namespace
} // namespace zyp::help
