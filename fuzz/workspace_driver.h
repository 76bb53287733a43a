#pragma once

// The editor on a sequence of operations decoded from the input: place, move, drag, connect,
// reroute, delete, undo, redo, copy, cut, paste, select, zoom and pan, switch tabs and ping. After
// every operation positions and the routes drawn must be finite and the selection must name
// devices that exist (a look at each record); at the end the workspace is written as a file and
// must open again as the same tabs. That costs as much as the whole sequence, and any state the
// sequence passed through is the end of a shorter input.
//
// An input that starts with "{" starts from the network document up to its first NUL byte (the
// seeds are the scenario networks), the operations follow it; any other input starts empty.
// Networks and sequences are kept small, so that one input takes a millisecond or two and the
// search goes deep rather than slow.

#include "byte_reader.h"
#include "editor/canvas_view.h"
#include "editor/manual_scheduler.h"
#include "editor/workspace.h"
#include "files/document_text.h"
#include "files/open_project.h"
#include "fuzz_support.h"
#include "model/device_ports.h"
#include "model/placement.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zyp::fuzz {

namespace detail {

using editor::Workspace;
using model::CableId;
using model::DeviceId;

// Enough devices for crowded routes, few enough that one input stays quick. A start network
// keeps fewer: a lesson's devices carry whole configurations, each costs as much as several new
// ones in every step and in the save at the end.
constexpr std::size_t kMaxDevices = 8;
constexpr std::size_t kMaxStartDevices = 6;
constexpr std::size_t kMaxCables = 2 * kMaxDevices;
// Every step derives the network again; a longer sequence finds nothing a shorter one does not.
constexpr std::size_t kMaxSteps = 12;

// The input selects a key by its position here. Op::Place dereferences the result of itemByKey
// untested, so each key must be one that lookup finds.
constexpr std::array<std::string_view, 9> kItems{"pc",          "server-web",        "server-dns",
                                                 "server-dhcp", "server-generic",    "switch",
                                                 "router",      "enterprise-router", "wcd"};

// The network of a start document, cut to the size every other start has; null when the
// document holds none. Nearly every input starts from one of a few documents, so each is opened
// once; reading documents is what fuzz_open_file searches.
inline const model::Network* startNetwork(std::string_view document) {
    static std::map<std::string, model::Network, std::less<>> opened;
    if (const auto it = opened.find(document); it != opened.end())
        return &it->second;
    auto result = files::readDocumentText(document);
    auto* network = std::get_if<files::OpenedNetwork>(&result);
    if (!network)
        return nullptr;
    auto& devices = network->network.devices;
    auto& cables = network->network.cables;
    if (devices.size() > kMaxStartDevices)
        devices.resize(kMaxStartDevices);
    if (cables.size() > kMaxCables)
        cables.resize(kMaxCables);
    // Mutated documents that still open would fill the memory in a long run.
    if (opened.size() >= 64)
        opened.clear();
    return &opened.emplace(std::string(document), std::move(network->network)).first->second;
}

enum class Op {
    Place,
    Move,
    Drag,
    Connect,
    Waypoints,
    ResetRoute,
    View,
    DeleteDevices,
    DeleteCables,
    DeleteSelection,
    Undo,
    Redo,
    Select,
    ToggleSelected,
    Copy,
    Cut,
    Paste,
    TogglePower,
    Tabs,
    Settings,
    Time,
    Ping,
    kMaxValue = Ping,
};

class WorkspaceSession {
public:
    explicit WorkspaceSession(ByteReader& in) : m_in(in) {}

    void run() {
        for (std::size_t steps = 0; !m_in.empty() && steps < kMaxSteps; ++steps) {
            step(static_cast<Op>(m_in.below(static_cast<std::size_t>(Op::kMaxValue) + 1)));
            check();
        }
        saveAndOpen();
    }

    // A start from a document: its network, cut to the size every other start has.
    void start(std::string_view document) {
        if (const auto* network = startNetwork(document)) {
            m_ws.replaceActiveNetwork(*network);
            check();
        }
    }

private:
    // Mostly places a hand would reach on a classroom-sized canvas, sometimes the far ends of what
    // a double holds. Routes between far-apart devices search a large grid and find nothing that
    // crowded near ones do not.
    double coordinate() {
        switch (m_in.between(0, 7)) {
        case 6: {
            const double any = m_in.anyDouble();
            return std::isfinite(any) ? any : 0;
        }
        case 7: {
            constexpr std::array<double, 8> extremes{1.7e308, -1.7e308, DBL_MAX, -DBL_MAX,
                                                     -0.0,    DBL_MIN,  1e15,    -1e15};
            return extremes[m_in.below(extremes.size())];
        }
        default:
            return static_cast<double>(m_in.between(-200, 1000));
        }
    }

