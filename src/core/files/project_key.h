#pragma once

#include "files/secure_container.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::files {

// Where the project key may come from. Passed in, so tests never touch the real environment or
// home folder.
struct KeySources {
    std::optional<std::string> environmentValue; // ZYP_PROJECT_KEY, if set
    std::filesystem::path systemKeyFile;         // normally /etc/zyp-tool/project.key
    std::filesystem::path userKeyFile;           // per user; created when no key exists anywhere
};

// ZYP_PROJECT_KEY (an empty value counts as not set), /etc/zyp-tool/project.key, and
// $XDG_CONFIG_HOME/zyp-tool/project.key or else $HOME/.config/zyp-tool/project.key (an empty
// path when neither is usable).
KeySources defaultKeySources();

// The key as configured: after trimming white space exactly 44 Base64 characters for 32 bytes.
std::optional<ProjectKey> keyFromBase64(std::string_view text);

struct KeyPreparation {
    std::optional<ProjectKey> key; // nullopt: no usable key
    bool created = false;          // a new per-user key file was made just now
    std::string problem;           // Dutch, when there is no key; never holds key material
    std::filesystem::path source;  // the key file used, empty for the environment; for logging
};

// The environment value wins, even when it is invalid: a wrong setting is reported rather than
// silently replaced by a file. Otherwise the first existing file of system and user key file is
// used, and when neither exists a new random key is written to the user key file.
KeyPreparation prepareProjectKey(const KeySources& sources);

// What to tell the user once after preparing: that a new key file was made and where, or why
// there is no key. None when an existing key was used. Never holds key material.
std::optional<std::string> keyNotice(const KeyPreparation& preparation);

// Prepares the key once per run, on the first get(), and hands out the same result after that.
class ProjectKeyProvider {
public:
    explicit ProjectKeyProvider(KeySources sources);
    const KeyPreparation& get();

private:
    KeySources m_sources;
    KeyPreparation m_preparation;
    std::once_flag m_prepared;
};

} // namespace zyp::files
