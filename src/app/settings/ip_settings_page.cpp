#include "editor/settings_form.h"
#include "host/qt_text.h"
#include "settings/number_field.h"
#include "settings/settings_pages.h"
#include "widgets/fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

IpSettingsPage::IpSettingsPage(Store store, QWidget* parent)
    : SettingsPage(std::move(store), parent) {
    m_range = new TextField(QStringLiteral("Standaard IP-range (CIDR)"),
                            QStringLiteral("192.168.1.0/24"), this);
    m_range->setObjectName(QStringLiteral("settingsIpRange"));
    // Every keystroke is stored, valid or not; the field only shows whether it is valid.
    connect(m_range, &TextField::edited, this, [this](const QString& text) {
        // The constructor's parameter is also called store and hides the member function, so
        // this-> is needed here and in the other handlers.
        this->store({{"defaultIpRange", text.toStdString()}});
    });
    rows()->addWidget(m_range);

    m_summary = new InfoBox(InfoBox::Tone::Neutral, QStringLiteral("info"), this);
    rows()->addWidget(m_summary);

    m_mode = new OptionRow({{QStringLiteral("DHCP (Automatisch)"), QStringLiteral("dhcp")},
                            {QStringLiteral("Statisch"), QStringLiteral("static")}});
    connect(m_mode, &OptionRow::chosen, this, [this](const QString& mode) {
        this->store({{"defaultIpMode", mode.toStdString()}});
    });
    rows()->addWidget(labelledRow(
        QStringLiteral("Standaard IP-toewijzingsmodus voor nieuwe apparaten"), m_mode, this));

    m_gateway = new NumberField(QStringLiteral("Standaard gateway (laatste octet)"), 0, 254, this);
    m_gateway->setObjectName(QStringLiteral("settingsGateway"));
    m_dns = new NumberField(QStringLiteral("Standaard DNS-server (laatste octet)"), 0, 254, this);
    m_dns->setObjectName(QStringLiteral("settingsDns"));
    // Connects one octet field to one settings key. The inner handler copies the key pointer and
    // outlives this constructor, so a key passed here must be a string that lives as long as the
    // page; the two literals below do.
    const auto storeOctet = [this](NumberField* field, const char* key) {
        connect(field, &NumberField::edited, this, [this, key](const QString& text) {
            this->store({{key, editor::storedNumber(editor::typedNumber(text.toStdString()))}});
        });
    };
    storeOctet(m_gateway, "defaultGatewayHostOctet");
    storeOctet(m_dns, "defaultDnsHostOctet");
    auto* octets = new QWidget(this);
    auto* pair = new QHBoxLayout(octets);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(12);
    // Both fields get half the width and are aligned at the top. A hint that is visible under one
    // and hidden under the other then does not shift the inputs out of line.
    pair->addWidget(m_gateway, 1, Qt::AlignTop);
    pair->addWidget(m_dns, 1, Qt::AlignTop);
    rows()->addWidget(octets);
    rows()->addWidget(
        hint(QStringLiteral("Geldt voor nieuw geplaatste PC's op \"Statisch IP\"."), this));
}

void IpSettingsPage::refresh(const model::GlobalSettings& settings) {
    // Read once, so that the field, the summary and both previews describe the same range.
    const auto range = settings.defaultIpRange();
    m_range->setText(qtText(range));
    const auto summary = editor::rangeSummary(range);
    // An empty optional takes the error away again. An invalid range therefore stays in the field
    // with a message beside it, and is not replaced by an earlier valid one.
    m_range->setError(summary.valid ? std::nullopt
                                    : std::optional(qtText(editor::kInvalidCidrMessage)));
    m_summary->setRows({{QStringLiteral("IP-klasse: "), qtText(summary.addressClass)},
                        {QStringLiteral("Subnetmasker: "), qtText(summary.mask)}});
    m_mode->setValue(qtText(settings.defaultIpMode()));
    m_gateway->setValue(settings.defaultGatewayHostOctet());
    // The preview depends on the range as well as on the octet, so it is worked out again on each
    // refresh, even when just the range has changed.
    m_gateway->setHint(qtText(editor::hostPreviewHint(range, settings.defaultGatewayHostOctet())));
    m_dns->setValue(settings.defaultDnsHostOctet());
    m_dns->setHint(qtText(editor::hostPreviewHint(range, settings.defaultDnsHostOctet())));
}

} // namespace zyp::app
