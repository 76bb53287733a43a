#include "inspector/switch_general_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/mac_table_section.h"
#include "inspector/port_settings.h"
#include "model/device_ports.h"
#include "widgets/fields.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

const QString kManagedHint = QStringLiteral(
    "Managed: het beheer-IP en de VLAN's per poort stel je in op het tabblad 'VLAN'. Apparaten in "
    "verschillende VLAN's kunnen elkaar via deze switch niet rechtstreeks bereiken.");
const QString kUnmanagedHint =
    QStringLiteral("Unmanaged: alle poorten zitten automatisch in hetzelfde VLAN 1 (één groot "
                   "broadcast-domein), geen instellingen nodig.");

} // namespace

SwitchGeneralTab::SwitchGeneralTab(const InspectorContext& context, DraftHolder& draft,
                                   QWidget* parent)
    : TabBody(parent), m_draft(draft), m_fields(draft) {
    auto* column = bodyColumn(this);

    auto* name = new Section(QString(), QStringLiteral("Naam"), this);
    name->add(m_fields.text(new TextField(QString(), QStringLiteral("Switch-1"), name),
                            inspector::labelField()));
    column->addWidget(name);

    auto* type = new Section(QStringLiteral("network"), QStringLiteral(" Switch-type"), this);
    type->add(m_fields.flag(
        new CheckField(QStringLiteral("Managed switch (geavanceerde functies)"), type),
        inspector::managedField()));
    m_managedHint = hint(QString(), type);
    type->add(m_managedHint);
    m_portCount = m_fields.choice(new ChoiceField(QStringLiteral("Aantal poorten"), type),
                                  inspector::portCountField());
    type->add(m_portCount);
    m_looseCables = new WarningHint(type);
    type->add(m_looseCables);
    column->addWidget(type);

    m_macTable = new MacTableSection(context.device->id, this);
    column->addWidget(m_macTable);

    refresh(context);
}

void SwitchGeneralTab::refresh(const InspectorContext& context) {
    const inspector::Draft& draft = m_draft.draft();
    const auto portCount = inspector::draftPortCount(draft);
    const QString& managedHint = model::isManaged(draft.device) ? kManagedHint : kUnmanagedHint;
    if (m_managedHint->text() != managedHint)
        m_managedHint->setText(managedHint);

    // The choices first: the bound list shows the draft's count only once it is among them.
    auto choices = inspector::switchPortCountChoices(*context.settings, portCount);
    if (choices != m_portCountChoices) {
        std::vector<std::pair<QString, QString>> entries;
        for (const int count : choices)
            entries.emplace_back(qtText(inspector::portCountText(count)), QString::number(count));
        m_portCount->setChoices(entries);
        m_portCountChoices = std::move(choices);
    }
    m_fields.refresh();

    const int loose =
        inspector::looseCableCount(context.derived->usableCables, context.device->id, portCount);
    const auto warning = inspector::looseCableWarning(loose);
    m_looseCables->setVisible(warning.has_value());
    if (warning)
        m_looseCables->setText(qtText(*warning));
    if (context.workspace)
        m_macTable->refresh(*context.workspace);
}

void SwitchGeneralTab::pingChanged(const editor::Workspace& workspace) {
    m_macTable->refresh(workspace);
}

} // namespace zyp::app
