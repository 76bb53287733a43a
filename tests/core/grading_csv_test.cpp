#include "grading/class_csv.h"

#include <gtest/gtest.h>

namespace zyp::grading {
namespace {

struct FieldCase {
    const char* text;
    char separator;
    const char* field;
};

class GradingCsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(GradingCsvField, IsQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(csvField(GetParam().text, GetParam().separator), GetParam().field);
}

// A comma and a semicolon both lead to quotes, whichever of them is the separator. A leading =, +,
// - or @ first gets an apostrophe, then the usual quoting applies, so the apostrophe ends up
// inside the quotes; an = further on is left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradingCsvField,
    ::testing::Values(FieldCase{"PC-1 pingt", ';', "PC-1 pingt"}, FieldCase{"a;b", ';', "\"a;b\""},
                      FieldCase{"a,b", ';', "\"a,b\""}, FieldCase{"a;b", ',', "\"a;b\""},
                      FieldCase{"zegt \"ja\"", ';', "\"zegt \"\"ja\"\"\""},
                      FieldCase{"twee\nregels", ',', "\"twee\nregels\""},
                      FieldCase{"cr\rlf", ';', "\"cr\rlf\""}, FieldCase{"", ';', ""},
                      FieldCase{"één 'PC'", ';', "één 'PC'"},
                      // Cells a spreadsheet would run as a formula stay text.
                      FieldCase{"=HYPERLINK(\"x\")", ';', "\"'=HYPERLINK(\"\"x\"\")\""},
                      FieldCase{"+31 6", ';', "'+31 6"}, FieldCase{"-1", ';', "'-1"},
                      FieldCase{"@SUM(A1)", ';', "'@SUM(A1)"}, FieldCase{"PC=1", ';', "PC=1"}));

// Worth 2 and 1 points, so the maximum is 3 for both files, including the one that was not graded.
RuleSet awkwardRules() {
    return {
        "Opdracht",
        {},
        {{"Ping; \"router\"\nPC-1", 2, DhcpCheck{"PC-1"}, 1}, {"Gewoon", 1, DhcpCheck{"PC-2"}, 5}}};
}

std::vector<FileGrade> twoFiles() {
    FileGrade graded;
    graded.file = "anna, de Vries.zyp";
    graded.grade = NetworkGrade{
        {{false, 0, "Ping; \"router\"\nPC-1: de ping meldt \"x\".", {}}, {true, 1, "", {}}}, 1, 3};
    FileGrade broken;
    broken.file = "kapot.zyp";
    broken.openMessage = "Kon het bestand niet openen: het is beschadigd.";
    return {graded, broken};
}

TEST(GradingCsv, ClassWithSemicolonsQuotesAndLineBreaks) {
    EXPECT_EQ(classCsv(awkwardRules(), twoFiles()),
              "\xEF\xBB\xBF"
              "bestand;punten;maximum;\"Ping; \"\"router\"\"\nPC-1\";Gewoon;gelijk aan;feedback\r\n"
              "\"anna, de Vries.zyp\";1;3;0;1;;\"Ping; \"\"router\"\"\nPC-1: de ping meldt "
              "\"\"x\"\".\"\r\n"
              "kapot.zyp;0;3;0;0;;Kon het bestand niet openen: het is beschadigd.\r\n");
}

TEST(GradingCsv, CommaSeparated) {
    EXPECT_EQ(classCsv(awkwardRules(), {twoFiles()[1]}, ','),
              "\xEF\xBB\xBF"
              "bestand,punten,maximum,\"Ping; \"\"router\"\"\nPC-1\",Gewoon,gelijk aan,feedback\r\n"
              "kapot.zyp,0,3,0,0,,Kon het bestand niet openen: het is beschadigd.\r\n");
}

// The summary is not CSV: quotes and line breaks appear as they are, and just the failed rule is
// listed under its file.
TEST(GradingCsv, SummaryForTheTerminal) {
    EXPECT_EQ(classSummary(awkwardRules(), twoFiles()),
              "Opdracht\n"
              "2 bestanden, 2 regels, maximaal 3 punten\n\n"
              "anna, de Vries.zyp: 1 van 3 punten\n"
              "  - Ping; \"router\"\nPC-1: de ping meldt \"x\".\n"
              "kapot.zyp: 0 van 3 punten\n"
              "  Kon het bestand niet openen: het is beschadigd.\n");
}

// A large group of copies names ten of the others and counts the rest.
TEST(GradingCsv, SameAsNamesTenAndCountsTheRest) {
    FileGrade file;
    EXPECT_EQ(sameAsText(file), "");
    for (int i = 1; i <= 10; ++i)
        file.sameAs.push_back("k" + std::to_string(i) + ".zyp");
    EXPECT_EQ(sameAsText(file), "k1.zyp, k2.zyp, k3.zyp, k4.zyp, k5.zyp, k6.zyp, k7.zyp, k8.zyp, "
                                "k9.zyp, k10.zyp");
    file.sameAs.push_back("k11.zyp");
    file.sameAs.push_back("k12.zyp");
    EXPECT_TRUE(sameAsText(file).ends_with(", k10.zyp en 2 andere")) << sameAsText(file);
}

} // namespace
} // namespace zyp::grading
