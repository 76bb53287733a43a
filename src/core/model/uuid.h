#pragma once

#include <string>

namespace zyp::model {

// A random version-4 UUID in lower-case text form, e.g. "1b4e28ba-2fa1-4d3b-9c5d-7a3e2f1c0b9a".
std::string newUuid();

} // namespace zyp::model
