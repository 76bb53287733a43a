#include "diagnosis/diagnosis.h"
#include "help/knowledge_base.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "network_builder.h"
#include "random_classroom.h"
#include "sim/ping_lines.h"
#include "sim/web_request.h"

#include <gtest/gtest.h>
#include <random>

namespace zyp::diagnosis {
namespace {

using testing::Evaluated;
using testing::RandomClassroom;

void expectSound(const Diagnosis& diagnosis, bool failed, const Evaluated& e,
                 const std::string& what) {
    EXPECT_EQ(diagnosis.ok, !failed) << what;
    if (!failed) {
        EXPECT_TRUE(diagnosis.findings.empty()) << what;
        return;
    }
    ASSERT_FALSE(diagnosis.findings.empty()) << what;
    for (const auto& finding : diagnosis.findings) {
        EXPECT_TRUE(e.view.device(finding.deviceId))
            << what << ": " << finding.code << " names " << finding.deviceId;
        EXPECT_TRUE(help::findArticle(finding.article)) << what << ": " << finding.article;
        EXPECT_FALSE(finding.text.empty()) << what;
        EXPECT_FALSE(finding.todo.empty()) << what;
        const auto& codes = allCodes();
        EXPECT_NE(std::find(codes.begin(), codes.end(), finding.code), codes.end())
            << what << ": " << finding.code;
    }
}

// Over many random classrooms: every failed ping and page gets a finding, every finding names a
// device of the network and a help article, and explaining changes neither the verdict nor the
// network.
TEST(DiagnosisProperty, EveryFailureIsExplainedAndNothingChanges) {
    int failures = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        RandomClassroom classroom(seed);
        const auto network = classroom.build();
        const auto copy = network;
        const Evaluated e(network);
        const Inputs inputs{e.view, network.cables, seed % 2 == 0};
        std::vector<std::string> targets{"192.168.1.77", "www.school.test", "internet",
                                         "www.elders.test"};
        for (const auto& device : e.devices) {
            targets.push_back(device.id);
            if (const auto& address = e.view.address(device)) {
                targets.push_back(address->ipAddress);
                targets.push_back(address->ipAddress + ":8080");
            }
            if (!model::textOf(device.managementIp).empty())
                targets.push_back(*device.managementIp);
        }
        for (const auto& source : e.devices) {
            if (!model::originatesTraffic(source))
                continue;
            for (const auto& target : targets) {
                const auto what =
                    "seed " + std::to_string(seed) + " " + source.label + " -> " + target;
                const auto plan = sim::planPing(e.view, source, target, [] { return 1; });
                const bool pingFailed = !sim::pingSucceeded(plan.lines);
                expectSound(explainPing(inputs, source, target), pingFailed, e, "ping " + what);
                const auto page = sim::evaluateWebRequest(e.view, source, target,
                                                          inputs.allowEnterpriseRouterWebGui);
                const bool pageFailed = page && page->page.status == sim::PageStatus::Fail;
                expectSound(explainBrowse(inputs, source, target), pageFailed, e, "browse " + what);
                failures += pingFailed + pageFailed;
                if (::testing::Test::HasFailure())
                    return;
                // The verdict is the same once explained.
                EXPECT_EQ(sim::planPing(e.view, source, target, [] { return 1; }).lines,
                          plan.lines);
            }
            expectSound(explainAddress(inputs, source), !explainAddress(inputs, source).ok, e,
                        "address " + source.label);
        }
        EXPECT_EQ(network, copy);
    }
    EXPECT_GT(failures, 1000); // the networks break in many ways, not only one
}

} // namespace
} // namespace zyp::diagnosis