    // Braces fix the order of the two reads: x first, then y.
    model::Point point() { return {coordinate(), coordinate(), {}}; }

    const model::Network& live() const { return m_ws.live(); }

    // An empty network returns before anything is read, as there is no index to draw from zero
    // devices.
    std::optional<DeviceId> anyDevice() {
        const auto& devices = live().devices;
        if (devices.empty())
            return std::nullopt;
        return DeviceId(devices[m_in.below(devices.size())].id);
    }

    std::optional<CableId> anyCable() {
        const auto& cables = live().cables;
        if (cables.empty())
            return std::nullopt;
        return CableId(cables[m_in.below(cables.size())].id);
    }

    // One flag is read per device, in network order, so 24 devices take 24 flags. The result may
    // be empty.
    std::vector<DeviceId> someDevices() {
        std::vector<DeviceId> ids;
        for (const auto& device : live().devices) {
            if (m_in.flag())
                ids.emplace_back(device.id);
        }
        return ids;
    }

    std::vector<CableId> someCables() {
        std::vector<CableId> ids;
        for (const auto& cable : live().cables) {
            if (m_in.flag())
                ids.emplace_back(cable.id);
        }
        return ids;
    }

    editor::PortRef portOf(const DeviceId& device) {
        // Now and then a port the device does not have.
        return {device, m_in.between(-1, 25)};
    }

    // All flags are read before the first point: with three devices and the flags yes, no, yes,
    // two points follow.
    Workspace::DevicePlaces places() {
        Workspace::DevicePlaces moved;
        for (const auto& id : someDevices()) {
            const auto to = point();
            moved.emplace_back(id, to);
        }
        return moved;
    }

    void step(Op op) {
        switch (op) {
        case Op::Place:
            if (live().devices.size() < kMaxDevices) {
                const auto key = kItems[m_in.below(kItems.size())];
                const double x = coordinate();
                m_ws.createDevice(*model::itemByKey(key), x, coordinate());
            }
            break;
        case Op::Move:
            m_ws.moveDevices(places());
            break;
        case Op::Drag: {
            m_ws.beginDrag();
            const auto moves = m_in.between(1, 4);
            for (std::int64_t i = 0; i < moves; ++i)
                m_ws.moveDevices(places());
            // A step taken in the middle of a drag is refused, not half done.
            if (m_in.flag())
                m_ws.undo();
            m_ws.endDrag();
            break;
        }
        case Op::Connect: {
            const auto from = anyDevice();
            const auto to = anyDevice();
            if (from && to)
                m_ws.addCable(portOf(*from), portOf(*to));
            break;
        }
        case Op::Waypoints:
            if (const auto cable = anyCable()) {
                std::vector<model::Point> points;
                const auto count = m_in.between(0, 4);
                for (std::int64_t i = 0; i < count; ++i)
                    points.push_back(point());
                m_ws.setCableWaypoints(*cable, points);
            }
            break;
        case Op::ResetRoute:
            if (const auto cable = anyCable())
                m_ws.setCableWaypoints(*cable, std::nullopt);
            break;
        case Op::View: {
            // Zoom and pan are shared by the tabs and kept apart from the undo steps.
            constexpr std::array<double, 4> zooms{editor::kMinZoom, 0.75, 1, editor::kMaxZoom};
            const auto zoom = zooms[m_in.below(zooms.size())];
            const double panX = coordinate();
            m_ws.setView({zoom, panX, coordinate()});
            break;
        }
        case Op::DeleteDevices:
            m_ws.deleteDevices(someDevices());
            break;
        case Op::DeleteCables:
            m_ws.deleteCables(someCables());
            break;
        case Op::DeleteSelection:
            m_ws.deleteSelection();
            break;
        case Op::Undo:
            m_ws.undo();
            break;
        case Op::Redo:
            m_ws.redo();
            break;
        case Op::Select: {
            auto devices = someDevices();
            m_ws.select(std::move(devices), someCables());
            break;
        }
        case Op::ToggleSelected:
            if (m_in.flag()) {
                if (const auto device = anyDevice())
                    m_ws.toggleDeviceSelected(*device);
            } else if (const auto cable = anyCable()) {
                m_ws.toggleCableSelected(*cable);
            }
            break;
        case Op::Copy:
            m_ws.copy();
            break;
        case Op::Cut:
            m_ws.cut();
            break;
        case Op::Paste:
            if (live().devices.size() < kMaxDevices) {
                if (m_in.flag())
                    m_ws.paste(editor::Position{coordinate(), coordinate()});
                else
                    m_ws.paste();
            }
            break;
        case Op::TogglePower:
            if (const auto device = anyDevice())
                m_ws.togglePower(*device);
            break;
        case Op::Tabs:
            tabs();
            break;
        case Op::Settings:
            m_ws.setSettings(m_ws.settings().merged({{"snappingEnabled", m_in.flag()},
                                                     {"autoMdix", m_in.flag()},
                                                     {"showNetworkWarnings", m_in.flag()}}));
            break;
        case Op::Time:
            m_clock.advance(static_cast<int>(m_in.between(0, 5000)));
            break;
        case Op::Ping: {
            const auto from = anyDevice();
            const auto to = anyDevice();
            if (from && to)
                m_ws.startPing(*from, to->str(), fixedReplyTime);
            break;
        }
        }
    }

