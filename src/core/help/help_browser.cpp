/*
 * Derives the visible tree from three pieces of state: the normalised query, the selected slug and
 * the set of expanded category keys. A new query may move the selection through select, which also
 * expands that article's category. Both the selection step and tree test articles with
 * articleMatches against the same stored query, so an article picked by a search is also listed in
 * the tree.
 */
#include "help/help_browser.h"

#include "help/help_search.h"

#include <algorithm>

namespace zyp::help {

namespace {

std::vector<const Article*> matchingArticles(const Category& category, std::string_view query) {
    std::vector<const Article*> found;
    for (const auto& article : category.articles) {
        if (articleMatches(article, query))
            found.push_back(&article);
    }
    return found;
}

} // namespace

// An unknown slug stays selected while the first category opens in its place. An empty slug needs
// at least one article in the index.
HelpBrowser::HelpBrowser(std::string_view initialSlug)
    : m_selected(initialSlug.empty() ? articleIndex().front().article->slug
                                     : std::string(initialSlug)) {
    const auto entry = findArticle(m_selected);
    m_expanded.insert(entry ? entry->category->key : knowledgeBase().front().key);
}

void HelpBrowser::setSearchText(std::string_view fieldText) {
    auto query = searchQuery(fieldText);
    // Compares normalised text, so going from "vlan" to "VLAN " counts as no change and leaves the
    // selection alone.
    if (query == m_query)
        return;
    m_query = std::move(query);
    if (m_query.empty())
        return;
    const auto current = selected();
    if (current && articleMatches(*current->article, m_query))
        return;
    // If nothing matches, the old selection stays although the tree is empty.
    for (const auto& entry : articleIndex()) {
        if (articleMatches(*entry.article, m_query)) {
            select(entry.article->slug);
            return;
        }
    }
}

void HelpBrowser::select(std::string_view slug) {
    m_selected = std::string(slug);
    if (const auto entry = findArticle(slug))
        m_expanded.insert(entry->category->key);
}

std::optional<ArticleEntry> HelpBrowser::selected() const {
    return findArticle(m_selected);
}

void HelpBrowser::toggleCategory(std::string_view key) {
    if (const auto it = m_expanded.find(key); it != m_expanded.end())
        m_expanded.erase(it);
    else
        m_expanded.insert(std::string(key));
}

// The rows point into the static knowledge base, so they stay valid after this browser is gone.
HelpTree HelpBrowser::tree() const {
    HelpTree tree;
    for (const auto& category : knowledgeBase()) {
        if (m_query.empty()) {
            std::vector<const Article*> all;
            for (const auto& article : category.articles)
                all.push_back(&article);
            tree.categories.push_back({&category, m_expanded.contains(category.key), all});
            continue;
        }
        auto found = matchingArticles(category, m_query);
        if (!found.empty())
            tree.categories.push_back({&category, true, std::move(found)});
    }
    tree.noMatches = tree.categories.empty();
    return tree;
}

} // namespace zyp::help
