#pragma once

#include <QString>
#include <string_view>

namespace zyp::app {

// The core's UTF-8 text at the Qt boundary.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zyp::app
