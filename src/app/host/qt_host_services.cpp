#include "host/qt_host_services.h"

#include "app_info.h"
#include "host/qt_text.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QStringDecoder>
#include <QWidget>

namespace zyp::app {

namespace {} // namespace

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
    // The path is used as the dialog returns it.
    const auto path = QFileDialog::getSaveFileName(&m_window, qtText(title), qtText(proposedName),
                                                   dialogFilter(filters));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

editor::HostServices::ReadResult QtHostServices::readTextFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString().toStdString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString().toStdString()};
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return {std::nullopt, "geen tekstbestand (UTF-8)"};
    return {bytes.toStdString(), {}};
}

std::string QtHostServices::writeTextFile(const std::string& path, const std::string& text) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        const auto reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return {};
}

void QtHostServices::showMessage(std::string_view text) {
    if (m_messageSink) {
        m_messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, qtText(programTitle()), qtText(text), QMessageBox::Ok,
                    &m_window);
    box.exec();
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

} // namespace zyp::app
