#include "inspector/device_page.h"

#include "inspector/device_pages/enterprise_router_page.h"
#include "inspector/device_pages/router_page.h"
#include "inspector/device_pages/server_console_page.h"
#include "inspector/device_pages/switch_page.h"
#include "model/device_ports.h"

#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Holds one page. A page works on the copy it took when it opened, so a later change of the
// network does not touch what it shows.
class DevicePageBody : public TabBody {
public:
    explicit DevicePageBody(QWidget* parent) : TabBody(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
    }
    // Adding the page to the layout also makes this body its parent, which matters because the
    // pages are constructed without one.
    void setPage(QWidget* page) { layout()->addWidget(page); }
    void refresh(const InspectorContext&) override {}
};

} // namespace

TabBody* createDevicePage(sim::PageStatus status, const model::DeviceId& deviceId,
                          const InspectorContext& context, QWidget* parent) {
    if (!context.network || !context.workspace || !context.scheduler)
        return nullptr;
    const model::Device* device = model::deviceById(*context.network, deviceId);
    if (!device)
        return nullptr;
    editor::Workspace& workspace = *context.workspace;
    editor::Scheduler& scheduler = *context.scheduler;
    QWidget* page = nullptr;
    switch (status) {
    case sim::PageStatus::SwitchWebgui: {
        static const sim::Cables kNoCables;
        const sim::Cables& usable = context.derived ? context.derived->usableCables : kNoCables;
        page = new SwitchPage(*device, usable, workspace, scheduler);
        break;
    }
    case sim::PageStatus::RouterWebgui:
        page = new RouterPage(*device, workspace, scheduler);
        break;
    case sim::PageStatus::EnterpriseRouterWebgui:
        page = new EnterpriseRouterPage(*device);
        break;
    case sim::PageStatus::ServerManagementWebgui:
        page = new ServerConsolePage(*device, scheduler);
        break;
    default:
        return nullptr;
    }
    auto* body = new DevicePageBody(parent);
    body->setPage(page);
    return body;
}

} // namespace zyp::app
