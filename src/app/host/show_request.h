#pragma once

#include <QString>
#include <optional>

namespace zyp::app {

class MainWindow;

// A dialog asked for on the command line: `help[:SLUG]`, `settings[:CATEGORY]`, `about[:TAB]`
// or `assignment[:RULES.toml]`. A category is named by its key ("power") or label ("Stroom"), a
// tab by its key ("over", "features") or label; the assignment dialog reads the rules file as
// its button would.
struct ShowRequest {
    enum class Dialog { Help, Settings, About, Assignment };
    Dialog dialog = Dialog::Settings;
    QString page; // empty: the dialog's first page
};

// None for a text that names no dialog.
std::optional<ShowRequest> parseShowRequest(const QString& text);

// Opens the dialog on its page; the Dutch message of a page that does not exist, or nothing.
std::optional<QString> openShowRequest(MainWindow& window, const ShowRequest& request);

// Where `--show help:SLUG` selects its article once the dialog is open.
std::optional<QString> selectHelpArticle(MainWindow& window, const QString& slug);

} // namespace zyp::app
