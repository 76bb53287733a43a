#pragma once

// Full-text search over the help articles.

#include "help/knowledge_base.h"

#include <string>
#include <string_view>

namespace zyp::help {

// The search field's text as a query: blanks at both ends removed, lower-cased (accented
// letters too). An empty result means no search.
std::string searchQuery(std::string_view fieldText);

// UTF-8 text lower-cased, accented Latin letters included ("É" becomes "é").
std::string lowerCased(std::string_view text);

// Title, summary and the text of every block joined with single blanks, lower-cased.
std::string searchText(const Article& article);

// Whether the article contains the query (as `searchQuery` makes it). An empty query matches
// every article.
bool articleMatches(const Article& article, std::string_view query);

} // namespace zyp::help
