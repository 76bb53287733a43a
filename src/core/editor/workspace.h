#pragma once

#include "diagnosis/diagnosis.h"
#include "editor/canvas_view.h"
#include "editor/change_set.h"
#include "editor/clipboard.h"
#include "editor/derive.h"
#include "editor/edit_history.h"
#include "editor/live_routes.h"
#include "editor/network_edits.h"
#include "editor/packet_replay.h"
#include "editor/ping_session.h"
#include "editor/scheduler.h"
#include "editor/window_state.h"
#include "files/document_text.h"
#include "files/fingerprint_memo.h"
#include "model/global_settings.h"
#include "model/id_counter.h"
#include "model/ids.h"
#include "model/placement.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zyp::editor {

// One open network. The active tab's record is stale while it is active: editing works on the
// workspace's live network, which is written back when the user leaves the tab.
struct Tab {
    std::string id;
    std::string name;
    model::Network network;
    std::string savedSnapshot;
    // Fingerprint of `network`, kept with it so that drawing the tab bar never serialises a
    // whole network.
    std::string snapshot;
};

struct Selection {
    std::vector<DeviceId> devices;
    std::vector<CableId> cables;
};

inline constexpr std::string_view kDirtyMarkTooltip = "Onopgeslagen wijzigingen";

// The "Waarom?" of the last failed test: what a ping, a page request or a command prompt's trace
// from `sourceId` found.
struct ShownDiagnosis {
    enum class Test { Ping, Browse, Trace };
    Test test = Test::Ping;
    std::string sourceId;
    int pingId = 0; // a ping's: the session it explains
    diagnosis::Diagnosis diagnosis;
};

// The single owner of editor state. Every operation builds new device or cable lists, records an
// undo step by the baseline rule, recomputes the derived results and tells the one listener.
class Workspace {
public:
    Workspace(model::GlobalSettings settings, Scheduler& scheduler);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Told once per change, with what the change touched.
    using ChangeCallback = std::function<void(ChangeSet)>;
    void setChangeCallback(ChangeCallback callback) { m_onChange = std::move(callback); }

    // Grows whenever the live device or cable list is replaced, so a listener can tell whether
    // the network it last saw is still the one shown.
    std::uint64_t networkGeneration() const { return m_networkGeneration; }

    // Several operations as one user action: one undo step, one recomputation and one
    // notification when the outermost batch ends. The operations inside see each other's
    // networks, but not their derived results.
    void batch(const std::function<void()>& changes);

    // Tabs.
    const std::vector<Tab>& tabs() const { return m_tabs; }
    const std::string& activeTabId() const { return m_activeTabId; }
    const Tab* tab(std::string_view id) const;
    // The network of a tab as it is now: the live one for the active tab.
    const model::Network& networkOf(std::string_view tabId) const;
    bool isDirty(std::string_view tabId) const;
    bool anyDirty() const;
    void newTab();
    void switchToTab(std::string_view id);
    void closeTab(std::string_view id);
    // Closes a clean tab at once; for a dirty one shows the close prompt and returns false.
    bool requestCloseTab(std::string_view id);
    void renameTab(std::string_view id, std::string_view text);
    const std::optional<std::string>& closePromptTab() const { return m_window.closePromptTab; }
    void hideClosePrompt() {
        m_window.closePromptTab.reset();
        notify(Change::Dialogs);
    }

    // The window asks whether it may close; with unsaved work the exit prompt shows instead.
    bool allowWindowClose();
    bool exitPromptShown() const { return m_window.exitPrompt; }
    void hideExitPrompt() {
        m_window.exitPrompt = false;
        notify(Change::Dialogs);
    }

    // The live network and what is derived from it.
    const model::Network& live() const { return m_live; }
    const Derived& derived() const { return m_derived; }
    const model::GlobalSettings& settings() const { return m_settings; }
    void setSettings(model::GlobalSettings settings);
    // How names sort in conflict texts and tables; the window passes the system's collation.
    void setNameOrder(sim::NameLess less);
    const sim::NameLess& nameOrder() const { return m_nameLess; }
    model::IdCounter& ids() { return m_ids; }

