/*
 * Adds up the points of a rule set; no rules gives 0.
 */
#include "grading/rules.h"

namespace zyp::grading {

std::int64_t maximumPoints(const RuleSet& rules) {
    std::int64_t total = 0;
    for (const auto& rule : rules.rules)
        total += rule.points;
    return total;
}

} // namespace zyp::grading
