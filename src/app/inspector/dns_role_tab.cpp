#include "inspector/dns_role_tab.h"

#include "host/qt_text.h"
#include "inspector/draft_holder.h"
#include "inspector/server_roles.h"
#include "model/device_config.h"
#include "widgets/fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

const std::vector<model::DnsRecord>& recordsOf(const inspector::Draft& draft) {
    static const std::vector<model::DnsRecord> none;
    const auto& roles = draft.device.config.serverRoles;
    return roles && roles->dnsRecords ? *roles->dnsRecords : none;
}

} // namespace

DnsRoleTab::DnsRoleTab(const InspectorContext& context, DraftHolder& draft, QWidget* parent)
    : TabBody(parent), m_draft(draft) {
    auto* section = new Section(QStringLiteral("signpost"), QStringLiteral(" DNS-records"), this);
    section->add(
        hint(QStringLiteral(
                 "Koppel een hostnaam aan een IP-adres, zodat clients die naam kunnen opzoeken."),
             section));

    auto* rows = new QWidget(section);
    m_rowColumn = new QVBoxLayout(rows);
    m_rowColumn->setContentsMargins(0, 0, 0, 0);
    m_rowColumn->setSpacing(8);
    section->add(rows);

    auto* add = addButton(QStringLiteral(" Mapping toevoegen"), section);
    // Changes the draft only; the new row appears when refresh() next runs and counts one record
    // more.
    connect(add, &QPushButton::clicked, this, [this] {
        editRecords([](std::vector<model::DnsRecord>& records) {
            model::DnsRecord record;
            record.hostname = std::string();
            record.ipAddress = std::string();
            records.push_back(std::move(record));
        });
    });
    section->add(add);

    bodyColumn(this)->addWidget(section);
    refresh(context);
}

// Lets `edit` change the record list inside the next draft, making an empty list first if there is
// none. update() compares the result with the current draft, so an equal one emits no signal. The
// template can be defined here because it is private and used in this file alone.
template <class Edit> void DnsRoleTab::editRecords(Edit edit) {
    m_draft.update(inspector::withRoles(m_draft.draft(), [&edit](model::ServerRoles& roles) {
        if (!roles.dnsRecords)
            roles.dnsRecords.emplace();
        edit(*roles.dnsRecords);
    }));
}

// `index` must equal m_rows.size(), since the new row goes to the end of m_rows. After record 0 of
// three is removed, the rebuilt rows get indexes 0 and 1 and fit the list again.
void DnsRoleTab::addRow(std::size_t index) {
    auto* widget = new QWidget;
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* hostname = new TextField(QString(), QStringLiteral("www.school.local"), widget);
    auto* address =
        new TextField(QString(), QString::fromLatin1(inspector::kFallbackIpPlaceholder), widget);
    auto* remove = removeButton(QStringLiteral("Mapping verwijderen"), widget);
    line->addWidget(hostname, 1);
    line->addWidget(address, 1);
    line->addWidget(remove, 0, Qt::AlignTop);

    using Member = std::optional<std::string> model::DnsRecord::*;
    // The member pointer lets one handler serve both fields; the record is looked up by index at
    // each edit, because the draft is replaced every time and a kept reference would dangle.
    const auto bind = [this, index](TextField* field, Member member) {
        connect(field, &TextField::edited, this, [this, index, member](const QString& text) {
            editRecords([&](std::vector<model::DnsRecord>& records) {
                // An index past the end of the list changes nothing.
                if (index < records.size())
                    records[index].*member = text.toStdString();
            });
        });
    };
    bind(hostname, &model::DnsRecord::hostname);
    bind(address, &model::DnsRecord::ipAddress);
    // The row itself stays until refresh() sees that the number of records differs.
    connect(remove, &QToolButton::clicked, this, [this, index] {
        editRecords([index](std::vector<model::DnsRecord>& records) {
            if (index < records.size())
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
        });
    });
    m_rowColumn->addWidget(widget);
    widget->show(); // at once, also when the tab is already on screen
    m_rows.push_back({widget, hostname, address});
}

void DnsRoleTab::refresh(const InspectorContext&) {
    const auto& records = recordsOf(m_draft.draft());
    // Rows are made again only when their number changed, so typing keeps the cursor.
    if (records.size() != m_rows.size()) {
        // The click that removed a record may come from a row's own button: rows go later.
        for (const auto& row : m_rows)
            discardLater(row.widget);
        m_rows.clear();
        for (std::size_t i = 0; i < records.size(); ++i)
            addRow(i);
    }
    // Runs after a rebuild too, as new rows start empty. When the number is unchanged, setText()
    // replaces only texts that differ.
    for (std::size_t i = 0; i < records.size(); ++i) {
        m_rows[i].hostname->setText(qtText(model::textOf(records[i].hostname)));
        m_rows[i].ipAddress->setText(qtText(model::textOf(records[i].ipAddress)));
    }
}

} // namespace zyp::app
