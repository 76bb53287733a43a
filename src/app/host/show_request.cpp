#include "host/show_request.h"

#include "dialogs/about_dialog.h"
#include "editor/settings_form.h"
#include "help/help_dialog.h"
#include "help/knowledge_base.h"
#include "host/main_window.h"
#include "host/workspace_controller.h"
#include "settings/settings_dialog.h"

#include <QApplication>

namespace zyp::app {

std::optional<ShowRequest> parseShowRequest(const QString& text) {
    // Splits at the first colon, so a page may hold colons itself: " Settings : Power " gives the
    // name "settings" and the page "Power", its case kept.
    const auto colon = text.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? text : text.left(colon)).trimmed().toLower();
    const QString page = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
    if (name == QLatin1String("help"))
        return ShowRequest{ShowRequest::Dialog::Help, page};
    if (name == QLatin1String("settings"))
        return ShowRequest{ShowRequest::Dialog::Settings, page};
    if (name == QLatin1String("about"))
        return ShowRequest{ShowRequest::Dialog::About, page};
    return std::nullopt;
}

std::optional<QString> openShowRequest(MainWindow& window, const ShowRequest& request) {
    auto& ws = window.controller().workspace();
    switch (request.dialog) {
    case ShowRequest::Dialog::Help:
        ws.setOpen(editor::Dialog::Help, true);
        QApplication::processEvents();
        return request.page.isEmpty() ? std::nullopt : selectHelpArticle(window, request.page);
    case ShowRequest::Dialog::Settings: {
        ws.setOpen(editor::Dialog::Settings, true);
        // Pending events run first, so that a dialog made in answer to the opening can be found
        // below.
        QApplication::processEvents();
        if (request.page.isEmpty())
            return std::nullopt;
        const auto category = editor::findSettingsCategory(request.page.toStdString());
        auto* dialog = window.findChild<SettingsDialog*>();
        // A dialog that was not found gives the same message as an unknown category.
        if (!category || !dialog)
            return QStringLiteral("Onbekende categorie: %1 (gebruik ip, power, switches, router, "
                                  "devices of simulation).")
                .arg(request.page);
        dialog->showCategory(*category);
        return std::nullopt;
    }
    case ShowRequest::Dialog::About: {
        ws.setOpen(editor::Dialog::About, true);
        QApplication::processEvents();
        if (request.page.isEmpty())
            return std::nullopt;
        const auto tab = findAboutTab(request.page);
        auto* dialog = window.findChild<AboutDialog*>();
        if (!tab || !dialog)
            return QStringLiteral("Onbekend tabblad: %1 (gebruik over of features).")
                .arg(request.page);
        dialog->showTab(*tab);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<QString> selectHelpArticle(MainWindow& window, const QString& slug) {
    if (!slug.isEmpty() && !help::findArticle(slug.toStdString()))
        return QStringLiteral("Onbekend help-artikel: %1.").arg(slug);
    window.openHelpArticle(slug);
    return std::nullopt;
}

} // namespace zyp::app
