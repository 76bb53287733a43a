#include "editor/workspace.h"

#include "editor/device_geometry.h"
#include "editor/toolbox_placement.h"
#include "model/ascii_text.h"
#include "model/device_ports.h"
#include "sim/text_index.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace zyp::editor {

namespace {

const std::string& emptyFingerprint() {
    static const std::string empty = files::fingerprint({});
    return empty;
}

bool touches(const model::Cable& cable, const std::unordered_set<std::string>& deviceIds) {
    return deviceIds.contains(model::deviceIdOf(cable.from)) ||
           deviceIds.contains(model::deviceIdOf(cable.to));
}

template <class Id, class T> void keepOnly(std::vector<Id>& ids, const T& keep) {
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](const auto& id) { return !keep(id); }),
              ids.end());
}

std::vector<model::Point> finitePoints(std::vector<model::Point> points) {
    for (auto& point : points) {
        point.x = finiteCoordinate(point.x);
        point.y = finiteCoordinate(point.y);
    }
    return points;
}

} // namespace

Workspace::Workspace(model::GlobalSettings settings, Scheduler& scheduler)
    : m_settings(std::move(settings)), m_scheduler(scheduler),
      m_ping(scheduler, [this] { notify(Change::Ping); }),
      m_packets(scheduler, [this] { notify(Change::Ping); }) {
    m_tabs.push_back({"tab1", "Netwerk 1", {}, emptyFingerprint(), emptyFingerprint()});
    m_activeTabId = "tab1";
    m_liveSnapshot = emptyFingerprint();
    m_baseline = {m_activeTabId, {{}, emptyFingerprint()}};
    m_slots[0].floatX = 420;
    m_slots[0].floatY = 90;
    m_slots[1].floatX = 420;
    m_slots[1].floatY = 420;
    rederive();
}

Workspace::~Workspace() {
    for (const auto& [id, timer] : m_bootTimers)
        m_scheduler.cancel(timer);
}

// --- tabs -------------------------------------------------------------------------------------

