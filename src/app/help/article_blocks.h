#pragma once

#include "help/knowledge_base.h"

#include <QString>
#include <string_view>

class QWidget;

namespace zyp::app {

// Paragraph or list text as rich text: escaped, the passages between bold marks in bold, set at
// the article's line height.
QString articleRichText(std::string_view text);

// The widget that shows one block of an article at the article's typography: a heading, a
// paragraph, a bulleted or numbered list, or a table that scrolls sideways when it is wider than
// the view.
QWidget* makeBlockWidget(const help::Block& block, QWidget* parent);

} // namespace zyp::app