    // Operations on the live network: each applies one edit of network_edits and commits it.
    DeviceId createDevice(const model::ToolboxItem& item, double x, double y);
    // Puts `device` in the place of the device with its id, as one step: what a device window's
    // Save and a device page's save button write. A changed port count re-snaps the device and
    // removes the cables on ports it no longer has, at either end.
    void replaceDevice(model::Device device);
    void togglePower(const DeviceId& deviceId);
    void applyEnterpriseRouter(const DeviceId& deviceId, model::EnterpriseRouterConfig router);
    // None, and nothing changes, when `canConnect` refuses the two ends.
    std::optional<CableId> addCable(const PortRef& from, const PortRef& to);
    void setCableWaypoints(const CableId& cableId,
                           std::optional<std::vector<model::Point>> waypoints);
    using DevicePlaces = editor::DevicePlaces;
    using CableWaypoints = editor::CableWaypoints;
    void moveDevices(const DevicePlaces& positions);
    // Devices and the waypoints of cables moving with them, as one change.
    void moveDevices(const DevicePlaces& positions, const CableWaypoints& waypoints);
    void deleteDevices(const std::vector<DeviceId>& ids);
    void deleteCables(const std::vector<CableId>& ids);
    void deleteSelection();

    // Loading and saving.
    void replaceActiveNetwork(model::Network network);
    void replaceAllTabs(std::vector<files::NamedNetwork> tabs);
    void markSaved(const std::vector<std::pair<std::string, std::string>>& tabFingerprints);
    // The project's own members that hold no network (an assignment): those of the file opened
    // last, written again by every save; a file without them leaves none. Told as a dialog
    // change; the generation grows with every replacement.
    const model::Json& documentMembers() const { return m_documentMembers; }
    std::uint64_t documentGeneration() const { return m_documentGeneration; }
    void setDocumentMembers(model::Json members);

    // Undo and redo of the active tab; refused while a drag runs.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // A device or segment drag: its moves are one step, recorded when it ends.
    // Returns the drag's number; a gesture holding an older number has been ended under it.
    std::uint64_t beginDrag();
    void endDrag();
    bool dragRunning() const { return m_dragRunning; }

    // Routes of a drag or of a large loaded network computed elsewhere (on a worker thread), as
    // LiveRoutes says; any other change, and the end of the drag, computes routes here.
    void setDragSearchBudget(std::size_t searches) { m_routes.setDragSearchBudget(searches); }
    void setLoadRoutingLimit(std::size_t cables) { m_routes.setLoadRoutingLimit(cables); }
    using RouteRequester = LiveRoutes::Requester;
    void setRouteRequester(RouteRequester requester) {
        m_routes.setRequester(std::move(requester));
    }
    // An answer for a request; ignored when routes of a later layout are already shown.
    void acceptRoutes(std::uint64_t generation, RoutingResult result);
    // Whether the routes shown are those of an earlier layout than the live one.
    bool routesPending() const { return m_routes.pending(); }
    bool dragIsCurrent(std::uint64_t drag) const { return m_dragRunning && drag == m_dragNumber; }

    // Selection and clipboard.
    const Selection& selection() const { return m_selection; }
    void select(std::vector<DeviceId> devices, std::vector<CableId> cables);
    void toggleDeviceSelected(const DeviceId& id);
    void toggleCableSelected(const CableId& id);
    bool canCopy() const { return !m_selection.devices.empty(); }
    bool canPaste() const { return m_clipboard.filled; }
    void copy();
    void cut();
    void paste(std::optional<Position> at = std::nullopt);

    // What the window shows besides the network.
    const WindowState& window() const { return m_window; }

    // Inspector slots.
    const InspectorSlot& slot(SlotKey key) const { return m_window.slot(key); }
    SlotKey activeSlot() const { return m_window.activeSlot; }
    void openDevice(const DeviceId& deviceId);
    void closeSlot(SlotKey key);
    void dockSlot(SlotKey key);
    void floatSlot(SlotKey key, double x, double y);
    void activateSlot(SlotKey key);

    // The one ping session of the workspace; a new ping replaces it. `count` as in
    // PingSessions::start.
    bool startPing(const DeviceId& sourceId, std::string_view target,
                   const sim::ReplyTime& replyTime = sim::randomReplyTime,
                   int count = kRepeatedPingLines);
    const std::optional<PingSession>& pingSession() const { return m_ping.current(); }

