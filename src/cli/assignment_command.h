#pragma once

#include "cli/check_runner.h"
#include "cli/network_file.h"
#include "grading/rules.h"

#include <string>
#include <vector>

namespace zyp::cli {

bool isAssignmentCommand(const std::vector<std::string>& args);

// `make-assignment START RULES.toml INSTRUCTIONS.txt -o OUT.zyp [--titel TEXT]`: the start
// project with the assignment written into it, encrypted like every project.
CheckResult runAssignmentCommand(const std::vector<std::string>& args,
                                 const CheckEnvironment& environment);

// The rules of the assignment inside a project, for `grade opdracht.zyp FOLDER`.
Outcome<grading::RuleSet> rulesOfAssignmentFile(const std::string& file,
                                                const CheckEnvironment& environment);

} // namespace zyp::cli
