#include "help/knowledge_base.h"

#include "help/categories.h"

#include <algorithm>

namespace zyp::help {

const std::vector<Category>& knowledgeBase() {
    static const std::vector<Category> kBase = {
        articles::gettingStarted(),  articles::canvasWork(), articles::deviceSettings(),
        articles::servers(),         articles::theory(),     articles::settings(),
        articles::troubleshooting(),
    };
    return kBase;
}

std::span<const ArticleEntry> articleIndex() {
    // Calling knowledgeBase in the initialiser completes the category list before any address in
    // it is taken, and makes the list outlive this index at program exit.
    static const std::vector<ArticleEntry> kIndex = [] {
        std::vector<ArticleEntry> index;
        for (const auto& category : knowledgeBase()) {
            for (const auto& article : category.articles)
                index.push_back({&category, &article});
        }
        return index;
    }();
    return kIndex;
}

// A linear scan that compares slugs exactly, case included.
std::optional<ArticleEntry> findArticle(std::string_view slug) {
    const auto index = articleIndex();
    const auto it = std::find_if(index.begin(), index.end(),
                                 [&](const ArticleEntry& e) { return e.article->slug == slug; });
    if (it == index.end())
        return std::nullopt;
    return *it;
}

std::vector<std::string> citedArticles(std::string_view text) {
    std::vector<std::string> slugs;
    for (std::size_t open = text.find('\''); open != std::string_view::npos;) {
        const auto close = text.find('\'', open + 1);
        if (close == std::string_view::npos)
            break;
        const auto title = text.substr(open + 1, close - open - 1);
        const auto index = articleIndex();
        const auto it = std::find_if(index.begin(), index.end(), [&](const ArticleEntry& e) {
            return e.article->title == title;
        });
        if (it == index.end()) {
            // Not a title: the closing quote may open the next one.
            open = close;
            continue;
        }
        if (std::find(slugs.begin(), slugs.end(), it->article->slug) == slugs.end())
            slugs.push_back(it->article->slug);
        open = text.find('\'', close + 1);
    }
    return slugs;
}

Block heading(std::string text) {
    Block block;
    block.type = BlockType::Heading;
    block.text = std::move(text);
    return block;
}

// Sets no type because a new Block is already a paragraph.
Block paragraph(std::string text) {
    Block block;
    block.text = std::move(text);
    return block;
}

Block bullets(std::vector<std::string> items) {
    Block block;
    block.type = BlockType::Bullets;
    block.items = std::move(items);
    return block;
}

Block steps(std::vector<std::string> items) {
    Block block;
    block.type = BlockType::Steps;
    block.items = std::move(items);
    return block;
}

// Row lengths are not checked against the headers here; tableText copes with shorter and longer
// rows.
Block table(std::vector<std::string> headers, std::vector<std::vector<std::string>> rows) {
    Block block;
    block.type = BlockType::Table;
    block.headers = std::move(headers);
    block.rows = std::move(rows);
    return block;
}

} // namespace zyp::help
