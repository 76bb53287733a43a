#include "editor/settings_form.h"
#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "settings/settings_pages.h"
#include "style/palette.h"
#include "widgets/fields.h"
#include "widgets/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zyp::app {

namespace {

QString routerPageSheet() {
    using namespace palette;
    // The colours fill %1 to %9 in the order listed below. Some are shared: %2 is the chip border,
    // the hover background of the remove button and the background of the disabled add button, so
    // replacing it alters all three.
    return sheet(
        QStringLiteral(
            "QFrame#settingsPortChip { background: %1; border: 1px solid %2; border-radius: 13px; }"
            "QLabel#settingsChipPort { font-size: 12px; font-weight: 700; color: %3; }"
            "QLabel#settingsChipService { font-size: 11px; color: %4; }"
            "QToolButton#settingsChipRemove { border: none; border-radius: 8px; background: "
            "transparent; }"
            "QToolButton#settingsChipRemove:hover { background: %2; }"
            "QLabel#settingsNoPorts { font-size: 12px; font-style: italic; color: %4; }"
            "QLabel#settingsPortMessage { font-size: 11px; color: %5; }"
            "QPushButton#settingsAddPort { font-size: 13px; font-weight: 600;"
            " background: %6; border: none; border-radius: 7px; padding: 8px 14px; color: %7; }"
            "QPushButton#settingsAddPort:hover { background: %8; }"
            "QPushButton#settingsAddPort:disabled { background: %2; color: %9; }"),
        kSlate100, kSlate200, kSlate800, kSlate500, kRed600, kBlue600, kWhite, kBlue700, kSlate400);
}

// A port with its service name and a button that removes it.
QWidget* portChip(const editor::PortChip& chip, QWidget* parent, std::function<void()> remove) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("settingsPortChip"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 3, 4, 3);
    row->setSpacing(6);
    auto* port = new QLabel(QString::number(chip.port), frame);
    port->setObjectName(QStringLiteral("settingsChipPort"));
    QFont mono = monospaceFont();
    mono.setPixelSize(12);
    mono.setBold(true);
    port->setFont(mono);
    row->addWidget(port);
    // A port without a known service name gets no second label, which avoids an empty gap in the
    // row.
    if (!chip.service.empty()) {
        auto* service = new QLabel(qtText(chip.service), frame);
        service->setObjectName(QStringLiteral("settingsChipService"));
        row->addWidget(service);
    }
    auto* button = new QToolButton(frame);
    button->setObjectName(QStringLiteral("settingsChipRemove"));
    button->setFixedSize(18, 18);
    button->setIcon(lineIcon("x", palette::kSlate500));
    button->setIconSize(QSize(12, 12));
    button->setCursor(Qt::PointingHandCursor);
    // The button shows just an icon, so the same text serves as its tooltip and as its name for
    // screen readers.
    button->setToolTip(qtText(chip.removeTooltip));
    button->setAccessibleName(qtText(chip.removeTooltip));
    // With the frame as context object, the connection ends when the chip is destroyed, and the
    // callback cannot run after that.
    QObject::connect(button, &QToolButton::clicked, frame, std::move(remove));
    row->addWidget(button);
    return frame;
}

} // namespace

