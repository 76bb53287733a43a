#pragma once

// The categories of the knowledge base, one source file each.

#include "help/knowledge_base.h"

namespace zyp::help::articles {

Category gettingStarted();
Category canvasWork();
Category deviceSettings();
Category servers();
Category theory();
Category settings();
Category troubleshooting();

} // namespace zyp::help::articles
