#include "grading/rules_parser.h"

namespace zyp::grading {

std::string rulesErrorText(std::string_view file, const RulesError& error) {
    return "Fout in " + std::string(file) + ", regel " + std::to_string(error.line) + ", kolom " +
           std::to_string(error.column) + ": " + error.message;
}

} // namespace zyp::grading
