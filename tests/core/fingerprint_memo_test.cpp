/*
 * Checks that a memo carried along through a series of edits gives the same fingerprint as writing
 * the network afresh. The network and the memo both live through the whole series, so each step
 * starts from what the previous ones left behind, and a stale remembered piece would show as a
 * difference.
 */
#include "files/document_text.h"
#include "files/fingerprint_memo.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zyp::files {
namespace {

model::Device pc(std::string id, double x) {
    model::Device d;
    d.id = std::move(id);
    // Uses d.id, since the parameter was moved from on the line above.
    d.label = "PC " + d.id;
    d.x = x;
    d.config.ipAddress = "10.0.0.1";
    return d;
}

model::Cable cable(std::string id, std::string from, std::string to) {
    model::Cable c;
    c.id = std::move(id);
    c.from.deviceId = std::move(from);
    c.to.deviceId = std::move(to);
    return c;
}

// One memo follows a network through a series of edits, as the editor's history does; after each
// edit its fingerprint must be the one written afresh.
TEST(FingerprintMemo, FollowsEveryEditAsAFreshFingerprint) {
    struct Step {
        const char* what;
        std::function<void(model::Network&)> edit;
    };
    // Order matters, because edits add up. The value "extra" goes from text to 1 to 1.0; the last
    // two compare equal in the JSON library though they are stored as different types. After the
    // swap, the pushed device shares its id with the first one but not its x, so an id alone does
    // not identify a record's content.
    const std::vector<Step> steps = {
        {"start", [](model::Network&) {}},
        {"move", [](model::Network& n) { n.devices[1].x += 20; }},
        {"config", [](model::Network& n) { n.devices[2].config.ipAddress = "10.0.0.9"; }},
        {"kept member",
         [](model::Network& n) { n.devices[0].config.kept.members["extra"] = "waarde"; }},
        {"kept number written otherwise",
         [](model::Network& n) { n.devices[0].config.kept.members["extra"] = 1; }},
        {"kept number, same value",
         [](model::Network& n) { n.devices[0].config.kept.members["extra"] = 1.0; }},
        {"booting counts as on", [](model::Network& n) { n.devices[3].powerState = "booting"; }},
        {"off", [](model::Network& n) { n.devices[3].powerState = "off"; }},
        {"cable waypoint",
         [](model::Network& n) {
             n.cables[0].waypoints = std::vector<model::Point>{{5, 6, {}}};
         }},
        {"delete", [](model::Network& n) { n.devices.erase(n.devices.begin() + 1); }},
        {"reorder", [](model::Network& n) { std::swap(n.devices.front(), n.devices.back()); }},
        {"duplicate id, other content",
         [](model::Network& n) { n.devices.push_back(pc(n.devices[0].id, -500)); }},
        {"duplicate first",
         [](model::Network& n) { std::swap(n.devices.front(), n.devices.back()); }},
        {"duplicate cable id",
         [](model::Network& n) { n.cables.push_back(cable(n.cables[0].id, "x", "y")); }},
        {"many gone, new ids",
         [](model::Network& n) {
             // From a hundred devices to three with unfamiliar ids: nothing remembered may leak
             // into the result.
             n.devices.clear();
             n.cables.clear();
             for (int i = 0; i < 3; ++i)
                 n.devices.push_back(pc("n" + std::to_string(i), i));
         }},
        {"empty", [](model::Network& n) { n = {}; }},
    };
    model::Network network;
    for (int i = 0; i < 100; ++i)
        network.devices.push_back(pc("d" + std::to_string(i), i * 20));
    network.cables = {cable("c1", "d0", "d1"), cable("c2", "d1", "d2")};
    FingerprintMemo memo;
    for (const auto& step : steps) {
        step.edit(network);
        // The plain function keeps no state between calls, so it serves as the reference.
        EXPECT_EQ(memo.of(network), fingerprint(network)) << step.what;
    }
}

} // namespace
} // namespace zyp::files
