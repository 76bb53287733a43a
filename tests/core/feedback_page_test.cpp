#include "grading/feedback_page.h"

#include <gtest/gtest.h>

namespace zyp::grading {
namespace {

// Every hand-in gets a page of its own inside the feedback folder, whatever its name holds.
TEST(FeedbackPageNames, OnePerHandInAndAllInsideTheFolder) {
    const std::string longName = std::string(199, 'a') + "\xC3\xA9" + "b.zyp"; // é across byte 200
    std::vector<FileGrade> files;
    for (const auto* name :
         {"anna.zyp", "Anna.zyp", "anna.zyp", "klas/", "a\tb.json", "", "..", longName.c_str()})
        files.push_back({name, {}, {}, {}, {}});
    EXPECT_EQ(feedbackFileNames(files),
              (std::vector<std::string>{"anna.zyp.html", "Anna.zyp (2).html", "anna.zyp (3).html",
                                        "klas_.html", "a_b.json.html", "inlevering.html",
                                        "inlevering...html", std::string(199, 'a') + ".html"}));
}

// Whatever a student typed or a file is called is shown as text, never read as markup.
TEST(FeedbackPage, EscapesEveryTextFromAHandIn) {
    RuleSet rules{"Opdracht \"1\" & 2", {}, {{"<b>PC-1</b> pingt", 1, ConflictCheck{0}, 1}}};
    FileGrade file{"<script>.zyp", NetworkGrade{{RuleResult{}}, 0, 1}, {}, {}, {}};
    file.grade->rules[0].feedback = "de ping meldt \"<img src=x>\"";
    file.grade->rules[0].causes.push_back(
        {diagnosis::Finding{"firewall", "d6", "geblokkeerd <hier>", "zet 'm uit", "firewall"},
         "Web&server", "Firewall"});
    const auto page = feedbackPage(rules, file);
    for (const auto* raw : {"<script>", "<b>", "<img", "<hier>", "Web&server", "'m"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    for (const auto* shown :
         {"&lt;script&gt;.zyp", "Opdracht &quot;1&quot; &amp; 2", "&lt;b&gt;PC-1&lt;/b&gt; pingt",
          "&lt;img src=x&gt;", "geblokkeerd &lt;hier&gt;", "Web&amp;server", "zet &#39;m uit"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown << "\n" << page;
}

} // namespace
} // namespace zyp::grading
