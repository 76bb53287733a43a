#include "host/inspect_request.h"

#include "host/main_window.h"
#include "host/qt_text.h"
#include "host/workspace_controller.h"
#include "inspector/inspector_tab_strip.h"
#include "inspector/inspector_window.h"
#include "inspector/inspector_windows.h"
#include "inspector/tab_set.h"

#include <QApplication>
#include <array>
#include <utility>

namespace zyp::app {

namespace {

using inspector::TabKey;

// The tabs' keys as the command line names them.
constexpr std::array<std::pair<TabKey, const char*>, 14> kTabKeys = {{
    {TabKey::Network, "network"},
    {TabKey::Ping, "ping"},
    {TabKey::Prompt, "prompt"},
    {TabKey::Browser, "browser"},
    {TabKey::Firewall, "firewall"},
    {TabKey::General, "general"},
    {TabKey::Vlan, "vlan"},
    {TabKey::Dhcp, "dhcp"},
    {TabKey::PortForward, "portforward"},
    {TabKey::Console, "console"},
    {TabKey::RoleWeb, "role-web"},
    {TabKey::RoleDns, "role-dns"},
    {TabKey::RoleDhcp, "role-dhcp"},
    {TabKey::RoleFile, "role-file"},
}};

// Searches only the given tabs, so a known key is not found when this window lacks that tab.
std::optional<TabKey> tabNamed(const std::vector<TabKey>& tabs, const QString& name) {
    for (const auto key : tabs) {
        for (const auto& [known, text] : kTabKeys) {
            if (known == key && name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
                return key;
        }
        if (name.compare(qtText(inspector::tabLabel(key)), Qt::CaseInsensitive) == 0)
            return key;
    }
    return std::nullopt;
}

} // namespace

InspectRequest parseInspectRequest(const QString& text) {
    // Split at the last colon, so a label may hold colons itself: "A:B:ping" gives "A:B" and
    // "ping", and "A:B:" gives "A:B" with no tab.
    const auto colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return {text, {}};
    return {text.left(colon), text.mid(colon + 1)};
}

std::optional<QString> openInspectors(MainWindow& window,
                                      const std::vector<InspectRequest>& requests, bool floating) {
    auto& ws = window.controller().workspace();
    const editor::SlotKey slotOrder[] = {editor::SlotKey::Slot1, editor::SlotKey::Slot2};
    // There are two slots to fill; requests after the second are passed over without a message.
    for (std::size_t i = 0; i < requests.size() && i < 2; ++i) {
        const auto& request = requests[i];
        const model::Device* device = nullptr;
        for (const auto& candidate : ws.live().devices) {
            // Labels are compared exactly, case included, and the first of several devices with
            // the same label wins.
            if (qtText(candidate.label) == request.label) {
                device = &candidate;
                break;
            }
        }
        if (!device)
            return QStringLiteral("Geen apparaat met de naam \"%1\" gevonden.").arg(request.label);
        const auto slot = slotOrder[i];
        ws.activateSlot(slot);
        ws.openDevice(model::DeviceId(device->id));
        if (!floating)
            ws.dockSlot(slot);
        auto* inspector = window.inspectors().window(slot);
        if (!inspector)
            return QStringLiteral("Het venster van \"%1\" ging niet open.").arg(request.label);
        if (request.tab.isEmpty())
            continue;
        const auto key = tabNamed(inspector->tabStrip().tabs(), request.tab);
        if (!key)
            return QStringLiteral("\"%1\" heeft geen tabblad \"%2\".")
                .arg(request.label, request.tab);
        inspector->chooseTab(*key);
    }
    // Lets pending events, such as layout and painting, run before the caller goes on.
    QApplication::processEvents();
    return std::nullopt;
}

} // namespace zyp::app
