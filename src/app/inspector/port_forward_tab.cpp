#include "inspector/port_forward_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/field_table.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

using inspector::ForwardMember;

// The list is a function-local static, built on the first call, so the returned reference stays
// valid for later callers.
const std::vector<std::pair<QString, QString>>& protocolChoices() {
    static const std::vector<std::pair<QString, QString>> choices{
        {QStringLiteral("TCP"), QStringLiteral("TCP")},
        {QStringLiteral("UDP"), QStringLiteral("UDP")},
        {QStringLiteral("TCP+UDP"), QStringLiteral("BOTH")}};
    return choices;
}

// The opening hint names the router's WAN address, in bold, once it has one.
QString introText(const sim::Assignment* wan) {
    // The address goes into rich text, so it is escaped first: a "<" in it would otherwise be read
    // as markup. Without an assignment the sentence falls back to a general wording.
    const QString where = wan ? QStringLiteral(" <b>%1</b>")
                                    .arg(QString::fromStdString(wan->ipAddress).toHtmlEscaped())
                              : QStringLiteral(" van deze router");
    return QStringLiteral("Stuurt inkomend verkeer van buitenaf (op het WAN-adres") + where +
           QStringLiteral(") op een externe poort door naar een apparaat op het LAN. Een regel "
                          "opent die poort automatisch, ook als de firewall aan staat.");
}

} // namespace

PortForwardTab::PortForwardTab(const InspectorContext& context,
                               const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                               QWidget* parent)
    : TabBody(parent), m_draft(draft), m_ipPlaceholder(QString::fromStdString(placeholders.ip)),
      m_fields(draft) {
    auto* column = bodyColumn(this);

    auto* forwarding =
        new Section(QStringLiteral("arrow-left-right"), QStringLiteral(" Port Forwarding"), this);
    m_intro = hint(QString(), forwarding);
    m_intro->setTextFormat(Qt::RichText);
    forwarding->add(m_intro);
    m_table = new FieldTable({{QStringLiteral("Externe poort"), 8},
                              {QStringLiteral("Interne poort"), 8},
                              {QStringLiteral("Intern IP-adres"), 14},
                              {QStringLiteral("Protocol"), 9},
                              {QString()}},
                             forwarding);
    forwarding->add(m_table);
    auto* add = addButton(QStringLiteral(" Regel toevoegen"), forwarding);
    connect(add, &QPushButton::clicked, this,
            [this] { m_draft.update(inspector::withNewPortForward(m_draft.draft())); });
    forwarding->add(add);
    forwarding->add(hint(QStringLiteral("Laat je de interne poort leeg, dan blijft het poortnummer "
                                        "gelijk. Het interne apparaat moet deze router als gateway "
                                        "hebben, anders komt het antwoord nooit terug."),
                         forwarding));
    column->addWidget(forwarding);

    auto* dmz = new Section(QStringLiteral("shield-alert"), QStringLiteral(" DMZ-host"), this);
    m_dmz = m_fields.text(new TextField(QStringLiteral("DMZ-host IP-adres"),
                                        QStringLiteral("Leeg = geen DMZ-host"), dmz),
                          inspector::dmzHostField());
    dmz->add(m_dmz);
    dmz->add(hint(QStringLiteral("Al het inkomende TCP/UDP-verkeer op poorten zonder Port "
                                 "Forwarding-regel gaat naar dit apparaat, zonder dat de firewall "
                                 "van de router het tegenhoudt. Handig voor bijvoorbeeld een "
                                 "spelcomputer, maar onveilig: dat apparaat staat dan volledig "
                                 "open naar het internet."),
                  dmz));
    column->addWidget(dmz);

    refresh(context);
}

// Turns a row position into the id of the rule that is there now, then replaces one member of that
// rule in the draft. The position is checked against the current draft, so an edit from a row that
// no longer has a rule is dropped.
void PortForwardTab::editRule(std::size_t row, ForwardMember member, const QString& text) {
    const auto& rules = inspector::draftPortForwards(m_draft.draft());
    if (row >= rules.size())
        return;
    // Copied into a string of its own, so the id does not depend on the draft staying unchanged. A
    // rule without an id is looked up with an empty one.
    const std::string id = rules[row].id.value_or(std::string());
    m_draft.update(inspector::withForwardMember(m_draft.draft(), id, member, text.toStdString()));
}

