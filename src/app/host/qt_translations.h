#pragma once

class QCoreApplication;

namespace zyp::app {

// Qt's own Dutch texts (the file dialogs' buttons and labels, the standard context menus), from
// the system's Qt translations. Install before the first widget shows; returns whether they were
// found. Without them those texts stay English and nothing else changes.
bool installQtDutch(QCoreApplication& app);

} // namespace zyp::app