const Tab* Workspace::tab(std::string_view id) const {
    for (const auto& t : m_tabs) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

Tab* Workspace::mutableTab(std::string_view id) {
    return const_cast<Tab*>(tab(id));
}

const model::Network& Workspace::networkOf(std::string_view tabId) const {
    static const model::Network none;
    if (tabId == m_activeTabId)
        return m_live;
    const auto* t = tab(tabId);
    return t ? t->network : none;
}

bool Workspace::isDirty(std::string_view tabId) const {
    const auto* t = tab(tabId);
    if (!t)
        return false;
    const auto& current = tabId == m_activeTabId ? m_liveSnapshot : t->snapshot;
    return current != t->savedSnapshot;
}

bool Workspace::anyDirty() const {
    return std::any_of(m_tabs.begin(), m_tabs.end(), [&](const Tab& t) { return isDirty(t.id); });
}

std::string Workspace::nextTabId() {
    return "tab" + std::to_string(m_tabCounter++);
}

void Workspace::writeBackLive() {
    auto* active = mutableTab(m_activeTabId);
    if (!active)
        return;
    active->network = m_live;
    // During a drag the live fingerprint is not kept up to date.
    active->snapshot = m_dragRunning ? m_fingerprints.of(m_live) : m_liveSnapshot;
}

void Workspace::loadLive(const Tab& tab) {
    m_activeTabId = tab.id;
    m_live = tab.network;
    ++m_networkGeneration;
    // A tab's fingerprint is kept with its network; a large network takes a while to fingerprint.
    m_liveSnapshot = tab.snapshot;
    m_liveSnapshotCurrent = true;
    m_networkLoaded = true;
}

void Workspace::newTab() {
    writeBackLive();
    const auto name = "Netwerk " + std::to_string(m_tabs.size() + 1);
    m_tabs.push_back({nextTabId(), name, {}, emptyFingerprint(), emptyFingerprint()});
    loadLive(m_tabs.back());
    resetTransientState();
    settle();
}

void Workspace::switchToTab(std::string_view id) {
    if (id == m_activeTabId || !tab(id))
        return;
    writeBackLive();
    loadLive(*tab(id));
    resetTransientState();
    settle();
}

void Workspace::closeTab(std::string_view id) {
    const auto it =
        std::find_if(m_tabs.begin(), m_tabs.end(), [&](const Tab& t) { return t.id == id; });
    if (it == m_tabs.end() || m_tabs.size() < 2)
        return;
    const bool wasActive = it->id == m_activeTabId;
    const auto index = static_cast<std::size_t>(it - m_tabs.begin());
    m_histories.erase(it->id);
    if (m_closePromptTab == it->id)
        m_closePromptTab.reset();
    if (m_renamingTab == it->id)
        m_renamingTab.reset();
    m_tabs.erase(it);
    if (wasActive) {
        loadLive(m_tabs[index == 0 ? 0 : index - 1]);
        resetTransientState();
        settle();
        return;
    }
    notify(Change::Tabs | Change::Dialogs);
}

bool Workspace::requestCloseTab(std::string_view id) {
    if (!tab(id))
        return false;
    if (isDirty(id)) {
        m_closePromptTab = std::string(id);
        notify(Change::Dialogs);
        return false;
    }
    closeTab(id);
    return true;
}

void Workspace::renameTab(std::string_view id, std::string_view text) {
    const auto name = model::trimWhiteSpace(text);
    auto* t = mutableTab(id);
    if (!t || name.empty())
        return;
    t->name = std::string(name);
    notify(Change::Tabs);
}

bool Workspace::allowWindowClose() {
    if (!anyDirty())
        return true;
    m_exitPrompt = true;
    notify(Change::Dialogs);
    return false;
}

// --- the live network ---------------------------------------------------------------------------

void Workspace::setSettings(model::GlobalSettings settings) {
    m_settings = std::move(settings);
    m_diagnosis.reset();
    rederive();
    notify(Change::Settings | Change::Network | Change::Routes);
}

void Workspace::commit(model::Network next) {
    m_live = std::move(next);
    m_liveSnapshotCurrent = false;
    ++m_networkGeneration;
    if (m_batchDepth > 0) {
        m_batchCommitted = true;
        return;
    }
    settle();
}

void Workspace::batch(const std::function<void()>& changes) {
    // Nested batches join the outer one: the user action is what ends it.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_batchDepth);
        changes();
    }
    if (m_batchDepth > 0)
        return;
    auto pending = std::exchange(m_pendingChanges, ChangeSet{});
    if (std::exchange(m_batchCommitted, false)) {
        settle(pending);
        return;
    }
    if (!pending.empty())
        notify(pending);
}

// Only places changed (devices moved, routes laid by hand): the simulation reads no positions,
// so only the routes are recomputed. This is what every pointer move of a drag costs.
void Workspace::commitGeometry(model::Network next) {
    m_live = std::move(next);
    m_liveSnapshotCurrent = false;
    ++m_networkGeneration;
    if (m_batchDepth > 0) {
        m_batchCommitted = true;
        return;
    }
    recordUnlessDragging();
    ++m_layoutGeneration;
    if (m_dragRunning && m_routeRequester) {
        // Routes that fit in the frame follow the pointer at once; the rest go to the worker, as
        // does everything while the worker is still busy with an earlier move. A round that did
        // not fit is most likely followed by another one: that goes to the worker at once rather
        // than after the budget was spent here in vain.
        std::unique_lock lock(m_routing->mutex, std::try_to_lock);
        std::optional<RoutingResult> routing;
        const auto& last = m_routing->scratch;
        if (lock.owns_lock() && !last.gaveUp && last.searchesRun <= m_dragSearchBudget)
            routing = routeAllWithin(m_live.devices, m_live.cables, m_routing->scratch,
                                     m_dragSearchBudget, &m_derived.routes);
        if (routing) {
            m_derived.routes = std::move(routing->routes);
            m_derived.routingLog = std::move(routing->log);
            m_routesGeneration = m_layoutGeneration;
        } else {
            if (lock.owns_lock())
                lock.unlock();
            m_routeRequester({m_layoutGeneration, m_live.devices, m_live.cables, m_routing});
        }
    } else {
        const std::lock_guard lock(m_routing->mutex);
        auto routing =
            routeAll(m_live.devices, m_live.cables, m_routing->scratch, &m_derived.routes);
        m_derived.routes = std::move(routing.routes);
        m_derived.routingLog = std::move(routing.log);
        m_routesGeneration = m_layoutGeneration;
    }
    notify(Change::Geometry | Change::Routes | Change::Tabs);
}