// Replaces the whole set of rows with `count` new ones and connects them. The fields stay without
// values here; refresh fills them right after the call.
void PortForwardTab::rebuildRows(std::size_t count) {
    m_table->clearRows();
    // The rows hold plain pointers to the widgets of the cleared table, so they are dropped
    // together with it.
    m_rows.clear();
    for (std::size_t i = 0; i < count; ++i) {
        ForwardRow row{new TextField(QString(), QStringLiteral("8080"), m_table),
                       new TextField(QString(), QStringLiteral("80"), m_table),
                       new TextField(QString(), m_ipPlaceholder, m_table),
                       new ChoiceField(QString(), m_table)};
        row.protocol->setChoices(protocolChoices());
        auto* remove = removeButton(QStringLiteral("Regel verwijderen"), m_table);
        // Pairs each text field with the rule member it edits, so that one connect in the loop
        // serves the three of them. The protocol is a different kind of field and is connected
        // separately below.
        const std::pair<TextField*, ForwardMember> texts[] = {
            {row.externalPort, ForwardMember::ExternalPort},
            {row.internalPort, ForwardMember::InternalPort},
            {row.internalIp, ForwardMember::InternalIp}};
        for (const auto& [field, member] : texts) {
            // Captured by name: clang 14 cannot capture a structured binding.
            connect(field, &TextField::edited, this,
                    [this, i, forwardMember = member](const QString& text) {
                        editRule(i, forwardMember, text);
                    });
        }
        connect(row.protocol, &ChoiceField::chosen, this,
                [this, i](const QString& value) { editRule(i, ForwardMember::Protocol, value); });
        // Captures the position, not the id, and reads the id from the draft at the moment of the
        // click. After the first of three rules is removed, refresh rebuilds two rows, and
        // position 0 then means the rule that used to be second.
        connect(remove, &QToolButton::clicked, this, [this, i] {
            const auto& rules = inspector::draftPortForwards(m_draft.draft());
            if (i < rules.size())
                m_draft.update(inspector::withoutPortForward(m_draft.draft(),
                                                             rules[i].id.value_or(std::string())));
        });
        m_table->addRow({row.externalPort, row.internalPort, row.internalIp, row.protocol, remove});
        // Added in the same order as the table rows, which keeps m_rows[i], table row i and rule i
        // together.
        m_rows.push_back(row);
    }
}

void PortForwardTab::refresh(const InspectorContext& context) {
    const QString intro =
        introText(inspector::wanAssignmentOf(*context.device, context.derived->status.assignments));
    if (m_intro->text() != intro)
        m_intro->setText(intro);

    const inspector::Draft& draft = m_draft.draft();
    const auto& rules = inspector::draftPortForwards(draft);
    if (rules.size() != m_rows.size())
        rebuildRows(rules.size());
    m_table->setVisible(!rules.empty());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const model::PortForward& rule = rules[i];
        const ForwardRow& row = m_rows[i];
        const std::string external = rule.externalPort.value_or(std::string());
        const std::string internal = rule.internalPort.value_or(std::string());
        const std::string address = rule.internalIp.value_or(std::string());
        row.externalPort->setText(QString::fromStdString(external));
        row.externalPort->setOutlineOnly(inspector::portFieldInvalid(external));
        row.internalPort->setText(QString::fromStdString(internal));
        row.internalPort->setOutlineOnly(inspector::portFieldInvalid(internal));
        row.internalIp->setText(QString::fromStdString(address));
        row.internalIp->setOutlineOnly(inspector::addressFieldInvalid(address));
        row.protocol->setValue(QString::fromStdString(rule.protocol.value_or("TCP")));
    }

    m_fields.refresh();
    const std::string dmz = inspector::draftDmzHost(draft);
    const auto error = inspector::dmzFieldError(dmz);
    m_dmz->setError(error ? std::optional<QString>(qtText(*error)) : std::nullopt);
}

} // namespace zyp::app
