#pragma once

#include "model/global_settings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::model {

// The key the settings record is stored under; older versions of the program used this name too.
inline constexpr std::string_view kSettingsStoreKey = "lanlab_settings";

// A per-user key-value store of texts.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // None: nothing stored under the key, or the store could not be read.
    virtual std::optional<std::string> read(std::string_view key) = 0;
    // False when the text could not be stored.
    virtual bool write(std::string_view key, const std::string& text) = 0;
};

// Keeps the texts in memory; tests can look inside and make it fail.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<std::string> read(std::string_view key) override;
    bool write(std::string_view key, const std::string& text) override;

    // The texts as stored, bypassing the failure switches and the write count.
    std::optional<std::string> stored(std::string_view key) const;
    void setStored(std::string_view key, std::string text);

    // Successful writes so far.
    int writeCount() const { return m_writeCount; }

    void setReadsFail(bool fail) { m_readsFail = fail; }
    void setWritesFail(bool fail) { m_writesFail = fail; }

private:
    std::map<std::string, std::string, std::less<>> m_texts;
    int m_writeCount = 0;
    bool m_readsFail = false;
    bool m_writesFail = false;
};

// For the command-line tool: one JSON file holding an object {key: text, ...}.
class FileSettingsStore : public SettingsStore {
public:
    explicit FileSettingsStore(std::filesystem::path file);

    std::optional<std::string> read(std::string_view key) override;
    // Rewrites the whole file through a temporary file in the same folder, so a failed write
    // leaves the old file as it was. A file that is not such an object is replaced.
    bool write(std::string_view key, const std::string& text) override;

    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
};

// The settings in the store: the defaults with every stored member laid over them. Nothing
// stored, an unreadable store, or a text that is not a JSON object gives the defaults.
GlobalSettings loadSettings(SettingsStore& store);

// Writes the whole record as compact JSON under kSettingsStoreKey; false when the store failed.
bool saveSettings(SettingsStore& store, const GlobalSettings& settings);

// The one owner of the settings record. Every change is saved at once; a store that fails to
// save is ignored, as the program works on with the settings in memory.
class GlobalSettingsProvider {
public:
    using ChangeCallback = std::function<void(const GlobalSettings&)>;

    // Loads, then saves the whole record right away, so a record of an older version is
    // brought up to date in the store.
    explicit GlobalSettingsProvider(SettingsStore& store);

    const GlobalSettings& settings() const { return m_settings; }

    // Members of `partial` replace the current ones; a `partial` that is not an object changes
    // nothing. Saves and notifies even when no value changed.
    void updateSettings(const Json& partial);

    // Back to the defaults; keys this version does not know are dropped too.
    void resetDefaults();

    // Called after every updateSettings and resetDefaults with the new settings.
    void setChangeCallback(ChangeCallback callback);

private:
    void replace(GlobalSettings settings);

    SettingsStore& m_store;
    GlobalSettings m_settings;
    ChangeCallback m_onChange;
};

} // namespace zyp::model
