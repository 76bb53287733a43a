#include "host/qt_settings_store.h"

#include "host/qt_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zyp::app {

namespace {

// The settings are a few kilobytes.
constexpr qint64 kMaxSettingsBytes = qint64{1} << 20;

// QSettings reads its whole file as it is made, and would wait for ever on a FIFO or read
// /dev/zero until memory runs out; so the file is looked at first.
bool settingsFileUsable() {
    const QFileInfo info(settingsFilePath());
    // A missing file is made by the first write.
    if (!info.exists() && !info.isSymLink())
        return true;
    return info.isFile() && info.size() <= kMaxSettingsBytes;
}

} // namespace

QString settingsFilePath() {
    auto organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QStringLiteral("Unknown Organization");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(organization + QLatin1Char('/') + QCoreApplication::applicationName() +
                  QStringLiteral(".conf"));
}

std::optional<std::string> QtSettingsStore::read(std::string_view key) {
    if (!settingsFileUsable())
        return std::nullopt;
    QSettings settings;
    const auto name = qtText(key);
    if (settings.status() != QSettings::NoError || !settings.contains(name))
        return std::nullopt;
    const auto value = settings.value(name);
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString().toStdString();
}

bool QtSettingsStore::write(std::string_view key, const std::string& text) {
    if (!settingsFileUsable())
        return false;
    QSettings settings;
    settings.setValue(qtText(key), QString::fromStdString(text));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zyp::app
