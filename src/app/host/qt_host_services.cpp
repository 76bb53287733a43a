#include "host/qt_host_services.h"

#include "app_info.h"
#include "files/open_project.h"
#include "host/qt_text.h"
#include "model/system_error_text.h"
#include "model/whole_file.h"
#include "shell/message_card.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThreadPool>
#include <QWidget>
#include <cerrno>

namespace zyp::app {

namespace {

// Why a file call failed, from the errno value the call left: Dutch where the program has a text
// for it, the system's text otherwise. Read errno right after the failing call, before anything
// else can change it.
std::string failureReason(const QFileDevice& file, int error) {
    return model::systemErrorText(error, file.errorString().toStdString());
}

editor::HostServices::ReadResult readProjectFile(const std::string& path) {
    auto read = model::readRegularFile(path, files::kMaxProjectFileBytes);
    if (!read.bytes)
        return {std::nullopt, std::move(read.reason)};
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder.decode(
        QByteArrayView(read.bytes->data(), static_cast<qsizetype>(read.bytes->size())));
    if (decoder.hasError())
        return {std::nullopt, "geen tekstbestand (UTF-8)"};
    return {std::move(*read.bytes), {}};
}

} // namespace

QString dialogFilter(const std::vector<editor::FileFilter>& filters) {
    QStringList lines;
    for (const auto& filter : filters) {
        QStringList patterns;
        for (const auto& extension : filter.extensions)
            patterns << QStringLiteral("*.") + QString::fromStdString(extension);
        lines << QStringLiteral("%1 (%2)").arg(QString::fromStdString(filter.name),
                                               patterns.join(QLatin1Char(' ')));
    }
    return lines.join(QStringLiteral(";;"));
}

QString withChosenExtension(const QString& path, const QString& chosenFilter,
                            const std::vector<editor::FileFilter>& filters) {
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    for (const auto& filter : filters) {
        if (!filter.extensions.empty() && dialogFilter({filter}) == chosenFilter)
            return path + QLatin1Char('.') + QString::fromStdString(filter.extensions.front());
    }
    return path;
}

QtHostServices::QtHostServices(QWidget& window, std::function<void()> destroy,
                               std::function<void(std::string_view)> messageSink)
    : m_window(window), m_destroy(std::move(destroy)), m_messageSink(std::move(messageSink)) {}

std::optional<std::string>
QtHostServices::openDialog(std::string_view title, const std::vector<editor::FileFilter>& filters) {
    const auto path =
        QFileDialog::getOpenFileName(&m_window, qtText(title), QString(), dialogFilter(filters));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::optional<std::string>
QtHostServices::saveDialog(std::string_view title, std::string_view proposedName,
                           const std::vector<editor::FileFilter>& filters) {
    // The path is used as the dialog returns it, with the chosen type's extension when none was
    // typed: the file can then be opened again, and an export writes the type that was chosen.
    QString chosenFilter;
    const auto path = QFileDialog::getSaveFileName(&m_window, qtText(title), qtText(proposedName),
                                                   dialogFilter(filters), &chosenFilter);
    if (path.isEmpty())
        return std::nullopt;
    return withChosenExtension(path, chosenFilter, filters).toStdString();
}

editor::HostServices::ReadResult QtHostServices::readTextFile(const std::string& path) {
    return readProjectFile(path);
}

std::function<editor::HostServices::ReadResult()>
QtHostServices::textFileReader(const std::string& path) {
    return [path] { return readProjectFile(path); };
}

std::string QtHostServices::writeTextFile(const std::string& path, const std::string& text) {
    QSaveFile file(QString::fromStdString(path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failureReason(file, errno);
    const auto size = static_cast<qint64>(text.size());
    errno = 0;
    if (file.write(text.data(), size) != size) {
        const auto reason = failureReason(file, errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return failureReason(file, errno);
    return {};
}

void QtHostServices::showMessage(std::string_view text) {
    if (m_messageSink) {
        m_messageSink(text);
        return;
    }
    // Made for each message; the window may close while it is open and take the card with it.
    QPointer<MessageCard> card = new MessageCard(&m_window, qtText(programTitle()));
    card->exec(qtText(text));
    delete card.data();
}

void QtHostServices::setTitle(std::string_view title) {
    m_window.setWindowTitle(qtText(title));
}

void QtHostServices::closeWindow() {
    m_window.close();
}

void QtHostServices::destroyWindow() {
    m_destroy();
}

void QtHostServices::runInBackground(std::function<void()> work, std::function<void()> done) {
    if (!m_workInBackground) {
        HostServices::runInBackground(std::move(work), std::move(done));
        return;
    }
    // The watcher belongs to the window: when the window is gone first, `done` never runs.
    auto promise = std::make_shared<QPromise<void>>();
    auto* watcher = new QFutureWatcher<void>(&m_window);
    QObject::connect(watcher, &QFutureWatcherBase::finished, &m_window,
                     [this, watcher, done = std::move(done)] {
                         watcher->deleteLater();
                         m_busy.end();
                         done();
                     });
    m_busy.begin();
    promise->start();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        // Nothing may escape a pool thread; `work` reports its own failures to `done`.
        try {
            work();
        } catch (...) {
        }
        promise->finish();
    });
}

} // namespace zyp::app
