#include "host/qt_settings_store.h"

#include <QSettings>

namespace zyp::app {

std::optional<std::string> QtSettingsStore::read(std::string_view key) {
    QSettings settings;
    const auto name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    if (settings.status() != QSettings::NoError || !settings.contains(name))
        return std::nullopt;
    const auto value = settings.value(name);
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString().toStdString();
}

bool QtSettingsStore::write(std::string_view key, const std::string& text) {
    QSettings settings;
    settings.setValue(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                      QString::fromStdString(text));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zyp::app
