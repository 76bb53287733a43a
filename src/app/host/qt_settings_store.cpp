/*
 * Each call opens its own QSettings, so no state is held between calls, and keys and texts cross
 * as UTF-8.
 */
#include "host/qt_settings_store.h"

#include "host/qt_text.h"

#include <QSettings>

namespace zyp::app {

std::optional<std::string> QtSettingsStore::read(std::string_view key) {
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
    QSettings settings;
    settings.setValue(qtText(key), QString::fromStdString(text));
    // QSettings writes lazily; without this sync the status below would not yet tell of a failed
    // write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zyp::app
