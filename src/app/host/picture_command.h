#pragma once

#include <QStringList>

namespace zyp::app {

// `zyp-tool --export-picture OUT.png|OUT.svg FILE [--tab NAME]`: the network of a project or
// JSON file (a workspace's first tab unless --tab names one) as a picture, without a window.
bool pictureExportRequested(int argc, char* argv[]);

// `arguments` without the program's name. Exit codes as zyp-check's: 0 written, 2 usage, 3 the
// file cannot be opened, 4 no such tab; 1 when the picture cannot be written. Messages go to
// standard error in Dutch.
int runPictureExport(const QStringList& arguments);

} // namespace zyp::app
