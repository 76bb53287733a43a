#include "inspector/ip_config_section.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/status_box.h"
#include "inspector/steady_box.h"
#include "model/device_config.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

IpConfigSection::IpConfigSection(const inspector::IpPlaceholders& placeholders, DraftHolder& draft,
                                 QWidget* parent)
    : Section(QStringLiteral("network"), QStringLiteral(" IP-configuratie"), parent),
      m_draft(draft), m_bound(draft) {
    using model::DeviceConfig;
    // Only the mode changes: the four address texts stay for when static comes back.
    auto* mode = m_bound.option(
        new OptionRow({{QStringLiteral("DHCP (automatisch)"), QStringLiteral("dhcp")},
                       {QStringLiteral("Statisch IP"), QStringLiteral("static")}},
                      this),
        inspector::configField(&DeviceConfig::ipMode));
    m_status =
        new InfoBox(InfoBox::Tone::Amber, QStringLiteral("triangle-exclamation-point"), this);
    m_steady = new SteadyBox(*m_status);
    // What to do about a missing address, under the reason, as the "Waarom?" box puts it.
    m_todo = new QLabel(m_status);
    m_todo->setObjectName(QStringLiteral("statusTodo"));
    m_todo->setTextFormat(Qt::PlainText);
    m_todo->setWordWrap(true);
    m_todo->hide();
    m_status->addPart(m_todo);

    m_fields = new FieldGrid(this);
    const auto field = [this](const QString& label, const std::string& placeholder,
                              std::optional<std::string> DeviceConfig::*member) {
        auto* input = m_bound.text(new Ipv4Field(label, qtText(placeholder), m_fields),
                                   inspector::configField(member));
        keepErrorRoom(*input);
        m_fields->add(input);
    };
    field(QStringLiteral("IP-adres"), placeholders.ip, &DeviceConfig::ipAddress);
    field(QStringLiteral("Subnetmasker"), placeholders.mask, &DeviceConfig::subnetMask);
    field(QStringLiteral("Gateway"), placeholders.gateway, &DeviceConfig::gateway);
    field(QStringLiteral("DNS-server"), placeholders.dns, &DeviceConfig::dns);

    add(mode);
    add(m_status);
    add(m_fields);
}

void IpConfigSection::refresh(const InspectorContext& context) {
    const auto& draft = m_draft.draft();
    const auto& config = draft.device.config;
    m_bound.refresh();

    const auto box =
        inspector::statusBox(*context.device, draft, *context.network, *context.derived);
    if (box.hasAddress)
        m_status->setTone(InfoBox::Tone::Green, QStringLiteral("circle-check"));
    else
        m_status->setTone(InfoBox::Tone::Amber, QStringLiteral("triangle-exclamation-point"));
    m_status->setTitle(qtText(box.title));
    m_status->setText(qtText(box.line));
    const QString todo = qtText(box.todo);
    if (m_todo->text() != todo)
        m_todo->setText(todo);
    m_todo->setVisible(!todo.isEmpty());
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(box.rows.size());
    for (const auto& row : box.rows)
        rows.emplace_back(qtText(row.label), qtText(row.value));
    m_status->setRows(rows);
    std::vector<SteadyBox::Form> forms;
    for (const auto& form : inspector::staticStatusForms(*context.device, draft)) {
        SteadyBox::Form steady{qtText(form.title), qtText(form.line), {}};
        for (const auto& row : form.rows)
            steady.rows.emplace_back(qtText(row.label), qtText(row.value));
        forms.push_back(std::move(steady));
    }
    m_steady->setForms(std::move(forms));

    m_fields->setVisible(config.ipMode == "static");
}

} // namespace zyp::app
