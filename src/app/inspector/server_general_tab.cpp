#include "inspector/server_general_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/server_roles.h"
#include "model/device_config.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// The management port mgmt0 is the server's port index 1; the texts count ports from 1.
constexpr int kManagementPortNumber = 2;

using RoleFlag = std::optional<bool> model::ServerRoles::*;

// Ties a checkbox text to the flag it controls. The flag is a pointer to member, so the same code
// can read and write any of the four roles.
struct RoleChoice {
    const char* text;
    RoleFlag flag;
};
// The position in this array is also the index in m_roles, both when the checkboxes are made and
// when refresh ticks them. Reordering it changes the order on screen but not which flag a box
// edits.
constexpr std::array<RoleChoice, 4> kRoleChoices{{
    {"Webserver (HTTP)", &model::ServerRoles::webEnabled},
    {"DNS-server", &model::ServerRoles::dnsEnabled},
    {"DHCP-server", &model::ServerRoles::dhcpEnabled},
    {"File-server", &model::ServerRoles::fileEnabled},
}};

} // namespace

ServerGeneralTab::ServerGeneralTab(const InspectorContext& context,
                                   const inspector::IpPlaceholders& placeholders,
                                   DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft), m_fields(draft) {
    auto* column = bodyColumn(this);
    column->addWidget(systemSection());
    column->addWidget(managementSection(placeholders));
    column->addWidget(rolesSection());
    refresh(context);
}

QWidget* ServerGeneralTab::systemSection() {
    auto* section =
        new Section(QStringLiteral("server"), QStringLiteral(" Systeeminformatie"), this);
    section->add(m_fields.text(
        new TextField(QStringLiteral("Servernaam"), QStringLiteral("Server-1"), section),
        inspector::labelField()));
    return section;
}

QWidget* ServerGeneralTab::managementSection(const inspector::IpPlaceholders& placeholders) {
    auto* section = new Section(QStringLiteral("server-cog"),
                                QStringLiteral(" Out-of-Band (OOB) Management (mgmt0)"), this);
    section->add(hint(
        QStringLiteral("Poort %1 van deze server is een dedicated beheerpoort (mgmt0), volledig "
                       "los van de normale gegevensverbinding (eth0). Hiermee blijft de server te "
                       "beheren via een eigen beheernetwerk, ook als de productieverbinding niet "
                       "werkt.")
            .arg(kManagementPortNumber),
        section));

    section->add(m_fields.flag(
        new CheckField(QStringLiteral("OOB Management-poort (mgmt0) actief"), section),
        inspector::oobEnabledField()));

    using model::OobManagement;
    m_oobFields = new FieldGrid(section);
    const auto field = [this](const QString& label, const QString& placeholder,
                              std::optional<std::string> OobManagement::*member) {
        m_oobFields->add(m_fields.text(new Ipv4Field(label, placeholder, m_oobFields),
                                       inspector::oobField(member)));
    };
    const QString example = QString::fromLatin1(inspector::kFallbackIpPlaceholder);
    field(QStringLiteral("Beheer-IP (mgmt0)"), example, &OobManagement::ipAddress);
    field(QStringLiteral("Subnetmasker"), qtText(placeholders.mask), &OobManagement::subnetMask);
    field(QStringLiteral("Gateway"), example, &OobManagement::gateway);
    section->add(m_oobFields);

    section->add(hint(QStringLiteral("Sluit een kabel aan op poort %1 (mgmt0) en surf vanaf een PC "
                                     "op dat beheernetwerk naar dit IP-adres om de Server "
                                     "Management Console te openen.")
                          .arg(kManagementPortNumber),
                      section));
    return section;
}

QWidget* ServerGeneralTab::rolesSection() {
    auto* section = new Section(QStringLiteral("layers"), QStringLiteral(" Serverrollen"), this);

    m_roleChoices = new QWidget(section);
    auto* choices = new QVBoxLayout(m_roleChoices);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(8);
    for (const auto& role : kRoleChoices)
        choices->addWidget(
            m_fields.flag(new CheckField(QString::fromUtf8(role.text), m_roleChoices),
                          inspector::roleField(role.flag)));
    choices->addWidget(hint(QStringLiteral("Elke ingeschakelde rol krijgt bovenin een eigen "
                                           "tabblad met z'n instellingen."),
                            m_roleChoices));
    section->add(m_roleChoices);

    m_rolesLocked = hint(
        QStringLiteral("Geavanceerde serverrollen staan uit (zie OPTIES-menu): je kunt geen rollen "
                       "toevoegen of verwijderen. Een rol die deze server al heeft (vooraf "
                       "ingesteld) staat als eigen tabblad bovenin en blijft gewoon bewerkbaar."),
        section);
    section->add(m_rolesLocked);
    return section;
}

void ServerGeneralTab::refresh(const InspectorContext& context) {
    m_fields.refresh();
    m_oobFields->setVisible(model::oobEnabled(m_draft.draft().device));
    m_roleChoices->setVisible(context.allowAdvancedServerRoles);
    m_rolesLocked->setVisible(!context.allowAdvancedServerRoles);
}

} // namespace zyp::app
