#pragma once

#include "grading/class_grades.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::grading {

// A field as RFC 4180 writes it: in double quotes, with quotes doubled, when it holds either
// separator, a quote or a line break. A field starting like a spreadsheet formula (=, +, -, @, a
// tab or a carriage return) gets a leading apostrophe, so it opens as text.
std::string csvField(std::string_view text, char separator);

// The class as a gradebook reads it: UTF-8 with a byte-order mark, lines ended by CR LF, the
// columns bestand, punten, maximum, one per rule (headed by its description), gelijk aan (the
// other files with the same network) and feedback.
// With ';' a spreadsheet with Dutch settings opens it in columns.
std::string classCsv(const RuleSet& rules, const std::vector<FileGrade>& files,
                     char separator = ';');

} // namespace zyp::grading
