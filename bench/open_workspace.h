#pragma once

// A workspace holding a generated school network, laid out, as the benchmarks of the editor and
// the canvas open it; with a PC half way down the device list, whose cable runs through a crowded
// block, to drag.

#include "editor/device_geometry.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "generated_network.h"
#include "model/device_ports.h"

#include <optional>
#include <string>

namespace zyp::bench {

struct OpenWorkspace {
    editor::ManualScheduler clock;
    editor::Workspace workspace{model::GlobalSettings{}, clock};
    editor::DeviceId pc;

    explicit OpenWorkspace(int deviceCount) {
        auto generated = generateNetwork(deviceCount);
        layOutNetwork(generated.network);
        const auto& devices = generated.network.devices;
        for (std::size_t i = devices.size() / 2; i < devices.size() && pc.empty(); ++i) {
            if (devices[i].type == model::DeviceType::Pc)
                pc = editor::DeviceId(devices[i].id);
        }
        workspace.replaceActiveNetwork(std::move(generated.network));
    }
    const model::Device& device(const editor::DeviceId& id) const {
        return *model::deviceById(workspace.live(), id);
    }

    // One pointer move of a drag: the PC one grid step further, to and fro over twenty steps.
    void movePcOneStep() {
        if (!m_home)
            m_home = model::Point{device(pc).x, device(pc).y, {}};
        const int offset = m_step % 40 < 20 ? m_step % 40 : 40 - m_step % 40;
        ++m_step;
        workspace.moveDevices(
            {{pc, model::Point{m_home->x + offset * editor::kGridSize, m_home->y, {}}}});
    }

private:
    std::optional<model::Point> m_home;
    int m_step = 0;
};

} // namespace zyp::bench
