#include "inspector/wan_sections.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/port_forwards.h"
#include "inspector/port_settings.h"
#include "model/device_ports.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace zyp::app {

namespace {

// Limits the choices offered, not the draft, which can hold another count.
constexpr std::int64_t kMaxWanPorts = 5;

} // namespace

WanInterfaceSection::WanInterfaceSection(QWidget* parent)
    : Section(QStringLiteral("globe"), QStringLiteral(" WAN Interface (ISP)"), parent) {
    m_fields = new FieldGrid(this);
    // The order must match that of `values` in refresh: the same index links a label to its value.
    const QString labels[] = {QStringLiteral("IP-adres"), QStringLiteral("Subnetmasker"),
                              QStringLiteral("Gateway"), QStringLiteral("DNS1"),
                              QStringLiteral("DNS2")};
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        m_values[i] = new ReadOnlyField(labels[i], QString(), m_fields);
        m_fields->add(m_values[i]);
    }
    m_none = hint(
        QStringLiteral(
            "Nog geen WAN-adres ontvangen. Sluit de WAN-poort van deze router aan op een "
            "WAN-poort-apparaat (de ISP-aansluiting), die deelt automatisch een publiek IP-adres "
            "uit via DHCP."),
        this);
    add(m_fields);
    add(m_none);
    add(hint(QStringLiteral("Deze velden worden automatisch overgenomen van de ISP en zijn niet "
                            "handmatig aan te passen."),
             this));
}

void WanInterfaceSection::refresh(const InspectorContext& context) {
    // The saved network's assignment: the WAN side shows the state before Save.
    const auto* wan =
        inspector::wanAssignmentOf(*context.device, context.derived->status.assignments);
    // Exactly one of the two is visible: the values with an assignment, the explanation without
    // one.
    m_fields->setVisible(wan != nullptr);
    m_none->setVisible(wan == nullptr);
    // The fields keep their old texts while hidden; the next assignment overwrites all of them
    // before they are painted again.
    if (wan == nullptr)
        return;
    // The second DNS server is optional and is shown as "-" when it is absent.
    const std::string values[] = {wan->ipAddress, wan->subnetMask, wan->gateway, wan->dns,
                                  wan->dns2.value_or("-")};
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(qtText(values[i]));
}

WanPortsSection::WanPortsSection(DraftHolder& draft, QWidget* parent)
    : Section(QStringLiteral("globe"), QStringLiteral(" WAN-poorten (ISP)"), parent),
      m_draft(draft), m_fields(draft) {
    add(hint(
        QStringLiteral("Elke poort is een onafhankelijk ISP-circuit en deelt via DHCP zijn "
                       "eigen vaste publieke IP-adres uit: geen brug tussen poorten, zoals bij "
                       "een zakelijke aansluiting met meerdere lijnen."),
        this));

    auto* count = m_fields.choice(new ChoiceField(QStringLiteral("Aantal poorten"), this),
                                  inspector::portCountField());
    std::vector<std::pair<QString, QString>> choices;
    for (std::int64_t n = 1; n <= kMaxWanPorts; ++n)
        choices.emplace_back(qtText(inspector::portCountText(n)), QString::number(n));
    count->setChoices(choices);
    add(count);

    m_loose = new WarningHint(this);
    m_loose->hide();
    add(m_loose);

    m_ports = new FieldGrid(this);
    add(m_ports);

    const auto bold = [](std::string_view address) {
        return QStringLiteral("<b>%1</b>").arg(qtText(address));
    };
    add(hint(QStringLiteral("Gateway %1, DNS1 %2, DNS2 %3, gelijk voor alle poorten en niet "
                            "instelbaar, net als bij een echte ISP.")
                 .arg(bold("203.0.113.254"), bold("203.0.113.253"), bold("203.0.113.252")),
             this));
}

void WanPortsSection::refresh(const InspectorContext& context) {
    const auto portCount = inspector::draftPortCount(m_draft.draft());
    m_fields.refresh();

    const int loose =
        inspector::looseCableCount(context.derived->usableCables, context.device->id, portCount);
    const auto warning = inspector::looseCableWarning(loose);
    m_loose->setText(warning ? qtText(*warning) : QString());

    if (portCount == m_shownPorts)
        return;
    m_shownPorts = portCount;
    m_ports->clear();
    // A count from a file beyond what a device can have is not drawn field by field.
    const auto shown = std::clamp<std::int64_t>(portCount, 0, model::kMaxPortCount);
    for (std::int64_t port = 0; port < shown; ++port) {
        auto* field = new ReadOnlyField(QStringLiteral("Poort %1").arg(port + 1),
                                        qtText(model::wanPortAddress(port)), m_ports);
        m_ports->add(field);
    }
}

} // namespace zyp::app
