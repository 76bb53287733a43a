#include "files/project_key.h"

#include "files/base64.h"
#include "model/ascii_text.h"
#include "model/system_error_text.h"
#include "model/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zyp::files {

namespace fs = std::filesystem;
using model::trimWhiteSpace;

namespace {

constexpr std::size_t kKeyTextLength = 44;
// A key file holds one line; anything much longer is not a key and is not read in full.
constexpr std::size_t kMaxKeyFileBytes = 4096;
// Another copy of the program that just created the user key file may not have written it yet.
constexpr int kWriterWaitAttempts = 25;
constexpr auto kWriterWaitStep = std::chrono::milliseconds(20);

constexpr std::string_view kInvalidEnvironment =
    "ZYP_PROJECT_KEY bevat geen geldige projectsleutel: verwacht worden 44 Base64-tekens (32 "
    "bytes). Projectbestanden kunnen niet worden geopend of opgeslagen.";
constexpr std::string_view kNoUserFolder =
    "Er is geen map voor een eigen projectsleutel: XDG_CONFIG_HOME en HOME zijn niet ingesteld.";
constexpr std::string_view kNoRandom =
    "Er kon geen veilige willekeurige projectsleutel worden gemaakt.";
constexpr std::string_view kUnexpected = "De projectsleutel kon niet worden voorbereid.";

template <class Buffer> void wipe(Buffer& buffer) {
    if (!buffer.empty())
        OPENSSL_cleanse(buffer.data(), buffer.size());
    buffer.clear();
}

KeyPreparation failure(std::string problem) {
    KeyPreparation preparation;
    preparation.problem = std::move(problem);
    return preparation;
}

// Not an errno value: the file is a pipe, a device or a folder, which is never a key.
constexpr int kNotRegular = -1;

std::string systemReason(int error) {
    if (error == kNotRegular)
        return std::string(model::kNotARegularFile);
    return model::systemErrorText(error, std::generic_category().message(error));
}

std::string invalidFileProblem(const fs::path& file) {
    return "Het sleutelbestand " + file.string() +
           " bevat geen geldige projectsleutel: verwacht worden 44 Base64-tekens (32 bytes).";
}

std::string unreadableFileProblem(const fs::path& file, int error) {
    return "Het sleutelbestand " + file.string() + " kon niet worden gelezen (" +
           systemReason(error) + ").";
}

std::string notCreatedProblem(const fs::path& file, int error) {
    return "Het sleutelbestand " + file.string() + " kon niet worden aangemaakt (" +
           systemReason(error) + ").";
}

// Reads at most kMaxKeyFileBytes + 1 bytes, enough to tell a key file from something else.
// Returns the errno value on failure.
int readSmallFile(const fs::path& file, std::string& content) {
    // Non-blocking, so that a FIFO without a writer is refused at once instead of waited for.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode)                        ? EISDIR
                          : S_ISREG(info.st_mode) || info.st_mode == 0 ? errno
                                                                       : kNotRegular;
        ::close(fd);
        return error;
    }
    content.assign(kMaxKeyFileBytes + 1, '\0');
    std::size_t filled = 0;
    int error = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (error != 0) {
        wipe(content);
        return error;
    }
    OPENSSL_cleanse(content.data() + filled, content.size() - filled);
    content.resize(filled);
    return 0;
}

KeyPreparation useKeyFile(const fs::path& file, bool waitForWriter) {
    std::string content;
    for (int attempt = 0;; ++attempt) {
        if (const int error = readSmallFile(file, content); error != 0)
            return failure(unreadableFileProblem(file, error));
        if (!waitForWriter || !trimWhiteSpace(content).empty() || attempt >= kWriterWaitAttempts)
            break;
        std::this_thread::sleep_for(kWriterWaitStep);
    }
    KeyPreparation preparation;
    preparation.key = keyFromBase64(content);
    wipe(content);
    if (!preparation.key)
        return failure(invalidFileProblem(file));
    preparation.source = file;
    return preparation;
}

enum class Presence { Absent, Present, Unknown };

Presence presenceOf(const fs::path& file, int& error) {
    if (file.empty())
        return Presence::Absent;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found)
        return Presence::Absent;
    if (ec) {
        error = ec.value();
        return Presence::Unknown;
    }
    return Presence::Present;
}

// Creates every missing folder above `file` with mode 0700: the key folder is nobody else's
// business. Folders that already exist are left as they are. Returns the errno value on failure.
int createFoldersFor(const fs::path& file) {
    fs::path folder;
    for (const auto& part : file.parent_path()) {
        folder /= part;
        if (::mkdir(folder.c_str(), 0700) == 0) {
            // The umask may have taken bits away; the owner needs all three.
            if (::chmod(folder.c_str(), 0700) != 0)
                return errno;
            continue;
        }
        const int error = errno;
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return error;
    }
    return 0;
}

int writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

KeyPreparation createUserKey(const fs::path& file) {
    if (file.empty())
        return failure(std::string(kNoUserFolder));
    if (const int error = createFoldersFor(file); error != 0)
        return failure(notCreatedProblem(file, error));

    ProjectKey key;
    if (RAND_bytes(key.bytes.data(), static_cast<int>(key.bytes.size())) != 1)
        return failure(std::string(kNoRandom));

    // O_EXCL with 0600: the file is private from the moment it exists, and a copy of the program
    // that got here first keeps its key.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        OPENSSL_cleanse(key.bytes.data(), key.bytes.size());
        if (error == EEXIST)
            return useKeyFile(file, true);
        return failure(notCreatedProblem(file, error));
    }

    std::string text = encodeBase64(key.bytes);
    text.push_back('\n');
    int error = ::fchmod(fd, 0600) != 0 ? errno : 0;
    if (error == 0)
        error = writeAll(fd, text);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    wipe(text);
    if (error != 0) {
        // A half-written file would be taken for an invalid key on every later start.
        ::unlink(file.c_str());
        OPENSSL_cleanse(key.bytes.data(), key.bytes.size());
        return failure(notCreatedProblem(file, error));
    }

    KeyPreparation preparation;
    preparation.key = key;
    OPENSSL_cleanse(key.bytes.data(), key.bytes.size());
    preparation.created = true;
    preparation.source = file;
    return preparation;
}

KeyPreparation prepare(const KeySources& sources) {
    if (sources.environmentValue) {
        KeyPreparation preparation;
        preparation.key = keyFromBase64(*sources.environmentValue);
        if (!preparation.key)
            preparation.problem = kInvalidEnvironment;
        return preparation;
    }
    for (const fs::path* file : {&sources.systemKeyFile, &sources.userKeyFile}) {
        int error = 0;
        switch (presenceOf(*file, error)) {
        case Presence::Absent:
            continue;
        case Presence::Present:
            return useKeyFile(*file, false);
        case Presence::Unknown:
            // The file may well hold the key; making a new one would lock its projects out.
            return failure(unreadableFileProblem(*file, error));
        }
    }
    return createUserKey(sources.userKeyFile);
}

} // namespace

KeySources defaultKeySources() {
    KeySources sources;
    try {
        // `ZYP_PROJECT_KEY= zyp-tool` is the usual way to switch a variable off for one run.
        if (const char* value = std::getenv("ZYP_PROJECT_KEY"); value != nullptr && *value != '\0')
            sources.environmentValue = value;
        sources.systemKeyFile = "/etc/zyp-tool/project.key";
        // Relative XDG_CONFIG_HOME values are to be ignored.
        if (const char* config = std::getenv("XDG_CONFIG_HOME");
            config != nullptr && *config == '/')
            sources.userKeyFile = fs::path(config) / "zyp-tool" / "project.key";
        else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
            sources.userKeyFile = fs::path(home) / ".config" / "zyp-tool" / "project.key";
    } catch (...) {
        // Out of memory: whatever is missing is reported when the key is prepared.
    }
    return sources;
}

std::optional<ProjectKey> keyFromBase64(std::string_view text) {
    const std::string_view trimmed = trimWhiteSpace(text);
    if (trimmed.size() != kKeyTextLength)
        return std::nullopt;
    auto bytes = decodeBase64(trimmed);
    if (!bytes)
        return std::nullopt;
    std::optional<ProjectKey> key;
    if (bytes->size() == ProjectKey{}.bytes.size()) {
        key.emplace();
        std::copy(bytes->begin(), bytes->end(), key->bytes.begin());
    }
    wipe(*bytes);
    return key;
}

KeyPreparation prepareProjectKey(const KeySources& sources) {
    try {
        return prepare(sources);
    } catch (...) {
        return failure(std::string(kUnexpected));
    }
}

std::optional<std::string> keyNotice(const KeyPreparation& preparation) {
    if (!preparation.key)
        return preparation.problem;
    if (preparation.created)
        return "Er is een nieuwe projectsleutel aangemaakt in " + preparation.source.string() +
               ". Alleen computers met dezelfde sleutel openen elkaars projectbestanden.";
    return std::nullopt;
}

ProjectKeyProvider::ProjectKeyProvider(KeySources sources) : m_sources(std::move(sources)) {}

const KeyPreparation& ProjectKeyProvider::get() {
    try {
        std::call_once(m_prepared, [this] { m_preparation = prepareProjectKey(m_sources); });
    } catch (...) {
        // Only a failing thread library gets here; m_preparation then holds no key.
    }
    return m_preparation;
}

} // namespace zyp::files
