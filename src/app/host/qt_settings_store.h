#pragma once

#include "model/settings_store.h"

#include <QString>

namespace zyp::app {

// The per-user settings store of the desktop: QSettings of the application, one text per key.
// A settings file that is a pipe, a device or far too large is left alone: the settings are then
// the defaults and are not stored.
class QtSettingsStore : public model::SettingsStore {
public:
    std::optional<std::string> read(std::string_view key) override;
    bool write(std::string_view key, const std::string& text) override;
};

// The file QSettings of the application reads, worked out without reading it.
QString settingsFilePath();

} // namespace zyp::app
