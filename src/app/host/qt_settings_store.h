#pragma once

#include "model/settings_store.h"

namespace zyp::app {

// The per-user settings store of the desktop: QSettings of the application, one text per key.
class QtSettingsStore : public model::SettingsStore {
public:
    std::optional<std::string> read(std::string_view key) override;
    bool write(std::string_view key, const std::string& text) override;
};

} // namespace zyp::app