void Workspace::acceptRoutes(std::uint64_t generation, RoutingResult result) {
    if (generation <= m_routesGeneration || generation > m_layoutGeneration)
        return;
    m_derived.routes = std::move(result.routes);
    m_derived.routingLog = std::move(result.log);
    m_routesGeneration = generation;
    notify(Change::Routes);
}

void Workspace::recordUnlessDragging() {
    if (m_dragRunning)
        return;
    auto current = std::exchange(m_liveSnapshotCurrent, false)
                       ? HistoryEntry{m_live, m_liveSnapshot}
                       : HistoryEntry{m_live, m_fingerprints.of(m_live)};
    m_liveSnapshot = current.snapshot;
    recordChange(m_baseline, m_histories[m_activeTabId], m_activeTabId, std::move(current));
}

// After the live network changed: record the step, keep the timers in line, recompute.
void Workspace::settle(ChangeSet alsoChanged) {
    // What a test found is about the network it ran on.
    if (m_diagnosis) {
        m_diagnosis.reset();
        alsoChanged |= Change::Ping;
    }
    recordUnlessDragging();
    dropStaleReferences();
    syncBootTimers();
    rederive();
    notify(kLiveNetworkChanged | alsoChanged);
}

void Workspace::rederive() {
    const bool loaded = std::exchange(m_networkLoaded, false);
    if (loaded && m_routeRequester && m_live.cables.size() > m_loadRoutingLimit) {
        // Every cable of a large network searched afresh would hold the window for seconds.
        m_derived = deriveSimulation(m_live, m_settings, m_nameLess);
        ++m_layoutGeneration;
        m_routeRequester({m_layoutGeneration, m_live.devices, m_live.cables, m_routing});
        return;
    }
    const std::lock_guard lock(m_routing->mutex);
    m_derived = derive(m_live, m_settings, m_nameLess, &m_routing->scratch, &m_derived.routes);
    // Whatever was asked of a worker before is out of date now.
    m_routesGeneration = ++m_layoutGeneration;
}

void Workspace::setNameOrder(sim::NameLess less) {
    m_nameLess = std::move(less);
    rederive();
    notify(Change::Network);
}

void Workspace::setView(const CanvasView& view) {
    if (view.zoom == m_view.zoom && view.panX == m_view.panX && view.panY == m_view.panY)
        return;
    m_view = view;
    notify(Change::View);
}

void Workspace::setShowDeviceInfo(bool on) {
    m_showDeviceInfo = on;
    notify(Change::View | Change::Settings);
}

void Workspace::setAllowAdvancedServerRoles(bool on) {
    m_allowAdvancedServerRoles = on;
    notify(Change::Settings);
}

void Workspace::setOpen(Dialog dialog, bool open) {
    m_openDialogs[static_cast<std::size_t>(dialog)] = open;
    notify(Change::Dialogs);
}

void Workspace::beginRename(std::string_view tabId) {
    if (!tab(tabId))
        return;
    m_renamingTab = std::string(tabId);
    notify(Change::Tabs);
}

void Workspace::endRename() {
    m_renamingTab.reset();
    notify(Change::Tabs);
}

void Workspace::notify(ChangeSet changes) {
    if (m_batchDepth > 0) {
        m_pendingChanges |= changes;
        return;
    }
    if (m_onChange)
        m_onChange(changes);
}

template <class Edit> void Workspace::changeDevice(std::string_view id, Edit edit) {
    auto next = m_live;
    for (auto& device : next.devices) {
        if (device.id == id) {
            edit(device, next);
            commit(std::move(next));
            return;
        }
    }
}

DeviceId Workspace::createDevice(const model::ToolboxItem& item, double x, double y) {
    auto next = m_live;
    next.devices.push_back(placeNewDevice(item, x, y, m_settings, m_live, m_ids));
    DeviceId id(next.devices.back().id);
    commit(std::move(next));
    return id;
}

