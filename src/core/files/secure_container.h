#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zyp::files {

// The AES-256 key every project file is encrypted with. Secret: never log or show it.
struct ProjectKey {
    std::array<unsigned char, 32> bytes{};
    friend bool operator==(const ProjectKey&, const ProjectKey&) = default;
};

enum class SecureFileErrorKind {
    Legacy,  // a plain JSON project from before encryption
    Invalid, // anything else that does not open: damaged, changed, another key, not a project
};

struct SecureFileError {
    SecureFileErrorKind kind;
};

// A short Dutch description of the error itself; the code that opens files shows its own message.
std::string_view describe(SecureFileError error);

struct EncryptResult {
    std::optional<std::string> container;
    std::string error; // Dutch, set when there is no container
};

struct DecryptResult {
    std::optional<std::string> plainText;
    std::optional<SecureFileError> error; // set exactly when there is no plain text
};

// The whole text of a .zyp file: "ZYP-SECURE-1", a line feed, the Base64 of IV + ciphertext + tag
// on one line and a final line feed. A null key means the key could not be prepared.
EncryptResult encryptProjectText(std::string_view plainText, const ProjectKey* key);

// Opens what encryptProjectText wrote. Surrounding white space, a byte-order mark and a Base64 line
// that was wrapped or lost its padding are tolerated; nothing else is, and no partial text is ever
// returned.
DecryptResult decryptProjectText(std::string_view containerText, const ProjectKey* key);

} // namespace zyp::files
