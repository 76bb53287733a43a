#include "editor/manual_scheduler.h"
#include "editor/network_edits.h"
#include "editor/workspace.h"
#include "network_builder.h"

#include <gtest/gtest.h>

namespace zyp::editor {
namespace {

struct CableCase {
    const char* what;
    const char* fromDevice;
    std::int64_t fromPort;
    const char* toDevice;
    std::int64_t toPort;
    bool added;
};

// A switch with a PC on its port 0, and a second PC with no cable.
class CableEdits : public ::testing::TestWithParam<CableCase> {
protected:
    CableEdits() {
        sw = b.add("switch", "Switch");
        cabled = b.add("pc", "PC1");
        spare = b.add("pc", "PC2");
        b.cable(cabled, 0, sw, 0);
    }
    std::string idOf(std::string_view name) const {
        if (name == "switch")
            return sw;
        if (name == "cabled")
            return cabled;
        if (name == "spare")
            return spare;
        return std::string(name);
    }
    model::Cable cableOf(const CableCase& c) const {
        model::Cable cable;
        cable.id = "new-cable";
        cable.from = {idOf(c.fromDevice), c.fromPort, {}};
        cable.to = {idOf(c.toDevice), c.toPort, {}};
        return cable;
    }

    testing::NetworkBuilder b;
    std::string sw, cabled, spare;
};

TEST_P(CableEdits, ACableIsAddedOnlyBetweenTwoFreePortsOfTwoDevices) {
    const auto& c = GetParam();
    const auto cable = cableOf(c);
    const PortRef from{DeviceId(idOf(c.fromDevice)), c.fromPort};
    const PortRef to{DeviceId(idOf(c.toDevice)), c.toPort};
    EXPECT_EQ(canConnect(b.network, from, to), c.added);

    const auto next = withCable(b.network, cable);
    ASSERT_EQ(next.has_value(), c.added);
    if (next) {
        ASSERT_EQ(next->cables.size(), 2u);
        EXPECT_EQ(next->cables.back().id, "new-cable");
        EXPECT_EQ(next->devices.size(), b.network.devices.size());
    }

    // The workspace refuses the same cables, whoever asks: nothing changes and nobody is told.
    ManualScheduler clock;
    Workspace ws{model::GlobalSettings{}, clock};
    ws.replaceActiveNetwork(b.network);
    int told = 0;
    ws.setChangeCallback([&](ChangeSet) { ++told; });
    const auto added = ws.addCable(from, to);
    EXPECT_EQ(added.has_value(), c.added);
    EXPECT_EQ(ws.live().cables.size(), c.added ? 2u : 1u);
    EXPECT_EQ(told, c.added ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CableEdits,
    ::testing::Values(CableCase{"FreePorts", "spare", 0, "switch", 3, true},
                      CableCase{"EitherWayRound", "switch", 3, "spare", 0, true},
                      CableCase{"SameDevice", "switch", 1, "switch", 2, false},
                      CableCase{"PortInUseAtTheStart", "cabled", 0, "switch", 3, false},
                      CableCase{"PortInUseAtTheEnd", "spare", 0, "switch", 0, false},
                      CableCase{"TheSameTwoPortsAgain", "cabled", 0, "switch", 0, false},
                      CableCase{"PortPastTheLast", "spare", 0, "switch", 99, false},
                      CableCase{"NegativePort", "spare", -1, "switch", 3, false},
                      CableCase{"NoSuchDevice", "spare", 0, "gone", 0, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

} // namespace
} // namespace zyp::editor
