#include "editor/workspace.h"

#include "editor/device_geometry.h"
#include "editor/toolbox_placement.h"
#include "model/ascii_text.h"
#include "model/device_ports.h"
#include "sim/text_index.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace zyp::editor {

namespace {

// Computed once, on first use. A new tab takes it as both its current and its saved fingerprint,
// so it starts out unchanged.
const std::string& emptyFingerprint() {
    static const std::string empty = files::fingerprint({});
    return empty;
}

template <class Id, class T> void keepOnly(std::vector<Id>& ids, const T& keep) {
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](const auto& id) { return !keep(id); }),
              ids.end());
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
    rederive();
}

// The boot callbacks hold `this`, so a timer that fired later would reach a destroyed workspace.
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

// The cast is allowed because this overload runs on a non-const workspace, whose tabs are not
// const either.
Tab* Workspace::mutableTab(std::string_view id) {
    return const_cast<Tab*>(tab(id));
}

// The stored copy of the active tab may be older than m_live, so the live one is returned for it.
// An unknown id gives a shared empty network, which keeps the reference valid.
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
    // The active tab's own snapshot is refreshed just on write-back, so the live fingerprint
    // stands in for it. That one stands still during a drag, so moves show up as unsaved changes
    // when the drag ends.
    const auto& current = tabId == m_activeTabId ? m_liveSnapshot : t->snapshot;
    return current != t->savedSnapshot;
}

bool Workspace::anyDirty() const {
    return std::any_of(m_tabs.begin(), m_tabs.end(), [&](const Tab& t) { return isDirty(t.id); });
}

std::string Workspace::nextTabId() {
    return "tab" + std::to_string(m_tabCounter++);
}

// Must run before loadLive() replaces m_live, or the edits since the last load would be lost. It
// must also precede resetTransientState(), which clears the drag flag that is read here to choose
// the fingerprint.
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
    // Both flags are used up by the settle() that follows: this one spares recordUnlessDragging()
    // a fingerprint, the next one lets rederive() leave a large routing job to the worker.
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
    m_window = withoutTab(std::move(m_window), it->id);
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
        m_window.closePromptTab = std::string(id);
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
    m_window.exitPrompt = true;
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

// Inside a batch the live network changes at once, so the next edit of that batch builds on it,
// while m_derived, the history and the timers wait for the end of the batch.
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
        // A guard rather than a plain decrement, so the depth is also restored when `changes`
        // throws; otherwise later commits would wait for ever.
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
    // Both are emptied before settling, so a batch started from the change callback begins with
    // nothing pending. Several commits thus give one settle() and one notification.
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
    m_routes.relayout(m_live, m_dragRunning, m_derived);
    notify(Change::Geometry | Change::Routes | Change::Tabs);
}

void Workspace::acceptRoutes(std::uint64_t generation, RoutingResult result) {
    if (m_routes.accept(generation, std::move(result), m_derived))
        notify(Change::Routes);
}

void Workspace::recordUnlessDragging() {
    if (m_dragRunning)
        return;
    // The known fingerprint may be used once, for the network it was loaded with; the exchange
    // makes the next change compute its own.
    auto current = std::exchange(m_liveSnapshotCurrent, false)
                       ? HistoryEntry{m_live, m_liveSnapshot}
                       : HistoryEntry{m_live, m_fingerprints.of(m_live)};
    // Copied out first, because `current` is moved into the history on the next line.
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
    m_routes.derive(m_live, m_settings, m_nameLess, std::exchange(m_networkLoaded, false),
                    m_derived);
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
    m_window.openDialogs[static_cast<std::size_t>(dialog)] = open;
    notify(Change::Dialogs);
}

void Workspace::beginRename(std::string_view tabId) {
    if (!tab(tabId))
        return;
    m_window.renamingTab = std::string(tabId);
    notify(Change::Tabs);
}

void Workspace::endRename() {
    m_window.renamingTab.reset();
    notify(Change::Tabs);
}

