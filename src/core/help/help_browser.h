#pragma once

// What the help browser shows, without a window: the query, the selected article, the set of
// expanded categories, and the tree that follows from them.

#include "help/knowledge_base.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::help {

inline constexpr std::string_view kNoArticlesFound = "Geen artikelen gevonden.";
inline constexpr std::string_view kNoArticleSelected =
    "Selecteer een artikel in de boomstructuur links.";

// One category row of the tree with the article rows shown under it (all of the category's
// articles without a query, only the matching ones with a query).
struct TreeCategory {
    const Category* category = nullptr;
    bool expanded = false; // chevron down, articles shown
    std::vector<const Article*> articles;
};

// The tree as shown. Empty with a query that matches nothing: then the tree shows
// `kNoArticlesFound`.
struct HelpTree {
    std::vector<TreeCategory> categories;
    bool noMatches = false;
};

class HelpBrowser {
public:
    // Opens on `initialSlug`, or on the first article when none is given.
    explicit HelpBrowser(std::string_view initialSlug = {});

    // The search field's text changed. When the trimmed query changes, is not empty, and the
    // selected article does not match, the first match becomes the selected article.
    void setSearchText(std::string_view fieldText);
    // The query in effect: trimmed and lower-cased; empty means no search.
    const std::string& query() const { return m_query; }

    // An article row was pressed: it becomes selected and its category is remembered as
    // expanded. An unknown slug is kept and shows `kNoArticleSelected`.
    void select(std::string_view slug);
    const std::string& selectedSlug() const { return m_selected; }
    // The selected article with its category, or nothing when the slug names no article.
    std::optional<ArticleEntry> selected() const;

    // A category header was pressed.
    void toggleCategory(std::string_view key);
    // The categories the user has expanded; while a query is active the tree shows every
    // listed category expanded whatever this holds.
    const std::set<std::string, std::less<>>& expandedKeys() const { return m_expanded; }

    HelpTree tree() const;

private:
    std::string m_query;
    std::string m_selected;
    std::set<std::string, std::less<>> m_expanded;
};

} // namespace zyp::help
