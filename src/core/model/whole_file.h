#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zyp::model {

// The whole content of a file as bytes; none when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace zyp::model
