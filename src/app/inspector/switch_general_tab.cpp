#include "inspector/switch_general_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/mac_table_section.h"
#include "inspector/port_settings.h"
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
    : TabBody(parent), m_draft(draft) {
    auto* column = bodyColumn(this);

    auto* name = new Section(QString(), QStringLiteral("Naam"), this);
    m_name = new TextField(QString(), QStringLiteral("Switch-1"), name);
    name->add(m_name);
    connect(m_name, &TextField::edited, this, [this](const QString& text) {
        auto next = m_draft.draft();
        next.label = text.toStdString();
        m_draft.update(std::move(next));
    });
    column->addWidget(name);

    auto* type = new Section(QStringLiteral("network"), QStringLiteral(" Switch-type"), this);
    m_managed = new CheckField(QStringLiteral("Managed switch (geavanceerde functies)"), type);
    connect(m_managed, &CheckField::toggled, this, [this](bool on) {
        auto next = m_draft.draft();
        next.managed = on;
        m_draft.update(std::move(next));
    });
    type->add(m_managed);
    m_managedHint = hint(QString(), type);
    type->add(m_managedHint);
    m_portCount = new ChoiceField(QStringLiteral("Aantal poorten"), type);
    connect(m_portCount, &ChoiceField::chosen, this, [this](const QString& value) {
        auto next = m_draft.draft();
        next.portCount = value.toLongLong();
        m_draft.update(std::move(next));
    });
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
    m_name->setText(QString::fromStdString(draft.label));
    m_managed->setChecked(draft.managed);
    const QString& managedHint = draft.managed ? kManagedHint : kUnmanagedHint;
    if (m_managedHint->text() != managedHint)
        m_managedHint->setText(managedHint);

    auto choices = inspector::switchPortCountChoices(*context.settings, draft.portCount);
    if (choices != m_portCountChoices) {
        std::vector<std::pair<QString, QString>> entries;
        for (const int count : choices)
            entries.emplace_back(qtText(inspector::portCountText(count)), QString::number(count));
        m_portCount->setChoices(entries);
        m_portCountChoices = std::move(choices);
    }
    m_portCount->setValue(QString::number(draft.portCount));

    const int loose = inspector::looseCableCount(context.derived->usableCables, context.device->id,
                                                 draft.portCount);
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