RouterSettingsPage::RouterSettingsPage(Store store, QWidget* parent)
    : SettingsPage(std::move(store), parent) {
    // Setting a style sheet replaces the previous one, so the page's existing rules are put in
    // front of the router rules to keep them.
    setStyleSheet(styleSheet() + routerPageSheet());
    rows()->addWidget(
        settingsSubheading(QStringLiteral("WAN-firewall"), QStringLiteral("shield"), this));
    m_firewall = new CheckField(QStringLiteral("Firewall standaard AAN op nieuwe routers"), this);
    connect(m_firewall, &CheckField::toggled, this, [this](bool on) {
        this->store({{"consumerRouterFirewallEnabled", on}});
    });
    rows()->addWidget(m_firewall);
    rows()->addWidget(hint(
        QStringLiteral("De firewall van een Router-consument filtert alleen inkomend verkeer van "
                       "de WAN-kant (internet) naar de router zelf. Verkeer vanaf het LAN, en "
                       "verkeer dat via Port Forwarding of de DMZ-host wordt doorgestuurd, valt "
                       "er buiten."),
        this));

    auto* ports = new QWidget(this);
    auto* portColumn = new QVBoxLayout(ports);
    portColumn->setContentsMargins(0, 0, 0, 0);
    portColumn->setSpacing(8);
    m_chips = new QWidget(ports);
    m_chips->setObjectName(QStringLiteral("settingsPortChips"));
    // Passing the parent installs the layout on m_chips, which owns it from then on. showChips()
    // gets it back through m_chips->layout().
    new FlowLayout(6, m_chips);
    m_noPorts = new QLabel(qtText(editor::kNoOpenPortsText), ports);
    m_noPorts->setObjectName(QStringLiteral("settingsNoPorts"));
    portColumn->addWidget(m_chips);
    portColumn->addWidget(m_noPorts);

    auto* entry = new QWidget(ports);
    auto* entryRow = new QHBoxLayout(entry);
    entryRow->setContentsMargins(0, 0, 0, 0);
    entryRow->setSpacing(8);
    auto* field = new TextField(QString(), QStringLiteral("Poortnummer, bijv. 8080"), entry);
    field->setFixedWidth(240);
    // Kept because checkEntry() and addPort() read the text from the inner line edit, not from the
    // field around it.
    m_portInput = field->input();
    m_add = new QPushButton(lineIcon("plus", palette::kWhite), QStringLiteral("Toevoegen"), entry);
    m_add->setObjectName(QStringLiteral("settingsAddPort"));
    m_add->setIconSize(QSize(14, 14));
    m_add->setCursor(Qt::PointingHandCursor);
    entryRow->addWidget(field);
    entryRow->addWidget(m_add);
    entryRow->addStretch(1);
    portColumn->addWidget(entry);
    m_portMessage = new QLabel(ports);
    m_portMessage->setObjectName(QStringLiteral("settingsPortMessage"));
    m_portMessage->hide();
    portColumn->addWidget(m_portMessage);
    rows()->addWidget(labelledRow(QStringLiteral("Standaard geopende poorten"), ports, this));
    // Also fires when the code clears the field, so the button and the message follow without a
    // separate call.
    connect(m_portInput, &QLineEdit::textChanged, this, &RouterSettingsPage::checkEntry);
    // Enter works even while the add button is disabled, which is why addPort() checks the entry
    // again.
    connect(m_portInput, &QLineEdit::returnPressed, this, &RouterSettingsPage::addPort);
    connect(m_add, &QPushButton::clicked, this, &RouterSettingsPage::addPort);

    rows()->addWidget(hint(
        QStringLiteral("Elke nieuwe router krijgt per poort een \"Toestaan\"-regel in zijn "
                       "Firewall-tabblad (DNS als UDP, de rest als TCP). Al geplaatste routers "
                       "houden hun eigen regels."),
        this));
    // No text has changed yet, so this call gives the button and the message their first state. It
    // must come after the input, the button and the message label have been created.
    checkEntry();
}

// Drops a half-typed port. If there was text, the change signal runs checkEntry(), which updates
// the button and the message.
void RouterSettingsPage::startAfresh() {
    m_portInput->clear();
}

void RouterSettingsPage::refresh(const model::GlobalSettings& settings) {
    m_firewall->setChecked(settings.consumerRouterFirewallEnabled());
    showChips(settings);
    // A port that was new may be listed now, or the other way round.
    checkEntry();
}

// Shows either the chips or the "no ports" line, and rebuilds the chips only when the list of
// ports differs from the one last shown. If 53 and 80 are shown and 8080 is added, all three chips
// are made anew.
void RouterSettingsPage::showChips(const model::GlobalSettings& settings) {
    const auto chips = editor::portChips(settings);
    std::vector<int> ports;
    for (const auto& chip : chips)
        ports.push_back(chip.port);
    // Visibility is set before the early return below. On a first refresh without ports both lists
    // are empty and the method returns there, yet the "no ports" line must already be visible.
    m_noPorts->setVisible(chips.empty());
    m_chips->setVisible(!chips.empty());
    if (ports == m_shownPorts)
        return;
    m_shownPorts = ports;
    auto* layout = m_chips->layout();
    // takeAt() hands the layout item over to the caller, and a layout item does not delete its
    // widget. The two therefore need separate disposal.
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: the press that removes a chip is still running in its button.
        discardLater(item->widget());
        delete item;
    }
    for (const auto& chip : chips) {
        // Copied because the handler runs long after the local list of chips is gone.
        const int port = chip.port;
        // Here this->settings() is the page's accessor, since the plain name means the parameter
        // of this method. It is read at the moment of the click, so the port is removed from the
        // list as it is then.
        auto* shown = portChip(chip, m_chips, [this, port] {
            store(editor::openPortsWithout(this->settings(), port));
        });
        layout->addWidget(shown);
        // At once, not a turn of the event loop later as a layout would.
        shown->show();
    }
}

// Derives the button state and the message from the typed text and the current settings, without
// storing anything. An empty message hides its label, so it takes up no room.
void RouterSettingsPage::checkEntry() {
    const auto entry = editor::checkPortEntry(m_portInput->text().toStdString(), settings());
    m_add->setEnabled(entry.addable);
    m_portMessage->setText(qtText(entry.message));
    m_portMessage->setVisible(!entry.message.empty());
}

void RouterSettingsPage::addPort() {
    const auto entry = editor::checkPortEntry(m_portInput->text().toStdString(), settings());
    // Both conditions are needed: the second guards the dereference of the port further down.
    if (!entry.addable || !entry.port)
        return;
    // Clearing comes before storing, so a refresh set off by the store finds an empty field
    // instead of a port that has just been listed. The checked entry is a local result and keeps
    // its port number.
    m_portInput->clear();
    store(editor::openPortsWith(settings(), *entry.port));
}

} // namespace zyp::app
