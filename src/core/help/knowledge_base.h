#pragma once

// The built-in help articles: constant data compiled into the program, in reading order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyp::help {

enum class BlockType { Heading, Paragraph, Bullets, Steps, Table };

// One block of an article. Which fields carry text depends on the type: a heading or paragraph
// uses `text`, bullets and steps use `items`, a table uses `headers` and `rows` (one cell per
// header; a cell may be empty). Paragraph and list texts may mark bold passages as **bold**.
struct Block {
    BlockType type = BlockType::Paragraph;
    std::string text;
    std::vector<std::string> items;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

struct Article {
    std::string slug; // unique over the whole knowledge base
    std::string title;
    std::string summary; // one sentence
    std::vector<Block> content;
};

struct Category {
    std::string key;
    std::string label;
    std::vector<Article> articles;
};

// Every category with its articles, in the order the help browser lists them.
const std::vector<Category>& knowledgeBase();

// One (category, article) pair of the flat index.
struct ArticleEntry {
    const Category* category = nullptr;
    const Article* article = nullptr;
};

// All articles in knowledge-base order.
std::span<const ArticleEntry> articleIndex();
// The article with this slug, or nothing.
std::optional<ArticleEntry> findArticle(std::string_view slug);

// The slugs of the articles a text names by title in single quotes ('Ping-meldingen'), in the
// order the text names them, each once.
std::vector<std::string> citedArticles(std::string_view text);

// Shorthands for writing articles.
Block heading(std::string text);
Block paragraph(std::string text);
Block bullets(std::vector<std::string> items);
Block steps(std::vector<std::string> items);
Block table(std::vector<std::string> headers, std::vector<std::vector<std::string>> rows);

} // namespace zyp::help
