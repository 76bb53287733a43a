#pragma once

#include "model/global_settings.h"
#include "model/network.h"

#include <optional>
#include <string>
#include <string_view>

namespace zyp::grading {

// A rules file that a teacher's model answer passes in full, written as behaviour: a ping rule
// for every ordered pair of PCs and servers, both named by label (never by an address DHCP handed
// out), with the outcome the model gives; an internet rule for every PC that reaches it; a name
// rule from every PC for every name the model's DNS servers answer it, with the device it leads
// to; a browse rule from every PC for every host name a DNS server maps to a web server; a rule
// for every DHCP client and, when the model has none, one for no IP conflicts. The teacher
// deletes what does not matter.
std::string rulesFromModel(const model::Network& network, const model::GlobalSettings& settings,
                           std::string_view title, const std::optional<std::string>& tab);

// A TOML basic string: in double quotes, with quotes, backslashes and control characters escaped.
std::string tomlString(std::string_view text);

} // namespace zyp::grading
