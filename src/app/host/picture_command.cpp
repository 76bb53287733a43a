#include "host/picture_command.h"

#include "canvas/picture_export.h"
#include "cli/local_files.h"
#include "cli/network_file.h"
#include "editor/derive.h"
#include "files/project_key.h"
#include "host/qt_host_services.h"

#include <QWidget>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace zyp::app {

namespace {

constexpr int kWriteFailed = 1;

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return code;
}

struct Request {
    std::string out;
    std::string file;
    std::optional<std::string> tab;
};

// Takes `out.png net.json --tab A` or `out.png --tab A net.json`; the loop starts at 1 because the
// output name comes first. A second file, a second --tab, or a --tab without a name after it
// reaches the last branch and is refused.
std::optional<Request> parse(const QStringList& arguments) {
    Request request;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--tab") && i + 1 < arguments.size() && !request.tab)
            request.tab = arguments.at(++i).toStdString();
        else if (request.file.empty() && !argument.startsWith(QLatin1Char('-')))
            request.file = argument.toStdString();
        else
            return std::nullopt;
    }
    // The size is tested first, since front() may not be called on an empty list.
    if (arguments.size() < 2 || arguments.front().isEmpty() || request.file.empty())
        return std::nullopt;
    request.out = arguments.front().toStdString();
    return request;
}

} // namespace

// Reads the raw argv, so it needs no application object. The option counts only as the first
// argument.
bool pictureExportRequested(int argc, char* argv[]) {
    return argc >= 2 && std::strcmp(argv[1], "--export-picture") == 0;
}

int runPictureExport(const QStringList& arguments) {
    const auto request = parse(arguments);
    if (!request)
        return fail(cli::kUsage, "Gebruik: zyp-tool --export-picture UIT.png|UIT.svg BESTAND "
                                 "[--tab NAAM]");
    files::ProjectKeyProvider keys(files::defaultKeySources());
    const auto opened = cli::openNetworkFile(request->file, cli::localEnvironment(keys));
    if (const auto* failure = std::get_if<cli::Failure>(&opened))
        return fail(failure->exitCode, failure->message);
    const auto network = cli::networkOf(std::get<files::OpenResult>(opened), request->tab);
    if (const auto* failure = std::get_if<cli::Failure>(&network))
        return fail(failure->exitCode, failure->message);
    const auto& chosen = std::get<model::Network>(network);
    const model::GlobalSettings settings;
    const auto picture = networkPicture(chosen, editor::derive(chosen, settings), settings, true);
    const auto content = pictureFile(picture, editor::pictureFormatOf(request->out));
    if (!content)
        return fail(kWriteFailed, editor::pictureFailedMessage(request->out));
    // The window's safe write, so a failed export leaves an older picture as it was.
    QWidget owner;
    QtHostServices host(owner, [] {});
    const auto error = host.writeTextFile(request->out, content->toStdString());
    if (!error.empty())
        return fail(kWriteFailed, editor::saveFailedMessage(request->out, error));
    return 0;
}

} // namespace zyp::app
