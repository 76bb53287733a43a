#pragma once

#include "model/network.h"

#include <string>
#include <string_view>
#include <vector>

namespace zyp::files {

// A network with the name of the tab it belongs to, as a workspace document holds it.
struct NamedNetwork {
    std::string name;
    model::Network network;
    bool operator==(const NamedNetwork&) const = default;
};

// The readable JSON text of one network (tab file and JSON export) and of all tabs (workspace
// file): two-space indent, members in the program's order, no final line break. `members` are
// the document's own members the program keeps without reading them (an assignment), written
// after the known ones.
std::string writeTabDocument(const model::Network& network,
                             const model::Json& members = model::Json::object());
std::string writeWorkspaceDocument(const std::vector<NamedNetwork>& tabs,
                                   const model::Json& members = model::Json::object());

// The members of a document other than version, devices, cables and tabs, in file order; an
// empty object for anything that is not an object.
model::Json documentMembers(const model::Json& document);

// Compact serialisation used to tell whether a tab changed since it was saved. A booting device
// counts as on, so the end of a boot never marks a tab as changed.
std::string fingerprint(const model::Network& network);

// The pieces a fingerprint is made of: compact JSON is the same text alone as inside the
// document, so FingerprintMemo can keep the pieces of records that did not change.
std::string deviceFingerprint(const model::Device& device);
std::string cableFingerprint(const model::Cable& cable);
std::string joinFingerprint(const std::vector<std::string_view>& devices,
                            const std::vector<std::string_view>& cables);

// The checks that decide what a parsed file holds.
bool isDeviceRecord(const model::Json& value);
bool isNetworkDocument(const model::Json& value);
bool isWorkspaceDocument(const model::Json& value);

// Reads the devices and cables of an object that passed isNetworkDocument.
model::Network readNetwork(const model::Json& document);

} // namespace zyp::files
