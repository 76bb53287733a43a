#pragma once

#include <string_view>
#include <vector>

namespace zyp::editor {

// What one version brought, in a few sentences for the students.
struct ReleaseNote {
    std::string_view version; // "v0.3.2"
    std::vector<std::string_view> items;
};

// Every version, newest first; the first is the version the program carries.
const std::vector<ReleaseNote>& releaseNotes();

} // namespace zyp::editor
