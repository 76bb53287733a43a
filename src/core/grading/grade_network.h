#pragma once

#include "diagnosis/diagnosis.h"
#include "grading/rules.h"
#include "model/global_settings.h"
#include "model/network.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zyp::grading {

// One finding of the diagnosis of a failed rule, with the names a student reads.
struct Cause {
    diagnosis::Finding finding;
    std::string device;       // the label of the device to change; empty when it names none
    std::string articleTitle; // the help article's title; the slug when the help lacks it
    bool operator==(const Cause&) const = default;
};

struct RuleResult {
    bool passed = false;
    std::int64_t points = 0; // the rule's points when passed, else 0
    std::string feedback;    // one sentence when failed, else empty
    // Why the traffic of a failed ping, page or name rule does not arrive, the root cause first.
    std::vector<Cause> causes;
    bool operator==(const RuleResult&) const = default;
};

// The root cause as one sentence: the device, what is wrong and what to do, and where to read
// more; empty without causes.
std::string causeSentence(const std::vector<Cause>& causes);
// The feedback sentence followed by the cause sentence, as the gradebook shows a failed rule.
std::string feedbackWithCause(const RuleResult& result);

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