    void tabs() {
        switch (m_in.between(0, 3)) {
        case 0:
            m_ws.newTab();
            break;
        case 1: {
            const auto& all = m_ws.tabs();
            // There is no test for an empty list, so this counts on the workspace having at least
            // one tab, also after closeTab below.
            m_ws.switchToTab(all[m_in.below(all.size())].id);
            break;
        }
        case 2:
            m_ws.closeTab(m_ws.activeTabId());
            break;
        default:
            m_ws.renameTab(m_ws.activeTabId(), m_in.text(24));
            break;
        }
    }

    // Cheap enough for every step: what a save would write must be representable, the routes the
    // canvas draws must be places on it.
    void check() const {
        requireFinitePositions(live());
        for (const auto& id : m_ws.selection().devices)
            require(model::deviceById(live(), id) != nullptr, "selected devices exist");
        for (const auto& [id, route] : m_ws.derived().routes) {
            for (const auto& p : route.points)
                require(std::isfinite(p.x) && std::isfinite(p.y), "route point finite");
        }
    }

    // The workspace as a save writes it opens again as the same tabs. Told the fingerprints of
    // the tabs that opened, as a save tells it those of the tabs it wrote, the workspace must hold
    // no unsaved tab: it keeps the fingerprint of every tab's network as it edits, so the network
    // saved is not fingerprinted once more.
    void saveAndOpen() {
        std::vector<files::NamedNetwork> saved;
        for (const auto& tab : m_ws.tabs())
            saved.push_back({tab.name, m_ws.networkOf(tab.id)});
        const auto text = files::writeWorkspaceDocument(saved);
        const auto opened = files::readDocumentText(text);
        const auto* workspace = std::get_if<files::OpenedWorkspace>(&opened);
        require(workspace != nullptr, "a saved workspace opens");
        require(workspace->tabs.size() == saved.size(), "every tab opens again");
        std::vector<std::pair<std::string, std::string>> fingerprints;
        for (std::size_t i = 0; i < saved.size(); ++i)
            fingerprints.emplace_back(m_ws.tabs()[i].id,
                                      files::fingerprint(workspace->tabs[i].network));
        m_ws.markSaved(fingerprints);
        require(!m_ws.anyDirty(), "a tab opens as it was saved");
    }

    ByteReader& m_in;
    // Must be declared before m_ws: members are built in this order and the workspace receives a
    // reference to the clock.
    editor::ManualScheduler m_clock;
    Workspace m_ws{model::GlobalSettings{}, m_clock};
};

} // namespace detail

// An input as its start document (empty for none) and the operations after it.
struct SplitInput {
    std::string_view document;
    std::string_view operations;
};

inline SplitInput splitInput(std::string_view input) {
    if (!input.starts_with('{'))
        return {{}, input};
    const auto end = input.find('\0');
    if (end == std::string_view::npos)
        return {input, input.substr(input.size())};
    return {input.substr(0, end), input.substr(end + 1)};
}

inline void driveWorkspace(std::string_view input) {
    const auto [document, operations] = splitInput(input);
    ByteReader in(operations);
    detail::WorkspaceSession session(in);
    if (!document.empty())
        session.start(document);
    session.run();
}

} // namespace zyp::fuzz
