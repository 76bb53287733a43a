#pragma once

#include "grading/class_grades.h"
#include "grading/rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::grading {

// One hand-in's feedback for the student, as a page any browser opens by a double-click: the
// assignment, the points per rule and, for each failed rule, what happened and the diagnosis
// (device, what is wrong, what to do, the help article). HTML rather than Markdown because a
// student opens it without any tool and sees no markup; it is one file without scripts or links
// outside it, and every text from a file or a student is escaped.
std::string feedbackPage(const RuleSet& rules, const FileGrade& file);

// The file name of each hand-in's page, in order: its own name with ".html", made unique with
// " (2)", " (3)" when two hand-ins from different folders share a name (case ignored, as on a
// school's network share). Separators and control characters become "_" and a very long name is
// cut, so every page lands in the feedback folder itself.
std::vector<std::string> feedbackFileNames(const std::vector<FileGrade>& files);

// Text as HTML shows it literally.
std::string htmlEscaped(std::string_view text);

} // namespace zyp::grading
