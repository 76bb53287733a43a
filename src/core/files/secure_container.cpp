/*
 * Seals project text with AES-256-GCM and opens it again, through OpenSSL's EVP interface. The two
 * public functions turn exceptions into error results; encrypt and decrypt in the unnamed
 * namespace do the work. Encrypting puts IV, ciphertext and tag in one buffer, encodes that as
 * Base64 and sets the format line in front. Decrypting takes the same layout apart and hands out
 * the text only after the tag has been verified. Calls share no state: each one makes its own
 * cipher context.
 */
#include "files/secure_container.h"

#include "files/base64.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <vector>

namespace zyp::files {

namespace {

// The line feed is part of the prefix, so a first line ended by CR LF does not match and the file
// counts as Invalid.
constexpr std::string_view kFormatLine = "ZYP-SECURE-1\n";
// Both lengths fix where the parts of the payload lie, so changing either makes existing files
// unreadable.
constexpr std::size_t kIvBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTrimmedWhiteSpace = " \t\r\n";

// EVP update calls take an int length; larger texts go through in pieces.
constexpr std::size_t kCipherChunkBytes = std::size_t{1} << 20;

constexpr std::string_view kKeyMissing =
    "De projectsleutel is niet beschikbaar; het bestand is niet opgeslagen.";
constexpr std::string_view kNoRandom =
    "Er kon geen veilige willekeurige waarde worden gemaakt; het bestand is niet opgeslagen.";
constexpr std::string_view kCipherFailed =
    "Het bestand kon niet worden versleuteld; het is niet opgeslagen.";

// Lets unique_ptr free the context on every way out, exceptions included; freeing it also clears
// the key schedule inside.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Wipes a buffer that held plain text which must not be handed out.
template <class Buffer> void wipe(Buffer& buffer) {
    // OPENSSL_cleanse is used because a compiler may drop a plain memset on memory that is not
    // read again.
    if (!buffer.empty())
        OPENSSL_cleanse(buffer.data(), buffer.size());
    buffer.clear();
}

// Strips white space and byte-order marks from both ends until a round changes nothing, because
// they can alternate. For a blank, a mark, a line feed and "{", round one takes the blank and the
// mark, round two the line feed, and round three ends the loop. The result is a view into the
// caller's text.
std::string_view trim(std::string_view text) {
    for (bool changed = true; changed;) {
        changed = false;
        while (!text.empty() && kTrimmedWhiteSpace.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
            changed = true;
        }
        while (!text.empty() && kTrimmedWhiteSpace.find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
            changed = true;
        }
        if (text.starts_with(kByteOrderMark)) {
            text.remove_prefix(kByteOrderMark.size());
            changed = true;
        }
        if (text.ends_with(kByteOrderMark)) {
            text.remove_suffix(kByteOrderMark.size());
            changed = true;
        }
    }
    return text;
}

// Runs `in` through an initialised context into `out`, which has room for in.size() bytes.
template <class Update>
bool updateInChunks(Update update, EVP_CIPHER_CTX* context, const unsigned char* in,
                    std::size_t size, unsigned char* out) {
    // A text of 2.5 MiB goes through as 1, 1 and 0.5 MiB; an empty one makes no update call at
    // all. The same offset serves input and output because GCM gives out as many bytes as it takes
    // in, which the check on `produced` confirms for each piece.
    for (std::size_t offset = 0; offset < size; offset += kCipherChunkBytes) {
        const int length = static_cast<int>(std::min(kCipherChunkBytes, size - offset));
        int produced = 0;
        if (update(context, out + offset, &produced, in + offset, length) != 1 ||
            produced != length)
            return false;
    }
    return true;
}

EncryptResult encryptionFailure(std::string_view message) {
    return {std::nullopt, std::string(message)};
}

DecryptResult decryptionFailure(SecureFileErrorKind kind) {
    return {std::nullopt, SecureFileError{kind}};
}

EncryptResult encrypt(std::string_view plainText, const ProjectKey& key) {
    const std::size_t size = plainText.size();
    // One allocation holds all three parts. A text of 5 bytes gives 33: the IV at 0 to 11, the
    // ciphertext at 12 to 16 and the tag at 17 to 32. The pointers below stay valid only as long
    // as the vector is not resized.
    std::vector<unsigned char> payload(kIvBytes + size + kTagBytes);
    unsigned char* iv = payload.data();
    unsigned char* cipherText = iv + kIvBytes;
    unsigned char* tag = cipherText + size;

    // A new IV for every call: GCM loses its protection when one key meets the same IV twice. It
    // also makes two saves of the same text differ.
    if (RAND_bytes(iv, static_cast<int>(kIvBytes)) != 1)
        return encryptionFailure(kNoRandom);

    const CipherContext context(EVP_CIPHER_CTX_new());
    int finalLength = 0;
    // The order matters: the cipher is chosen first, then the IV length, and only then key and IV
    // are set. The tag can be read only after the final call, which adds no bytes in GCM; `tag`
    // merely gives it a valid place to point at. The chain stops at the first step that fails.
    const bool encrypted =
        context &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes),
                            nullptr) == 1 &&
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), iv) == 1 &&
        updateInChunks(EVP_EncryptUpdate, context.get(),
                       reinterpret_cast<const unsigned char*>(plainText.data()), size,
                       cipherText) &&
        EVP_EncryptFinal_ex(context.get(), tag, &finalLength) == 1 && finalLength == 0 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            tag) == 1;
    if (!encrypted)
        return encryptionFailure(kCipherFailed);

    const std::string encoded = encodeBase64(payload);
    // The payload has at least 28 bytes, so an empty string cannot be its encoding.
    if (encoded.empty())
        return encryptionFailure(kCipherFailed);
    std::string container;
    container.reserve(kFormatLine.size() + encoded.size() + 1);
    container.append(kFormatLine).append(encoded).push_back('\n');
    return {std::move(container), {}};
}

