#include "inspector/device_pages/server_console_page.h"

#include "icons/line_icons.h"
#include "inspector/device_pages/page_frame.h"
#include "inspector/port_cell_layout.h"
#include "model/device_config.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/text_label.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

// The smallest card width and the gap between cards, in pixels, are handed to the layout that
// arranges the cards.
constexpr int kMinCardWidth = 118;
constexpr int kCardGap = 8;
constexpr qreal kBusyOpacity = 0.6;

// A status card: its value label, to be changed while the page lives.
QLabel* addCard(const QString& title, QWidget* grid, QLayout* cards) {
    auto* card = new QFrame(grid);
    card->setObjectName(QStringLiteral("statusCard"));
    // The selector names the card because the labels inside it are QFrames too and would otherwise
    // get the same border and background.
    card->setStyleSheet(
        palette::sheet(QStringLiteral("QFrame#statusCard { background: %1; border: 1px solid %2;"
                                      " border-radius: 8px; }"),
                       palette::kSlate50, palette::kSlate200));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(6, 8, 6, 8);
    layout->setSpacing(3);
    auto* head = textLabel(title, 10, QFont::Medium, palette::kSlate500, card);
    QFont font = head->font();
    font.setCapitalization(QFont::AllUppercase);
    head->setFont(font);
    head->setWordWrap(true);
    layout->addWidget(head);
    auto* value = textLabel({}, 13, QFont::Bold, palette::kSlate800, card);
    value->setObjectName(QStringLiteral("statusValue"));
    // "Herstart bezig…" may need two lines in a narrow card; every card keeps room for them so
    // the grid does not jump during a restart.
    value->setWordWrap(true);
    // The height follows from the label's font: with a line spacing of 16 px the label keeps at
    // least 32 px, even while it shows only "OK".
    value->setMinimumHeight(2 * value->fontMetrics().lineSpacing());
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(value);
    cards->addWidget(card);
    return value;
}

// The style sheet replaces whatever sheet the label had, so a state change leaves no earlier
// colour behind. The text and its colour are set together, which keeps an amber "Restarting" from
// turning into an amber "Aan".
void setValue(QLabel* value, const QString& text, const QColor& colour) {
    value->setText(text);
    value->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), colour));
}

} // namespace

ServerConsolePage::ServerConsolePage(const model::Device& device, editor::Scheduler& scheduler,
                                     QWidget* parent)
    : QWidget(parent), m_timers(scheduler) {
    const QString label = QString::fromStdString(device.label);
    auto* column = pageColumn(this, TitleLook::Slate, QStringLiteral("server-cog"),
                              QStringLiteral("Server Management Console"),
                              QStringLiteral("Out-of-Band beheer (mgmt0): %1").arg(label));

    const model::OobManagement* oob = model::oobOf(device);
    // A server without management settings and one with an empty address both end as an empty
    // string here, and the field shows "-" for either.
    const std::string mgmtAddress = oob ? model::textOf(oob->ipAddress) : "";
    auto* fields = new FieldGrid(this);
    fields->add(new ReadOnlyField(QStringLiteral("Hostnaam"), label, fields));
    fields->add(new ReadOnlyField(
        QStringLiteral("Beheer-IP (mgmt0)"),
        mgmtAddress.empty() ? QStringLiteral("-") : QString::fromStdString(mgmtAddress), fields));
    column->addWidget(fields);

    auto* grid = new QWidget(this);
    auto* cards = new PortCellLayout(kMinCardWidth, kCardGap, grid);
    m_health = addCard(QStringLiteral("System Health"), grid, cards);
    m_cpu = addCard(QStringLiteral("CPU-gebruik"), grid, cards);
    m_memory = addCard(QStringLiteral("Geheugengebruik"), grid, cards);
    // The typed static address, whatever the server's mode: the console reports its settings.
    const std::string address = model::textOf(device.config.ipAddress);
    // This label is not kept in a member because its value does not change during a restart. The
    // call stands between the memory and power cards because the cards are added to the grid in
    // this order.
    setValue(addCard(QStringLiteral("Netwerk (eth0)"), grid, cards),
             address.empty() ? QStringLiteral("Geen IP") : QString::fromStdString(address),
             palette::kSlate800);
    m_power = addCard(QStringLiteral("Power Status"), grid, cards);
    column->addWidget(grid);

    m_restart = new QPushButton(lineIcon("rotate-ccw", palette::kRed600), {}, this);
    m_restart->setObjectName(QStringLiteral("restartButton"));
    m_restart->setCursor(Qt::PointingHandCursor);
    QFont font = m_restart->font();
    font.setPixelSize(12);
    font.setBold(true);
    m_restart->setFont(font);
    m_restart->setStyleSheet(
        palette::sheet(QStringLiteral("QPushButton#restartButton { color: %1; background: %2;"
                                      " border: 1px solid %1; border-radius: 7px; padding: 8px; }"),
                       palette::kRed600, palette::kRed50));
    // The button takes ownership of the effect. showState fetches it back from the button and
    // casts it without a check, so the button must keep an opacity effect for as long as the page
    // lives.
    m_restart->setGraphicsEffect(new QGraphicsOpacityEffect(m_restart));
    connect(m_restart, &QPushButton::clicked, this, &ServerConsolePage::restart);
    column->addWidget(m_restart);

    column->addWidget(
        hint(QStringLiteral("Deze beheerinterface is bereikbaar via mgmt0, onafhankelijk van de "
                            "normale netwerkverbinding (eth0), net als een echte dedicated "
                            "server-beheerpoort."),
             this));
    // This comes last because showState writes to all four kept labels, the button and its opacity
    // effect. It also supplies the button's first text, which was left empty above.
    showState();
}

void ServerConsolePage::restart() {
    // A restart that is already running is not extended or doubled: a second call at 1000 ms
    // changes nothing, and the page still returns to normal at 2500 ms.
    if (m_restarting)
        return;
    // The flag is set before the redraw, since showState reads nothing else to choose what to
    // show.
    m_restarting = true;
    showState();
    m_timers.after(kRestartMs, [this] {
        m_restarting = false;
        showState();
    });
}

// Both branches set the same four labels, so no value from the other state can linger. A card
// added to one branch needs its counterpart in the other.
void ServerConsolePage::showState() {
    if (m_restarting) {
        setValue(m_health, QStringLiteral("Herstart bezig…"), palette::kAmber600);
        setValue(m_cpu, QStringLiteral("-"), palette::kSlate800);
        setValue(m_memory, QStringLiteral("-"), palette::kSlate800);
        setValue(m_power, QStringLiteral("Restarting"), palette::kAmber600);
    } else {
        setValue(m_health, QStringLiteral("OK"), palette::kGreen600);
        // The CPU and memory figures are fixed texts, not measurements, so they return unchanged
        // after a restart.
        setValue(m_cpu, QStringLiteral("14%"), palette::kSlate800);
        setValue(m_memory, QStringLiteral("38%"), palette::kSlate800);
        // Reached over mgmt0, the board answers even when the server is off.
        setValue(m_power, QStringLiteral("Aan"), palette::kGreen600);
    }
    m_restart->setText(m_restarting ? QStringLiteral("Bezig met herstarten…")
                                    : QStringLiteral("Herstart Server (Power Cycle)"));
    // The disabled button blocks further clicks, while the check in restart covers a call by any
    // other route. Both end when the timer clears the flag.
    m_restart->setEnabled(!m_restarting);
    static_cast<QGraphicsOpacityEffect*>(m_restart->graphicsEffect())
        ->setOpacity(m_restarting ? kBusyOpacity : 1.0);
}

} // namespace zyp::app