void Workspace::replaceDevice(model::Device device) {
    const std::string id = device.id;
    changeDevice(id, [&](model::Device& current, model::Network& next) {
        const bool countChanged = current.portCount != device.portCount;
        current = std::move(device);
        if (m_settings.snappingEnabled() && countChanged) {
            const auto snapped =
                snapPosition(current.type, model::portCountOf(current), current.x, current.y);
            current.x = snapped.x;
            current.y = snapped.y;
        }
        if (current.portCount) {
            const auto count = *current.portCount;
            std::erase_if(next.cables, [&](const model::Cable& cable) {
                for (const auto* end : {&cable.from, &cable.to}) {
                    if (model::deviceIdOf(*end) == current.id && model::portIndexOf(*end) >= count)
                        return true;
                }
                return false;
            });
        }
    });
}

void Workspace::togglePower(const DeviceId& deviceId) {
    changeDevice(deviceId, [](model::Device& device, model::Network&) {
        if (model::isPoweredOn(device) || !device.powerState)
            device.powerState = "off";
        else if (device.powerState == "off")
            device.powerState = "booting";
        else
            device.powerState = "off";
    });
}

void Workspace::applyEnterpriseRouter(const DeviceId& deviceId,
                                      model::EnterpriseRouterConfig router) {
    changeDevice(deviceId, [&](model::Device& device, model::Network&) {
        device.enterpriseRouter = std::move(router);
    });
}

std::optional<CableId> Workspace::addCable(model::CableEnd from, model::CableEnd to) {
    auto next = m_live;
    model::Cable cable;
    cable.id = m_ids.next();
    cable.from = std::move(from);
    cable.to = std::move(to);
    CableId id(cable.id);
    next.cables.push_back(std::move(cable));
    commit(std::move(next));
    return id;
}

void Workspace::setCableWaypoints(const CableId& cableId,
                                  std::optional<std::vector<model::Point>> waypoints) {
    auto next = m_live;
    for (auto& cable : next.cables) {
        if (cable.id == cableId) {
            if (waypoints)
                waypoints = finitePoints(std::move(*waypoints));
            if (cable.waypoints == waypoints)
                return;
            cable.waypoints = std::move(waypoints);
            commitGeometry(std::move(next));
            return;
        }
    }
}

void Workspace::moveDevices(const DevicePlaces& positions) {
    moveDevices(positions, {});
}

void Workspace::moveDevices(const DevicePlaces& positions, const CableWaypoints& waypoints) {
    // By id, as a group drag moves many devices on every pointer move; the last entry for an id
    // wins.
    std::unordered_map<std::string_view, const model::Point*> placeOf;
    for (const auto& [id, point] : positions)
        placeOf[id] = &point;
    std::unordered_map<std::string_view, const std::vector<model::Point>*> waypointsOf;
    for (const auto& [id, points] : waypoints)
        waypointsOf[id] = &points;

    auto next = m_live;
    bool changed = false;
    for (auto& device : next.devices) {
        const auto it = placeOf.find(device.id);
        if (it == placeOf.end() || (device.x == it->second->x && device.y == it->second->y))
            continue;
        device.x = finiteCoordinate(it->second->x);
        device.y = finiteCoordinate(it->second->y);
        changed = true;
    }
    for (auto& cable : next.cables) {
        const auto it = waypointsOf.find(cable.id);
        if (it == waypointsOf.end() || cable.waypoints == *it->second)
            continue;
        cable.waypoints = finitePoints(*it->second);
        changed = true;
    }
    // A pointer move within the same grid step changes nothing and costs nothing.
    if (changed)
        commitGeometry(std::move(next));
}

void Workspace::deleteDevices(const std::vector<DeviceId>& ids) {
    std::unordered_set<std::string> gone;
    for (const auto& id : ids)
        gone.insert(id.str());
    auto next = m_live;
    std::erase_if(next.devices, [&](const model::Device& d) { return gone.contains(d.id); });
    std::erase_if(next.cables, [&](const model::Cable& c) { return touches(c, gone); });
    commit(std::move(next));
}

void Workspace::deleteCables(const std::vector<CableId>& ids) {
    std::unordered_set<std::string> gone;
    for (const auto& id : ids)
        gone.insert(id.str());
    auto next = m_live;
    std::erase_if(next.cables, [&](const model::Cable& c) { return gone.contains(c.id); });
    commit(std::move(next));
}

