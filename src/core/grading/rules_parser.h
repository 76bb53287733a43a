#pragma once

#include "grading/rules.h"

#include <string>
#include <string_view>
#include <variant>

namespace zyp::grading {

// The first problem in a rules file, where it starts (both counted from 1).
struct RulesError {
    int line = 1;
    int column = 1;
    std::string message; // Dutch, without the position
    bool operator==(const RulesError&) const = default;
};

// Reads a rules file written in TOML; keys are Dutch because teachers write them. Any problem,
// from broken TOML to a rule without a check, gives the earliest one in the text.
std::variant<RuleSet, RulesError> parseRules(std::string_view text);

// "Fout in FILE, regel 12, kolom 1: ...", as every place that reads a rules file reports it.
std::string rulesErrorText(std::string_view file, const RulesError& error);

} // namespace zyp::grading
