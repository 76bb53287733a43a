#pragma once

#include "grading/rules.h"
#include "model/global_settings.h"
#include "model/network.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zyp::grading {

struct RuleResult {
    bool passed = false;
    std::int64_t points = 0; // the rule's points when passed, else 0
    std::string feedback;    // one sentence when failed, else empty
    bool operator==(const RuleResult&) const = default;
};

struct NetworkGrade {
    std::vector<RuleResult> rules; // one per rule, in the order of the rules file
    std::int64_t points = 0;
    std::int64_t maximum = 0;
};

// Runs every rule through the engine functions the checker's commands use, over one
// evaluation of the network.
NetworkGrade gradeNetwork(const model::Network& network, const RuleSet& rules,
                          const model::GlobalSettings& settings);

// Lower case for ASCII and the accented Latin letters, for comparing a teacher's words with
// the program's messages.
std::string foldedCase(std::string_view text);
bool containsFolded(std::string_view text, std::string_view part);

} // namespace zyp::grading