void Workspace::deleteSelection() {
    const auto selection = m_selection;
    batch([&] {
        if (!selection.cables.empty())
            deleteCables(selection.cables);
        if (!selection.devices.empty())
            deleteDevices(selection.devices);
    });
}

// Whatever names a device or cable that no longer exists lets go of it.
void Workspace::dropStaleReferences() {
    // Every edit asks, so these are flat indexes rather than sets of copied strings.
    const sim::IdIndex devices(m_live.devices);
    const sim::IdIndex cables(m_live.cables);
    for (auto& slot : m_slots) {
        if (slot.deviceId && !devices.contains(slot.deviceId->str()))
            slot.deviceId.reset();
    }
    keepOnly(m_selection.devices, [&](const DeviceId& id) { return devices.contains(id.str()); });
    keepOnly(m_selection.cables, [&](const CableId& id) { return cables.contains(id.str()); });
    if (m_cableInfo && !cables.contains(m_cableInfo->str()))
        m_cableInfo.reset();
    // A ping whose devices or cables are gone no longer shows anything true.
    if (const auto& session = m_ping.current()) {
        bool gone = !devices.contains(session->sourceDeviceId) ||
                    (m_pingTargetIsDevice && !devices.contains(session->targetDeviceId));
        for (const auto& hop : session->hops.value_or(std::vector<sim::Hop>{})) {
            gone = gone || !cables.contains(hop.cableId) || !devices.contains(hop.fromDeviceId) ||
                   !devices.contains(hop.toDeviceId);
        }
        if (gone)
            m_ping.end();
    }
    if (const auto& traffic = m_packets.traffic()) {
        bool gone = !devices.contains(traffic->sourceDeviceId);
        for (const auto& event : traffic->events) {
            gone = gone || !devices.contains(event.fromId) || !devices.contains(event.toId) ||
                   (!event.cableId.empty() && !cables.contains(event.cableId));
            if (gone)
                break;
        }
        if (gone)
            m_packets.end();
    }
}

bool Workspace::startPing(const DeviceId& sourceId, std::string_view target,
                          const sim::ReplyTime& replyTime, int count) {
    const sim::NetworkView view(m_live.devices, m_derived.usableCables,
                                m_derived.status.assignments);
    const diagnosis::Inputs inputs{view, m_live.cables, m_settings.allowEnterpriseRouterWebGui()};
    // Explained before the session starts: its first notification then finds the new diagnosis.
    const auto* source = view.device(sourceId.str());
    m_diagnosis.reset();
    if (source) {
        m_diagnosis = ShownDiagnosis{ShownDiagnosis::Test::Ping, source->id, m_ping.counter() + 1,
                                     diagnosis::explainPing(inputs, *source, target)};
    }
    if (!m_ping.start(view, sourceId, target, replyTime, count)) {
        m_diagnosis.reset();
        return false;
    }
    m_pingTargetIsDevice = view.device(target) != nullptr;
    // Taken from the same network as the lines, so both tell one story.
    m_packets.show(sourceId.str(), packets::pingEvents(inputs, *source, target));
    return true;
}

const ShownDiagnosis* Workspace::shownDiagnosis() const {
    if (!m_diagnosis || m_diagnosis->diagnosis.findings.empty())
        return nullptr;
    if (m_diagnosis->test != ShownDiagnosis::Test::Ping)
        return &*m_diagnosis;
    const auto& session = m_ping.current();
    if (!session || session->id != m_diagnosis->pingId || session->status != PingSession::Done ||
        editor::succeeded(*session))
        return nullptr;
    return &*m_diagnosis;
}

std::optional<std::string> Workspace::diagnosedDeviceId() const {
    const auto* shown = shownDiagnosis();
    if (!shown)
        return std::nullopt;
    return shown->diagnosis.findings.front().deviceId;
}

void Workspace::showBrowseDiagnosis(const DeviceId& sourceId, diagnosis::Diagnosis found) {
    m_diagnosis = ShownDiagnosis{ShownDiagnosis::Test::Browse, sourceId.str(), 0, std::move(found)};
    notify(Change::Ping);
}