void Workspace::notify(ChangeSet changes) {
    // Inside a batch the kinds of change are merged and sent once at its end.
    if (m_batchDepth > 0) {
        m_pendingChanges |= changes;
        return;
    }
    if (m_onChange)
        m_onChange(changes);
}

void Workspace::commitIf(std::optional<model::Network> next) {
    if (next)
        commit(std::move(*next));
}

template <class Edit> void Workspace::commitDeviceEdit(const DeviceId& id, Edit edit) {
    // The live network is handed to the edit rather than copied: copying every other device of a
    // large network would cost more than the edit, and the history keeps its own copy of the old
    // one. A device edit fails only for a device that is not there, which is asked first.
    if (!model::deviceById(m_live, id))
        return;
    commitIf(edit(std::move(m_live)));
}

DeviceId Workspace::createDevice(const model::ToolboxItem& item, double x, double y) {
    auto device = placeNewDevice(item, x, y, m_settings, m_live, m_ids);
    DeviceId id(device.id);
    commit(withDevice(m_live, std::move(device)));
    return id;
}

void Workspace::replaceDevice(model::Device device) {
    const DeviceId id(device.id);
    commitDeviceEdit(id, [&](model::Network live) {
        return withDeviceReplaced(std::move(live), std::move(device), m_settings.snappingEnabled());
    });
}

void Workspace::togglePower(const DeviceId& deviceId) {
    commitDeviceEdit(
        deviceId, [&](model::Network live) { return withPowerToggled(std::move(live), deviceId); });
}

void Workspace::applyEnterpriseRouter(const DeviceId& deviceId,
                                      model::EnterpriseRouterConfig router) {
    commitDeviceEdit(deviceId, [&](model::Network live) {
        return withEnterpriseRouter(std::move(live), deviceId, std::move(router));
    });
}

std::optional<CableId> Workspace::addCable(const PortRef& from, const PortRef& to) {
    model::Cable cable;
    cable.id = m_ids.next();
    cable.from = {from.deviceId.str(), from.port, {}};
    cable.to = {to.deviceId.str(), to.port, {}};
    CableId id(cable.id);
    auto next = withCable(m_live, std::move(cable));
    if (!next)
        return std::nullopt;
    commit(std::move(*next));
    return id;
}

void Workspace::setCableWaypoints(const CableId& cableId,
                                  std::optional<std::vector<model::Point>> waypoints) {
    if (auto next = withCableWaypoints(m_live, cableId, std::move(waypoints)))
        commitGeometry(std::move(*next));
}

void Workspace::moveDevices(const DevicePlaces& positions) {
    moveDevices(positions, {});
}

void Workspace::moveDevices(const DevicePlaces& positions, const CableWaypoints& waypoints) {
    // A pointer move within the same grid step changes nothing and costs nothing.
    if (auto next = withDevicesMoved(m_live, positions, waypoints))
        commitGeometry(std::move(*next));
}

void Workspace::deleteDevices(const std::vector<DeviceId>& ids) {
    commit(withoutDevices(m_live, ids));
}

void Workspace::deleteCables(const std::vector<CableId>& ids) {
    commit(withoutCables(m_live, ids));
}

void Workspace::deleteSelection() {
    const auto selection = m_selection;
    // Both deletions settle together, which makes them a single history step.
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
    m_window = withoutStaleReferences(std::move(m_window), devices, cables);
    keepOnly(m_selection.devices, [&](const DeviceId& id) { return devices.contains(id.str()); });
    keepOnly(m_selection.cables, [&](const CableId& id) { return cables.contains(id.str()); });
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
    if (!m_ping.start(view, sourceId.str(), target, replyTime, count)) {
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
            commitDeviceEdit(DeviceId(id), [&](model::Network live) {
                return withBootFinished(std::move(live), DeviceId(id));
            });
        });
    }
}

// --- loading and saving -------------------------------------------------------------------------

