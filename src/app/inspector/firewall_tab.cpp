#include "inspector/firewall_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/field_table.h"
#include "inspector/keep_place.h"
#include "widgets/fields.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// Pairs of shown text and stored value. They can differ: the user picks "ALLE" while the draft
// receives "ALL". The values must match the strings that refresh passes to setValue and compares
// with.
const std::vector<std::pair<QString, QString>>& protocolChoices() {
    static const std::vector<std::pair<QString, QString>> choices{
        {QStringLiteral("ICMP"), QStringLiteral("ICMP")},
        {QStringLiteral("TCP"), QStringLiteral("TCP")},
        {QStringLiteral("UDP"), QStringLiteral("UDP")},
        {QStringLiteral("ALLE"), QStringLiteral("ALL")}};
    return choices;
}

const std::vector<std::pair<QString, QString>>& actionChoices() {
    static const std::vector<std::pair<QString, QString>> choices{
        {QStringLiteral("Toestaan"), QStringLiteral("allow")},
        {QStringLiteral("Blokkeren"), QStringLiteral("block")}};
    return choices;
}

} // namespace

FirewallTab::FirewallTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft), m_fields(draft) {
    const auto variant = inspector::firewallVariantFor(context.device->type);
    auto* column = bodyColumn(this);
    m_section = new Section(QStringLiteral("shield"), QStringLiteral(" Firewall"), this);
    column->addWidget(m_section);

    m_section->add(m_fields.flag(new CheckField(QStringLiteral("Firewall actief"), m_section),
                                 inspector::firewallEnabledField()));

    // Both explanations share one cell, so the tab is as tall with the firewall on as off.
    auto* states = new QWidget(m_section);
    auto* statesGrid = new QGridLayout(states);
    statesGrid->setContentsMargins(0, 0, 0, 0);
    m_onText = hint(qtText(inspector::firewallStateText(variant, true)), states);
    m_offText = hint(qtText(inspector::firewallStateText(variant, false)), states);
    for (QLabel* text : {m_onText, m_offText}) {
        keepPlaceWhenHidden(text);
        statesGrid->addWidget(text, 0, 0, Qt::AlignTop);
    }
    m_section->add(states);

    m_rules = new QWidget(m_section);
    keepPlaceWhenHidden(m_rules);
    auto* rules = new QVBoxLayout(m_rules);
    rules->setContentsMargins(0, 0, 0, 0);
    rules->setSpacing(10);
    m_table = new FieldTable({{QStringLiteral("Naam"), 13},
                              {QStringLiteral("Protocol"), 8},
                              {QStringLiteral("Poort"), 7},
                              {QStringLiteral("Actie"), 9},
                              {QString()}},
                             m_rules);
    rules->addWidget(m_table);
    auto* add = addButton(QStringLiteral(" Regel toevoegen"), m_rules);
    connect(add, &QPushButton::clicked, this,
            [this] { m_draft.update(inspector::withNewFirewallRule(m_draft.draft())); });
    rules->addWidget(add);
    rules->addWidget(hint(
        QStringLiteral(
            "Regels worden van boven naar beneden doorlopen — de eerste regel die op protocol (en "
            "poort) matcht bepaalt de uitkomst. Matcht geen enkele regel? Dan wordt het verzoek "
            "geblokkeerd."),
        m_rules));
    m_section->add(m_rules);

    refresh(context);
}

// Turns a row position into a rule id at the moment of the edit, then applies the given change to
// the draft. A position past the end is ignored, which covers a signal from a row whose rule has
// already gone.
template <class Edit> void FirewallTab::editRule(std::size_t row, Edit edit) {
    const auto& rules = inspector::draftFirewallRules(m_draft.draft());
    if (row >= rules.size())
        return;
    // A copy, not a reference, because the rules belong to the draft that the update is about to
    // change.
    const std::string id = rules[row].id.value_or(std::string());
    m_draft.update(edit(m_draft.draft(), id));
}

// Makes empty rows only; refresh fills in the values right after. The old pointers in m_rows are
// dropped together with the table's rows, so refresh cannot write to widgets that were removed.
void FirewallTab::rebuildRows(std::size_t count) {
    m_table->clearRows();
    m_rows.clear();
    for (std::size_t i = 0; i < count; ++i) {
        RuleRow row{new TextField(QString(), QStringLiteral("Inkomend ICMP"), m_table),
                    new ChoiceField(QString(), m_table), new TextField(QString(), {}, m_table),
                    new ChoiceField(QString(), m_table)};
        row.protocol->setChoices(protocolChoices());
        row.action->setChoices(actionChoices());
        auto* remove = removeButton(QStringLiteral("Regel verwijderen"), m_table);
        // The handlers capture the position by value and look up the id when they fire. The same
        // widgets therefore stay correct when another rule moves to this position without a
        // rebuild.
        connect(row.name, &TextField::edited, this, [this, i](const QString& text) {
            editRule(i, [&](inspector::Draft d, const std::string& id) {
                return inspector::withRuleName(std::move(d), id, text.toStdString());
            });
        });
        connect(row.protocol, &ChoiceField::chosen, this, [this, i](const QString& value) {
            editRule(i, [&](inspector::Draft d, const std::string& id) {
                return inspector::withRuleProtocol(std::move(d), id, value.toStdString());
            });
        });
        connect(row.port, &TextField::edited, this, [this, i](const QString& text) {
            editRule(i, [&](inspector::Draft d, const std::string& id) {
                return inspector::withRulePort(std::move(d), id, text.toStdString());
            });
        });
        connect(row.action, &ChoiceField::chosen, this, [this, i](const QString& value) {
            editRule(i, [&](inspector::Draft d, const std::string& id) {
                return inspector::withRuleAction(std::move(d), id, value.toStdString());
            });
        });
        // With three rules, removing the one at position 1 leaves two in the draft; the next
        // refresh sees 2 != 3 and builds the rows anew.
        connect(remove, &QToolButton::clicked, this, [this, i] {
            editRule(i, [](inspector::Draft d, const std::string& id) {
                return inspector::withoutFirewallRule(std::move(d), id);
            });
        });
        m_table->addRow({row.name, row.protocol, row.port, row.action, remove});
        m_rows.push_back(row);
    }
}

void FirewallTab::refresh(const InspectorContext&) {
    const inspector::Draft& draft = m_draft.draft();
    const bool enabled = inspector::draftFirewallEnabled(draft);
    m_section->setIcon(enabled ? QStringLiteral("shield") : QStringLiteral("shield-off"));
    m_fields.refresh();
    m_onText->setVisible(enabled);
    m_offText->setVisible(!enabled);
    // Hidden, the rules keep their room and cannot take focus or clicks.
    m_rules->setVisible(enabled);

    const auto& rules = inspector::draftFirewallRules(draft);
    if (rules.size() != m_rows.size())
        rebuildRows(rules.size());
    m_table->setVisible(!rules.empty());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const model::FirewallRule& rule = rules[i];
        const RuleRow& row = m_rows[i];
        const QString protocol = QString::fromStdString(rule.protocol.value_or("ICMP"));
        const bool icmp = protocol == QStringLiteral("ICMP");
        row.name->setText(QString::fromStdString(rule.name.value_or(std::string())));
        row.protocol->setValue(protocol);
        row.port->setFieldEnabled(!icmp);
        row.port->setPlaceholder(icmp ? QStringLiteral("n.v.t.") : QStringLiteral("80"));
        row.port->setText(icmp ? QString() : QString::fromStdString(rule.port.value_or("")));
        row.action->setValue(QString::fromStdString(rule.action.value_or("allow")));
    }
}

} // namespace zyp::app
