#pragma once

#include "cli/check_runner.h"

#include <string>
#include <vector>

namespace zyp::cli {

// Whether the command line asks for `grade` or `rules-from` rather than a command on one file.
bool isClassCommand(const std::vector<std::string>& args);

// `grade RULES FILE-OR-FOLDER... [--csv OUT] [--json] [--sep ;|,] [--settings FILE]` and
// `rules-from MODEL [--tab NAME] [--settings FILE]`.
CheckResult runClassCommand(const std::vector<std::string>& args,
                            const CheckEnvironment& environment);

} // namespace zyp::cli
