#pragma once

// What the "Waarom?" box of a device window and the address status box say about a failed test:
// the root cause the diagnosis found, in the words the window shows it with.

#include "diagnosis/diagnosis.h"
#include "editor/derive.h"
#include "editor/workspace.h"
#include "model/network.h"

#include <optional>
#include <string>
#include <string_view>

namespace zyp::inspector {

inline constexpr std::string_view kWhyTitle = "Waarom lukt dit niet?";
inline constexpr std::string_view kTodoPrefix = "Wat kun je doen: ";
inline constexpr std::string_view kMoreHelp = "Meer uitleg";

// The first finding of the diagnosis the workspace shows, when it explains `test` and that test
// ran from `deviceId`; none otherwise.
const diagnosis::Finding* whyFinding(const editor::Workspace& workspace,
                                     editor::ShownDiagnosis::Test test, std::string_view deviceId);

// "Wat kun je doen: {todo}", or empty when there is nothing to do.
std::string todoLine(const diagnosis::Finding& finding);

// Why `device` of the saved network has no address of its own: the first finding, if any.
std::optional<diagnosis::Finding> addressReason(const model::Network& network,
                                                const editor::Derived& derived,
                                                const model::Device& device);

} // namespace zyp::inspector
