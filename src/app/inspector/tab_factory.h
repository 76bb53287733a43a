#pragma once

#include "inspector/tab_body.h"
#include "inspector/tab_set.h"

namespace zyp::app {

// The body of one tab of one device window. `placeholders` are the window's IP placeholders.
TabBody* createTabBody(inspector::TabKey key, const InspectorContext& context,
                       const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                       QWidget* parent);

} // namespace zyp::app
