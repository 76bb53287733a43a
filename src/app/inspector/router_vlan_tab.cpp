#include "inspector/router_vlan_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/field_table.h"
#include "inspector/port_settings.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/text_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

QLabel* portLabel(int port, QWidget* parent) {
    return textLabel(QStringLiteral("LAN %1").arg(port), 13, QFont::DemiBold, palette::kSlate700,
                     parent);
}

QLabel* errorLine(const QString& text, QWidget* parent) {
    auto* label = textLabel(text, 10, QFont::Normal, palette::kRed600, parent);
    // Lets the message wrap inside a narrow window instead of forcing the section wider.
    label->setWordWrap(true);
    return label;
}

} // namespace

RouterVlanTab::RouterVlanTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* column = bodyColumn(this);
    auto* section =
        new Section(QStringLiteral("layers"), QStringLiteral(" LAN-poorten & VLAN's"), this);
    section->add(hint(
        QStringLiteral("\"Access\" koppelt een LAN-poort aan één VLAN. \"Trunk\" (802.1Q) draagt "
                       "meerdere VLAN's tegelijk, bijvoorbeeld naar een managed switch; vul de "
                       "toegestane VLAN's in (bijv. 1,10,20-30) of laat het veld leeg voor alle "
                       "VLAN's. Het router-IP, de DHCP-server en internettoegang gelden voor VLAN "
                       "1; elk ander VLAN is een apart, afgeschermd segment."),
        section));

    auto* table = new FieldTable({{QStringLiteral("Poort"), 0, 48},
                                  {QStringLiteral("Mode")},
                                  {QStringLiteral("Access VLAN"), 0, 72},
                                  {QStringLiteral("Trunk Allowed VLANs"), 1}},
                                 section);
    // Ports are numbered from 1 in the labels and in the calls on the draft, while m_rows starts
    // at 0: LAN 1 is m_rows[0] and LAN 4 is m_rows[3].
    for (int k = 1; k <= kLanPorts; ++k) {
        LanRow& row = m_rows[k - 1];
        row.mode = new ModeToggle(table);
        row.vlan = new VlanNumberField(table);
        // Label and placeholder stay empty here: the column header names the field, and refresh
        // sets a placeholder that fits the mode.
        row.allowed = new TextField(QString(), QString(), table);
        row.allowed->setMonospace(true);
        // The port number is captured by value, as the loop variable is gone by the time a signal
        // arrives. Choosing a mode changes the draft; the fields of the row are switched in
        // refresh.
        connect(row.mode, &ModeToggle::modeChosen, this, [this, k](const QString& mode) {
            m_draft.update(inspector::withPortMode(m_draft.draft(), k, mode.toStdString()));
        });
        connect(row.vlan, &VlanNumberField::edited, this, [this, k](const QString& text) {
            // The typed text is converted by typedVlan before it goes into the draft, unlike the
            // allowed list below, which is stored as typed so that a half-finished list can stay
            // in the field.
            m_draft.update(inspector::withPortVlan(m_draft.draft(), k,
                                                   inspector::typedVlan(text.toStdString())));
        });
        connect(row.allowed, &TextField::edited, this, [this, k](const QString& text) {
            m_draft.update(inspector::withAllowedVlans(m_draft.draft(), k, text.toStdString()));
        });
        table->addRow({portLabel(k, table), row.mode, row.vlan, row.allowed});
    }
    section->add(table);
    // One line for the whole table, however many trunks have a list that cannot be read.
    m_listError = errorLine(qtText(inspector::kInvalidVlanList), section);
    section->add(m_listError);
    column->addWidget(section);

    refresh(context);
}

// Sets mode, values and availability of each row from the draft, so the result does not depend on
// what the row showed before.
void RouterVlanTab::refresh(const InspectorContext&) {
    const inspector::Draft& draft = m_draft.draft();
    for (int k = 1; k <= kLanPorts; ++k) {
        const LanRow& row = m_rows[k - 1];
        const std::string mode = inspector::draftPortMode(draft, k);
        const bool trunk = mode == "trunk";
        row.mode->setMode(QString::fromStdString(mode));
        // The field shows at least 1: a draft value of 0 appears as 1, while 20 stays 20. The
        // draft keeps its own value.
        row.vlan->setValue(std::max<std::int64_t>(inspector::draftPortVlan(draft, k), 1));
        row.vlan->setFieldEnabled(!trunk);
        // An access port shows no list; its text stays in the draft for when it is a trunk again.
        const std::string allowed = trunk ? inspector::draftAllowedVlans(draft, k) : std::string();
        row.allowed->setFieldEnabled(trunk);
        // An empty list on a trunk means every VLAN, which the placeholder says; on an access port
        // it says that the list does not apply.
        row.allowed->setPlaceholder(trunk ? QStringLiteral("alle") : QStringLiteral("n.v.t."));
        row.allowed->setText(QString::fromStdString(allowed));
        // The mode is tested first, so an access port is not outlined, and an outline left from
        // its time as a trunk is removed.
        row.allowed->setOutlineOnly(trunk && !inspector::allowedVlansValid(allowed));
    }
    // Judged over the whole draft, so the line stays visible until the last unreadable trunk list
    // is corrected or its port leaves trunk mode.
    m_listError->setVisible(inspector::anyTrunkListInvalid(draft));
}

} // namespace zyp::app
