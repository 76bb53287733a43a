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
using OobText = std::optional<std::string> model::OobManagement::*;

struct RoleChoice {
    const char* text;
    RoleFlag flag;
};
constexpr std::array<RoleChoice, 4> kRoleChoices{{
    {"Webserver (HTTP)", &model::ServerRoles::webEnabled},
    {"DNS-server", &model::ServerRoles::dnsEnabled},
    {"DHCP-server", &model::ServerRoles::dhcpEnabled},
    {"File-server", &model::ServerRoles::fileEnabled},
}};

const model::OobManagement* oobOf(const inspector::Draft& draft) {
    const auto& roles = draft.config.serverRoles;
    return roles && roles->oobManagement ? &*roles->oobManagement : nullptr;
}

} // namespace

ServerGeneralTab::ServerGeneralTab(const InspectorContext& context,
                                   const inspector::IpPlaceholders& placeholders,
                                   DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* column = bodyColumn(this);
    column->addWidget(systemSection());
    column->addWidget(managementSection(placeholders));
    column->addWidget(rolesSection());
    refresh(context);
}

QWidget* ServerGeneralTab::systemSection() {
    auto* section =
        new Section(QStringLiteral("server"), QStringLiteral(" Systeeminformatie"), this);
    m_name = new TextField(QStringLiteral("Servernaam"), QStringLiteral("Server-1"), section);
    connect(m_name, &TextField::edited, this, [this](const QString& text) {
        auto next = m_draft.draft();
        next.label = text.toStdString();
        m_draft.update(std::move(next));
    });
    section->add(m_name);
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

    m_oobEnabled = new CheckField(QStringLiteral("OOB Management-poort (mgmt0) actief"), section);
    connect(m_oobEnabled, &CheckField::toggled, this, [this](bool on) {
        // Unticking only hides the fields: their texts stay in the draft.
        m_draft.update(inspector::withRoles(m_draft.draft(), [on](model::ServerRoles& roles) {
            roles.oobManagement->enabled = on;
        }));
    });
    section->add(m_oobEnabled);

    m_oobFields = new FieldGrid(section);
    const auto field = [this](const QString& label, const QString& placeholder, OobText member) {
        auto* input = new Ipv4Field(label, placeholder, m_oobFields);
        connect(input, &TextField::edited, this, [this, member](const QString& text) {
            m_draft.update(inspector::withRoles(
                m_draft.draft(), [member, value = text.toStdString()](model::ServerRoles& roles) {
                    (*roles.oobManagement).*member = value;
                }));
        });
        m_oobFields->add(input);
        return input;
    };
    const QString example = QString::fromLatin1(inspector::kFallbackIpPlaceholder);
    m_oobAddress =
        field(QStringLiteral("Beheer-IP (mgmt0)"), example, &model::OobManagement::ipAddress);
    m_oobMask = field(QStringLiteral("Subnetmasker"), qtText(placeholders.mask),
                      &model::OobManagement::subnetMask);
    m_oobGateway = field(QStringLiteral("Gateway"), example, &model::OobManagement::gateway);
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
    for (std::size_t i = 0; i < kRoleChoices.size(); ++i) {
        const auto flag = kRoleChoices[i].flag;
        m_roles[i] = new CheckField(QString::fromUtf8(kRoleChoices[i].text), m_roleChoices);
        connect(m_roles[i], &CheckField::toggled, this, [this, flag](bool on) {
            m_draft.update(inspector::withRoles(
                m_draft.draft(), [flag, on](model::ServerRoles& roles) { roles.*flag = on; }));
        });
        choices->addWidget(m_roles[i]);
    }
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
    const auto& draft = m_draft.draft();
    m_name->setText(qtText(draft.label));

    const auto* oob = oobOf(draft);
    const bool oobOn = oob != nullptr && model::flagOf(oob->enabled);
    m_oobEnabled->setChecked(oobOn);
    m_oobFields->setVisible(oobOn);
    m_oobAddress->setText(qtText(oob ? model::textOf(oob->ipAddress) : std::string()));
    m_oobMask->setText(qtText(oob ? model::textOf(oob->subnetMask) : std::string()));
    m_oobGateway->setText(qtText(oob ? model::textOf(oob->gateway) : std::string()));

    m_roleChoices->setVisible(context.allowAdvancedServerRoles);
    m_rolesLocked->setVisible(!context.allowAdvancedServerRoles);
    const auto& roles = draft.config.serverRoles;
    for (std::size_t i = 0; i < kRoleChoices.size(); ++i)
        m_roles[i]->setChecked(roles && model::flagOf((*roles).*kRoleChoices[i].flag));
}

} // namespace zyp::app
