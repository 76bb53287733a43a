#pragma once

// The network of a tab as a PNG or SVG file: the picture scene of the core, painted with the
// canvas's own painter.

#include "editor/project_files.h"
#include "scene/network_picture.h"

#include <QByteArray>
#include <QImage>
#include <optional>

namespace zyp::app {

// The picture scene of a network, laid out with the fonts the canvas uses.
scene::NetworkPicture networkPicture(const model::Network& network, const editor::Derived& derived,
                                     const model::GlobalSettings& settings, bool showDeviceInfo);

// The picture at its scale (device pixels per world unit, see scene::pictureScaleFor).
QImage pictureImage(const scene::NetworkPicture& picture);

// The file content in a format; none when the picture cannot be made.
std::optional<QByteArray> pictureFile(const scene::NetworkPicture& picture,
                                      editor::PictureFormat format);

// The active tab's picture as the canvas shows it (same settings and device info), made when the
// save flow asks for it.
editor::PictureRenderer activeTabPicture(const editor::Workspace& workspace,
                                         const model::GlobalSettings& settings);

} // namespace zyp::app