void Workspace::replaceActiveNetwork(model::Network network) {
    // Ids made from here on must lie above those in the loaded network, or a new device could
    // share an id with a loaded one.
    m_ids.raiseAbove(network);
    const auto snapshot = m_fingerprints.of(network);
    // Also clears a running drag, without which the settle() below would skip the history step.
    resetTransientState();
    m_live = std::move(network);
    ++m_networkGeneration;
    m_networkLoaded = true;
    m_liveSnapshot = snapshot;
    m_liveSnapshotCurrent = true;
    if (auto* active = mutableTab(m_activeTabId)) {
        active->network = m_live;
        // Current and saved fingerprint are the same, so the tab counts as unsaved only after a
        // further edit.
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
    m_window.closePromptTab.reset();
    m_window.renamingTab.reset();
    loadLive(m_tabs.front());
    m_baseline = {m_activeTabId, {m_live, m_liveSnapshot}};
    resetTransientState();
    settle();
}

// The caller passes the fingerprints of what was saved. A tab whose content differs from that by
// now therefore stays marked as changed; ids of closed tabs are skipped.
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
    // Looked up with find(), as a tab without recorded steps need not have a history. During a
    // drag the live network is ahead of the baseline, so stepping is refused.
    const auto it = m_histories.find(m_activeTabId);
    return !m_dragRunning && it != m_histories.end() && !it->second.past.empty();
}

bool Workspace::canRedo() const {
    const auto it = m_histories.find(m_activeTabId);
    return !m_dragRunning && it != m_histories.end() && !it->second.future.empty();
}

// The baseline is the present state and moves to the other list. With past A, B and baseline C,
// undo restores B and leaves past A and future C; redo then puts B back into the past and restores
// C.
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

// Takes the same steps as settle() except for recording, since a restored state that was recorded
// again would count as a new edit. The baseline moves along, so the next edit is measured from
// here.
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

// Until endDrag() the commits change the live network but record nothing, so a whole drag becomes
// one undo step.
std::uint64_t Workspace::beginDrag() {
    m_dragRunning = true;
    return ++m_dragNumber;
}

void Workspace::endDrag() {
    if (!m_dragRunning)
        return;
    m_dragRunning = false;
    // Records the drag as a whole and routes the final layout here, which also makes answers still
    // on their way from the worker out of date.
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
    // Copying comes first, since it reads the devices from the live network; the batch joins both
    // into one step.
    batch([&] {
        copy();
        deleteDevices(m_selection.devices);
    });
}

void Workspace::paste(std::optional<Position> at) {
    auto result = editor::paste(m_live, m_clipboard.content, at, m_ids);
    if (!result)
        return;
    // The content returned by the paste replaces the clipboard, so a following paste continues
    // from there.
    m_clipboard.content = std::move(result->movedClipboard);
    // Selected before the commit, so that the one notification already covers it. The new ids
    // survive the check for stale references, which runs after the live network has been replaced.
    m_selection = {std::move(result->deviceIds), {}};
    commit(std::move(result->network));
}

// --- Inspector slots ----------------------------------------------------------------------------

void Workspace::openDevice(const DeviceId& deviceId) {
    if (!model::deviceById(m_live, deviceId))
        return;
    m_window = withDeviceOpened(std::move(m_window), deviceId);
    notify(Change::Dialogs);
}

void Workspace::closeSlot(SlotKey key) {
    m_window.slot(key).deviceId.reset();
    notify(Change::Dialogs);
}

void Workspace::dockSlot(SlotKey key) {
    m_window.slot(key).docked = true;
    notify(Change::Dialogs);
}

void Workspace::floatSlot(SlotKey key, double x, double y) {
    m_window = withSlotFloating(std::move(m_window), key, x, y);
    notify(Change::Dialogs);
}

void Workspace::activateSlot(SlotKey key) {
    m_window.activeSlot = key;
    notify(Change::Dialogs);
}

void Workspace::showCableInfo(std::optional<CableId> cableId) {
    m_window.cableInfo = std::move(cableId);
    dropStaleReferences();
    notify(Change::Selection);
}

void Workspace::resetTransientState() {
    m_window = withoutNetworkViews(std::move(m_window));
    m_ping.end();
    m_packets.end();
    m_diagnosis.reset();
    m_selection = {};
    m_dragRunning = false;
}

} // namespace zyp::editor
