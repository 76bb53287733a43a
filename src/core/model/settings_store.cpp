/*
 * Stores texts under keys, in memory or in one JSON file, and carries the settings record through
 * such a store as JSON text. In the file the settings are therefore JSON inside a JSON string,
 * parsed once for the outer object and again by loadSettings. GlobalSettingsProvider loads on
 * construction and passes later changes through replace, which swaps the record, saves it and then
 * tells the listener.
 */
#include "model/settings_store.h"

#include "model/json_text.h"
#include "model/whole_file.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace zyp::model {

namespace {

// The file's object of texts; empty when the file is missing or holds anything else.
Json readTextObject(const std::filesystem::path& file) {
    const auto content = readWholeFile(file);
    if (!content)
        return Json::object();
    auto parsed = parseJsonText(*content);
    if (!parsed || !parsed->is_object())
        return Json::object();
    // Moves the tree out of the optional; returning *parsed directly would copy it.
    return std::move(*parsed);
}

} // namespace

std::optional<std::string> MemorySettingsStore::read(std::string_view key) {
    if (m_readsFail)
        return std::nullopt;
    return stored(key);
}

bool MemorySettingsStore::write(std::string_view key, const std::string& text) {
    if (m_writesFail)
        return false;
    // Running out of memory becomes false, as the interface promises, and the write count stays
    // unchanged.
    try {
        m_texts.insert_or_assign(std::string(key), text);
    } catch (...) {
        return false;
    }
    ++m_writeCount;
    return true;
}

std::optional<std::string> MemorySettingsStore::stored(std::string_view key) const {
    // The map's transparent comparison lets find take the view without building a string.
    const auto it = m_texts.find(key);
    if (it == m_texts.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::setStored(std::string_view key, std::string text) {
    m_texts.insert_or_assign(std::string(key), std::move(text));
}

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

// Parses the file anew on each call, so nothing is cached. A value that is not a string reads as
// absent.
std::optional<std::string> FileSettingsStore::read(std::string_view key) {
    try {
        const Json texts = readTextObject(m_file);
        const auto it = texts.find(key);
        if (it == texts.end() || !it->is_string())
            return std::nullopt;
        return it->get<std::string>();
    } catch (...) {
        return std::nullopt;
    }
}

bool FileSettingsStore::write(std::string_view key, const std::string& text) {
    std::filesystem::path temporary = m_file;
    temporary += ".tmp";
    try {
        // Starts from the current contents so that the texts under other keys survive the rewrite.
        Json texts = readTextObject(m_file);
        texts[std::string(key)] = text;
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out)
                return false;
            out << writeJsonText(texts, 2) << '\n';
            // Closing flushes the buffer, so an error such as a full disk may only show now. The
            // check must follow it, and the stream must be closed before the rename.
            out.close();
            if (!out) {
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
                return false;
            }
        }
        std::error_code error;
        std::filesystem::rename(temporary, m_file, error);
        if (error) {
            std::filesystem::remove(temporary, error);
            return false;
        }
        return true;
    } catch (...) {
        // This overload reports through the code, so a failed cleanup does not throw a filesystem
        // error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
}

GlobalSettings loadSettings(SettingsStore& store) {
    try {
        const auto text = store.read(kSettingsStoreKey);
        if (!text)
            return GlobalSettings();
        const auto stored = parseJsonText(*text);
        if (!stored || !stored->is_object())
            return GlobalSettings();
        return GlobalSettings::fromStored(*stored);
    } catch (...) {
        return GlobalSettings();
    }
}

bool saveSettings(SettingsStore& store, const GlobalSettings& settings) {
    try {
        return store.write(kSettingsStoreKey, writeJsonText(settings.record(), -1));
    } catch (...) {
        return false;
    }
}

// Keeps a reference, so the store must outlive the provider. No listener can be set yet, so this
// first save notifies nobody.
GlobalSettingsProvider::GlobalSettingsProvider(SettingsStore& store)
    : m_store(store), m_settings(loadSettings(store)) {
    saveSettings(m_store, m_settings);
}

void GlobalSettingsProvider::updateSettings(const Json& partial) {
    try {
        // The merged record is complete before replace starts, so an exception while merging
        // leaves m_settings untouched.
        replace(m_settings.merged(partial));
    } catch (...) {
        // Out of memory while copying: the settings stay as they were.
    }
}

void GlobalSettingsProvider::resetDefaults() {
    try {
        replace(GlobalSettings());
    } catch (...) {
        // As above.
    }
}

void GlobalSettingsProvider::setChangeCallback(ChangeCallback callback) {
    m_onChange = std::move(callback);
}

// Memory first, then the store, then the listener, which therefore sees the new record through
// settings() as well. A listener that calls updateSettings enters this method again.
void GlobalSettingsProvider::replace(GlobalSettings settings) {
    m_settings = std::move(settings);
    saveSettings(m_store, m_settings);
    if (!m_onChange)
        return;
    try {
        m_onChange(m_settings);
    } catch (...) {
        // A failing listener must not undo a change that is already in effect and saved.
    }
}

} // namespace zyp::model