void Workspace::showPageTraffic(const DeviceId& sourceId,
                                std::vector<packets::PacketEvent> events) {
    m_packets.show(sourceId.str(), std::move(events));
}

void Workspace::showTraceDiagnosis(const DeviceId& sourceId, diagnosis::Diagnosis found) {
    m_diagnosis = ShownDiagnosis{ShownDiagnosis::Test::Trace, sourceId.str(), 0, std::move(found)};
    notify(Change::Ping);
}

// --- boot timers --------------------------------------------------------------------------------

void Workspace::syncBootTimers() {
    std::unordered_set<std::string> booting;
    for (const auto& device : m_live.devices) {
        if (model::isBooting(device))
            booting.insert(device.id);
    }
    for (auto it = m_bootTimers.begin(); it != m_bootTimers.end();) {
        if (booting.contains(it->first)) {
            ++it;
            continue;
        }
        m_scheduler.cancel(it->second);
        it = m_bootTimers.erase(it);
    }
    const auto delay =
        static_cast<int>(std::clamp(m_settings.bootTimeSeconds(), 0.0, 3600.0) * 1000);
    for (const auto& id : booting) {
        if (m_bootTimers.contains(id))
            continue;
        m_bootTimers[id] = m_scheduler.after(delay, [this, id] {
            m_bootTimers.erase(id);
            changeDevice(id, [](model::Device& device, model::Network&) {
                if (model::isBooting(device))
                    device.powerState = "on";
            });
        });
    }
}

// --- loading and saving -------------------------------------------------------------------------

void Workspace::replaceActiveNetwork(model::Network network) {
    m_ids.raiseAbove(network);
    const auto snapshot = m_fingerprints.of(network);
    resetTransientState();
    m_live = std::move(network);
    ++m_networkGeneration;
    m_networkLoaded = true;
    m_liveSnapshot = snapshot;
    m_liveSnapshotCurrent = true;
    if (auto* active = mutableTab(m_activeTabId)) {
        active->network = m_live;
        active->savedSnapshot = snapshot;
        active->snapshot = snapshot;
    }
    settle();
}

void Workspace::replaceAllTabs(std::vector<files::NamedNetwork> tabs) {
    if (tabs.empty())
        return;
    for (const auto& t : tabs)
        m_ids.raiseAbove(t.network);
    m_tabs.clear();
    m_histories.clear();
    for (auto& t : tabs) {
        auto snapshot = m_fingerprints.of(t.network);
        m_tabs.push_back(
            {nextTabId(), std::move(t.name), std::move(t.network), snapshot, snapshot});
    }
    m_closePromptTab.reset();
    m_renamingTab.reset();
    loadLive(m_tabs.front());
    m_baseline = {m_activeTabId, {m_live, m_liveSnapshot}};
    resetTransientState();
    settle();
}

void Workspace::markSaved(const std::vector<std::pair<std::string, std::string>>& tabFingerprints) {
    for (const auto& [id, snapshot] : tabFingerprints) {
        if (auto* t = mutableTab(id))
            t->savedSnapshot = snapshot;
    }
    notify(Change::Tabs);
}

void Workspace::setDocumentMembers(model::Json members) {
    m_documentMembers = members.is_object() ? std::move(members) : model::Json::object();
    ++m_documentGeneration;
    notify(Change::Dialogs);
}

// --- history ------------------------------------------------------------------------------------

bool Workspace::canUndo() const {
    const auto it = m_histories.find(m_activeTabId);
    return !m_dragRunning && it != m_histories.end() && !it->second.past.empty();
}

bool Workspace::canRedo() const {
    const auto it = m_histories.find(m_activeTabId);
    return !m_dragRunning && it != m_histories.end() && !it->second.future.empty();
}

void Workspace::undo() {
    if (!canUndo())
        return;
    auto& history = m_histories[m_activeTabId];
    auto entry = std::move(history.past.back());
    history.past.pop_back();
    history.future.push_back(m_baseline.entry);
    restore(entry);
}

void Workspace::redo() {
    if (!canRedo())
        return;
    auto& history = m_histories[m_activeTabId];
    auto entry = std::move(history.future.back());
    history.future.pop_back();
    history.past.push_back(m_baseline.entry);
    restore(entry);
}

