// One keystroke in the help browser's search field: the query changes, the selection follows
// and the tree is rebuilt over the whole knowledge base.
#include "help/help_browser.h"
#include "help/help_search.h"
#include "help/plain_text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zyp;

// Typing "firewall" letter by letter, then erasing it, as a student does.
void BM_HelpSearchKeystroke(benchmark::State& state) {
    const std::string word = "firewall";
    help::HelpBrowser browser;
    std::size_t length = 0;
    bool typing = true;
    for (auto _ : state) {
        length = typing ? length + 1 : length - 1;
        if (length == word.size() || length == 0)
            typing = !typing;
        browser.setSearchText(word.substr(0, length));
        benchmark::DoNotOptimize(browser.tree());
    }
}
BENCHMARK(BM_HelpSearchKeystroke)->Unit(benchmark::kMicrosecond);

// The search texts of every article made from scratch: the first keystroke's extra work.
void BM_HelpSearchTextsOfAllArticles(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& entry : help::articleIndex())
            benchmark::DoNotOptimize(help::searchText(*entry.article));
    }
}
BENCHMARK(BM_HelpSearchTextsOfAllArticles)->Unit(benchmark::kMicrosecond);

// The copy button's plain-text form of the longest article.
void BM_HelpPlainTextOfPingMessages(benchmark::State& state) {
    const auto& article = *help::findArticle("ping-fouten")->article;
    for (auto _ : state)
        benchmark::DoNotOptimize(help::plainText(article));
}
BENCHMARK(BM_HelpPlainTextOfPingMessages)->Unit(benchmark::kMicrosecond);

} // namespace
