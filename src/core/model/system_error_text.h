#pragma once

#include <string>
#include <string_view>

namespace zyp::model {

// The reason shown when a file cannot be read or written: Dutch for the errors a student meets
// (missing file or folder, no permission, full disk, read-only disk, too long a name), the
// system's own text for the rest. `errorNumber` is the errno value of the failing call; 0 or an
// unknown value keeps `systemText`.
std::string systemErrorText(int errorNumber, std::string_view systemText);

} // namespace zyp::model
