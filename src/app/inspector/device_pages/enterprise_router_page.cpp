#include "inspector/device_pages/enterprise_router_page.h"

#include "inspector/device_pages/page_frame.h"
#include "inspector/device_pages/status_table.h"
#include "model/device_config.h"
#include "model/device_ports.h"
#include "style/palette.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Ports 0 to 2 each get a row, whether or not the device has an interface stored for them.
constexpr std::int64_t kInterfaceCount = 3;

StatusTable* interfaceTable(const model::Device& device, QWidget* parent) {
    auto* table = new StatusTable(
        {QStringLiteral("Interface"), QStringLiteral("IP-adres"), QStringLiteral("Status")},
        parent);
    for (std::int64_t port = 0; port < kInterfaceCount; ++port) {
        const model::EnterpriseInterface* interface = model::enterpriseInterfaceAt(device, port);
        const bool down = interface && model::flagOf(interface->shutdown);
        const std::string address = interface ? model::textOf(interface->ipAddress) : "";
        table->addRow(
            {QString::fromStdString(model::interfaceName(device, port)),
             !down && !address.empty() ? QString::fromStdString(address) : QStringLiteral("-"),
             down ? QStringLiteral("administratively down") : QStringLiteral("up")},
            {QColor(), QColor(), down ? palette::kRed600 : palette::kGreen600});
    }
    return table;
}

StatusTable* routeTable(const model::Device& device, QWidget* parent) {
    auto* table =
        new StatusTable({QStringLiteral("Statische route"), QStringLiteral("Next-hop")}, parent);
    const auto& routes = model::staticRoutesOf(device);
    for (const model::StaticRoute& route : routes)
        table->addRow(
            {QString::fromStdString(model::textOf(route.prefix) + "/" + model::textOf(route.mask)),
             QString::fromStdString(model::textOf(route.nextHop))});
    // Without this row an empty list would leave only the heads.
    if (routes.empty())
        table->addSpanningRow(QStringLiteral("(geen routes geconfigureerd)"));
    return table;
}

} // namespace

EnterpriseRouterPage::EnterpriseRouterPage(const model::Device& device, QWidget* parent)
    : QWidget(parent) {
    const QString label = QString::fromStdString(device.label);
    auto* column = pageColumn(this, TitleLook::Cyan, QStringLiteral("router-enterprise"),
                              QStringLiteral("Enterprise Router Web Management"),
                              QStringLiteral("Alleen-lezen statusoverzicht: %1").arg(label));
    column->addWidget(new ReadOnlyField(QStringLiteral("Hostnaam"), label, this));
    column->addWidget(interfaceTable(device, this));
    column->addWidget(routeTable(device, this));
    column->addWidget(
        hint(QStringLiteral("Deze webinterface is bewust beperkt tot statusinformatie. "
                            "Interfaces, IP-adressen per poort en routering configureer je op een "
                            "Enterprise Router via het Console-tabblad (Cisco IOS-CLI), net als "
                            "bij een echte zakelijke router."),
             this));
}

} // namespace zyp::app
