#include "inspector/network_tab.h"

#include "host/qt_text.h"
#include "inspector/ip_config_section.h"
#include "inspector/mac_section.h"
#include "inspector/wan_sections.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// The text never changes, so the section is handed straight to the layout and no member keeps it
// for refresh().
Section* cliSection(QWidget* parent) {
    auto* section = new Section(QStringLiteral("square-terminal"),
                                QStringLiteral(" Configuratie via CLI"), parent);
    auto* box = new InfoBox(InfoBox::Tone::Neutral, QStringLiteral("info"), section);
    box->setText(QStringLiteral(
        "Een Enterprise Router heeft geen enkelvoudig IP-adres: elke GigabitEthernet-interface "
        "krijgt zijn eigen IP, ingesteld via het Console-tabblad (Cisco IOS-CLI), net als bij een "
        "echte zakelijke router, die ook niet via een webformulier geconfigureerd wordt."));
    section->add(box);
    return section;
}

} // namespace

NetworkTab::NetworkTab(const InspectorContext& context,
                       const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                       QWidget* parent)
    : TabBody(parent), m_fields(draft) {
    using model::DeviceType;
    auto* column = bodyColumn(this);
    const auto type = context.device->type;

    if (type != DeviceType::Server) {
        auto* section = new Section(QString(), QStringLiteral("Naam"), this);
        section->add(m_fields.text(new TextField(QString(), QStringLiteral("PC-1"), section),
                                   inspector::labelField()));
        column->addWidget(section);
    }

    switch (type) {
    case DeviceType::RouterEnterprise:
        column->addWidget(cliSection(this));
        break;
    case DeviceType::Wcd:
        m_wanPorts = new WanPortsSection(draft, this);
        column->addWidget(m_wanPorts);
        break;
    case DeviceType::RouterConsumer:
        m_ipConfig = new IpConfigSection(placeholders, draft, this);
        m_wanInterface = new WanInterfaceSection(this);
        column->addWidget(m_ipConfig);
        column->addWidget(m_wanInterface);
        break;
    case DeviceType::Switch: // a switch's window has no network tab
        break;
    case DeviceType::Pc:
    case DeviceType::Server:
        m_ipConfig = new IpConfigSection(placeholders, draft, this);
        column->addWidget(m_ipConfig);
        break;
    }
    if (type != DeviceType::Switch)
        column->addWidget(new MacSection(*context.device, this));
    refresh(context);
}

void NetworkTab::refresh(const InspectorContext& context) {
    m_fields.refresh();
    if (m_ipConfig != nullptr)
        m_ipConfig->refresh(context);
    if (m_wanInterface != nullptr)
        m_wanInterface->refresh(context);
    if (m_wanPorts != nullptr)
        m_wanPorts->refresh(context);
}

} // namespace zyp::app