DecryptResult decrypt(std::string_view containerText, const ProjectKey* key) {
    const std::string_view text = trim(containerText);
    if (!text.starts_with(kFormatLine)) {
        // Only the first character decides: text starting with "{" is reported as Legacy without
        // being parsed. This comes before the key check, so an old project is recognised even when
        // there is no key.
        const bool legacy = !text.empty() && text.front() == '{';
        return decryptionFailure(legacy ? SecureFileErrorKind::Legacy
                                        : SecureFileErrorKind::Invalid);
    }
    if (key == nullptr)
        return decryptionFailure(SecureFileErrorKind::Invalid);

    // The end was trimmed already; this drops white space between the format line and the Base64.
    const auto payload = decodeBase64(trim(text.substr(kFormatLine.size())));
    // Compared in two steps, so the unsigned subtraction cannot wrap. Exactly 28 bytes passes and
    // gives an empty text, which is what encrypting an empty text produces.
    if (!payload || payload->size() <= kIvBytes || payload->size() - kIvBytes < kTagBytes)
        return decryptionFailure(SecureFileErrorKind::Invalid);

    const unsigned char* iv = payload->data();
    const unsigned char* cipherText = iv + kIvBytes;
    const std::size_t size = payload->size() - kIvBytes - kTagBytes;
    // GCM wants a writable tag buffer.
    std::array<unsigned char, kTagBytes> tag{};
    std::copy_n(cipherText + size, kTagBytes, tag.begin());

    std::string plainText(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plainText.data());
    const CipherContext context(EVP_CIPHER_CTX_new());
    int finalLength = 0;
    // The expected tag must be set before the final call, since that call compares it. Until then
    // `plainText` holds unverified bytes. A wrong key and a changed byte fail in the same way, so
    // they cannot be told apart here.
    const bool verified =
        context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes),
                            nullptr) == 1 &&
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key->bytes.data(), iv) == 1 &&
        updateInChunks(EVP_DecryptUpdate, context.get(), cipherText, size, out) &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                            tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + size, &finalLength) == 1 && finalLength == 0;
    if (!verified) {
        wipe(plainText);
        return decryptionFailure(SecureFileErrorKind::Invalid);
    }
    return {std::move(plainText), std::nullopt};
}

} // namespace

std::string_view describe(SecureFileError error) {
    // Without a default label a compiler can warn when a new kind is not handled.
    switch (error.kind) {
    case SecureFileErrorKind::Legacy:
        return "Ouder, onbeveiligd .zyp-bestand";
    case SecureFileErrorKind::Invalid:
        break;
    }
    return "Ongeldig of gewijzigd .zyp-bestand";
}

EncryptResult encryptProjectText(std::string_view plainText, const ProjectKey* key) {
    if (key == nullptr)
        return encryptionFailure(kKeyMissing);
    try {
        return encrypt(plainText, *key);
    } catch (...) {
        // Only running out of memory gets here; the caller keeps its unsaved work.
        return encryptionFailure(kCipherFailed);
    }
}

DecryptResult decryptProjectText(std::string_view containerText, const ProjectKey* key) {
    try {
        return decrypt(containerText, key);
    } catch (...) {
        // Running out of memory while opening is reported with the same kind as a damaged file.
        return decryptionFailure(SecureFileErrorKind::Invalid);
    }
}

} // namespace zyp::files