    // The messages of the last ping or page request, step by step. A ping brings its own; a page
    // request hands over what it sent once its answer shows. Ends with the ping session, and
    // when a device or cable it names is deleted. Told as a ping change.
    const PacketReplay& packets() const { return m_packets; }
    PacketReplay& packets() { return m_packets; }
    void showPageTraffic(const DeviceId& sourceId, std::vector<packets::PacketEvent> events);

    // Why the last test failed. A ping's diagnosis shows once its session has ended without a
    // reply; a page's or a trace's as soon as it is handed over. A new ping, a tab change and every
    // change to the network take it away. Told as a ping change.
    const ShownDiagnosis* shownDiagnosis() const;
    // The device the canvas rings while a diagnosis shows.
    std::optional<std::string> diagnosedDeviceId() const;
    // A page request of `sourceId` failed; the browser hands over what it found.
    void showBrowseDiagnosis(const DeviceId& sourceId, diagnosis::Diagnosis found);
    // A trace on the command prompt of `sourceId` ended without arriving.
    void showTraceDiagnosis(const DeviceId& sourceId, diagnosis::Diagnosis found);

    // The one canvas view, shared by all tabs.
    const CanvasView& view() const { return m_view; }
    void setView(const CanvasView& view);

    // Menu toggles that live as long as the window and are not stored.
    bool showDeviceInfo() const { return m_showDeviceInfo; }
    void setShowDeviceInfo(bool on);
    bool allowAdvancedServerRoles() const { return m_allowAdvancedServerRoles; }
    void setAllowAdvancedServerRoles(bool on);

    bool isOpen(Dialog dialog) const { return m_window.isOpen(dialog); }
    void setOpen(Dialog dialog, bool open);

    // The tab whose name is being edited in the tab bar.
    const std::optional<std::string>& renamingTab() const { return m_window.renamingTab; }
    void beginRename(std::string_view tabId);
    void endRename();

    // Cable info panel.
    const std::optional<CableId>& cableInfo() const { return m_window.cableInfo; }
    void showCableInfo(std::optional<CableId> cableId);

    // Boot timers running now, by device id (for tests and the status line).
    std::size_t runningBootTimers() const { return m_bootTimers.size(); }

private:
    void commit(model::Network next);
    void commitGeometry(model::Network next);
    void recordUnlessDragging();
    void rederive();
    void settle(ChangeSet alsoChanged = {});
    void notify(ChangeSet changes);
    void resetTransientState();
    void writeBackLive();
    void loadLive(const Tab& tab);
    void restore(const HistoryEntry& entry);
    void dropStaleReferences();
    void syncBootTimers();
    Tab* mutableTab(std::string_view id);
    std::string nextTabId();
    // Commits `next` when the edit applied.
    void commitIf(std::optional<model::Network> next);
    template <class Edit> void commitDeviceEdit(const DeviceId& id, Edit edit);

    model::GlobalSettings m_settings;
    Scheduler& m_scheduler;
    model::IdCounter m_ids;
    int m_tabCounter = 2;
    std::vector<Tab> m_tabs;
    std::string m_activeTabId;
    model::Network m_live;
    std::string m_liveSnapshot;
    files::FingerprintMemo m_fingerprints;
    bool m_liveSnapshotCurrent = false; // m_liveSnapshot was taken of m_live since it last changed
    std::map<std::string, TabHistory, std::less<>> m_histories;
    Baseline m_baseline;
    Selection m_selection;
    Clipboard m_clipboard;
    WindowState m_window;
    CanvasView m_view;
    bool m_showDeviceInfo = true;
    bool m_allowAdvancedServerRoles = false;
    bool m_dragRunning = false;
    std::uint64_t m_dragNumber = 0;
    std::unordered_map<std::string, TimerId> m_bootTimers;
    PingSessions m_ping;
    PacketReplay m_packets;
    bool m_pingTargetIsDevice = false;
    std::optional<ShownDiagnosis> m_diagnosis;
    sim::NameLess m_nameLess = sim::plainNameLess;
    LiveRoutes m_routes;
    bool m_networkLoaded = false; // the live network was replaced as a whole since the last derive
    Derived m_derived;
    std::uint64_t m_networkGeneration = 0;
    model::Json m_documentMembers = model::Json::object();
    std::uint64_t m_documentGeneration = 0;
    int m_batchDepth = 0;
    bool m_batchCommitted = false; // the live network changed inside the running batch
    ChangeSet m_pendingChanges;
    ChangeCallback m_onChange;
};

} // namespace zyp::editor
