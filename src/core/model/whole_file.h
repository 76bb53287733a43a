#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zyp::model {

// The whole content of a file as bytes; none when it cannot be opened or read, is not a regular
// file or is larger than a settings file can reasonably be.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

struct FileContent {
    std::optional<std::string> bytes;
    std::string reason; // why there are no bytes, in Dutch where the program has a text for it
};

// The content of a regular file (a link to one is followed) of at most `limit` bytes. Anything
// else is refused without waiting: a pipe or a device has no end to read to (/dev/zero, a FIFO
// without a writer), and a file larger than the limit is no file of this program.
FileContent readRegularFile(const std::filesystem::path& file, std::uintmax_t limit);

// What readRegularFile says of a file that is not a regular one, and of one that is too large.
inline constexpr std::string_view kNotARegularFile = "het is geen gewoon bestand";
std::string tooLargeReason(std::uintmax_t limit);

} // namespace zyp::model