void Workspace::restore(const HistoryEntry& entry) {
    m_baseline = {m_activeTabId, entry};
    m_live = entry.network;
    m_liveSnapshotCurrent = false;
    ++m_networkGeneration;
    m_liveSnapshot = entry.snapshot;
    dropStaleReferences();
    syncBootTimers();
    rederive();
    notify(kLiveNetworkChanged);
}

std::uint64_t Workspace::beginDrag() {
    m_dragRunning = true;
    return ++m_dragNumber;
}

void Workspace::endDrag() {
    if (!m_dragRunning)
        return;
    m_dragRunning = false;
    settle();
}

// --- selection and clipboard --------------------------------------------------------------------

void Workspace::select(std::vector<DeviceId> devices, std::vector<CableId> cables) {
    m_selection = {std::move(devices), std::move(cables)};
    dropStaleReferences();
    notify(Change::Selection);
}

void Workspace::toggleDeviceSelected(const DeviceId& id) {
    auto& ids = m_selection.devices;
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end())
        ids.erase(it);
    else if (model::deviceById(m_live, id))
        ids.push_back(id);
    notify(Change::Selection);
}

void Workspace::toggleCableSelected(const CableId& id) {
    auto& ids = m_selection.cables;
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end())
        ids.erase(it);
    else if (std::any_of(m_live.cables.begin(), m_live.cables.end(),
                         [&](const auto& c) { return id == c.id; }))
        ids.push_back(id);
    notify(Change::Selection);
}

void Workspace::copy() {
    if (!canCopy())
        return;
    m_clipboard = {copySelection(m_live, m_selection.devices), true};
    notify(Change::Selection);
}

void Workspace::cut() {
    if (!canCopy())
        return;
    batch([&] {
        copy();
        deleteDevices(m_selection.devices);
    });
}

void Workspace::paste(std::optional<Position> at) {
    auto result = editor::paste(m_live, m_clipboard.content, at, m_ids);
    if (!result)
        return;
    m_clipboard.content = std::move(result->movedClipboard);
    m_selection = {std::move(result->deviceIds), {}};
    commit(std::move(result->network));
}

// --- Inspector slots ----------------------------------------------------------------------------

const InspectorSlot& Workspace::slot(SlotKey key) const {
    return m_slots[key == SlotKey::Slot1 ? 0 : 1];
}

void Workspace::openDevice(const DeviceId& deviceId) {
    if (!model::deviceById(m_live, deviceId))
        return;
    if (m_slots[0].deviceId == deviceId) {
        m_activeSlot = SlotKey::Slot1;
    } else if (m_slots[1].deviceId == deviceId) {
        m_activeSlot = SlotKey::Slot2;
    } else {
        auto& slot = m_slots[m_activeSlot == SlotKey::Slot1 ? 0 : 1];
        slot.deviceId = deviceId;
        slot.docked = false;
    }
    notify(Change::Dialogs);
}

void Workspace::closeSlot(SlotKey key) {
    m_slots[key == SlotKey::Slot1 ? 0 : 1].deviceId.reset();
    notify(Change::Dialogs);
}

void Workspace::dockSlot(SlotKey key) {
    m_slots[key == SlotKey::Slot1 ? 0 : 1].docked = true;
    notify(Change::Dialogs);
}

void Workspace::floatSlot(SlotKey key, double x, double y) {
    auto& slot = m_slots[key == SlotKey::Slot1 ? 0 : 1];
    slot.docked = false;
    slot.floatX = x;
    slot.floatY = y;
    notify(Change::Dialogs);
}

void Workspace::activateSlot(SlotKey key) {
    m_activeSlot = key;
    notify(Change::Dialogs);
}

void Workspace::showCableInfo(std::optional<CableId> cableId) {
    m_cableInfo = std::move(cableId);
    dropStaleReferences();
    notify(Change::Selection);
}

void Workspace::resetTransientState() {
    for (auto& slot : m_slots)
        slot.deviceId.reset();
    m_ping.end();
    m_packets.end();
    m_diagnosis.reset();
    m_selection = {};
    m_cableInfo.reset();
    m_dragRunning = false;
}

} // namespace zyp::editor
