#include "widgets/packet_table.h"

#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "model/device_ports.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace zyp::app {

namespace {

enum Column { Nr, Time, From, To, Protocol, Summary, ColumnCount };

const std::vector<packets::Layer> kLayers = {packets::Layer::Link, packets::Layer::Internet,
                                             packets::Layer::Transport,
                                             packets::Layer::Application};

QString endText(const std::vector<model::Device>& devices, const std::string& id,
                std::int64_t port) {
    const auto name = packets::deviceName(devices, id);
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&](const model::Device& d) { return d.id == id; });
    if (device == devices.end() || port < 0)
        return qtText(name);
    return qtText(name + " (" + model::interfaceName(*device, port) + ")");
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

void applyCompactTableLook(QTableWidget* table) {
    applyThinScrollBars(table);
    table->setStyleSheet(
        table->styleSheet() +
        palette::sheet(QStringLiteral("QTableWidget#%7 { font-size: 11px; color: %1; "
                                      "border: 1px solid %2; border-radius: 7px; background: %3; "
                                      "selection-background-color: %4; selection-color: %1; }"
                                      "QHeaderView::section { font-size: 10px; font-weight: 700; "
                                      "color: %5; background: %6; border: none; "
                                      "border-bottom: 1px solid %2; padding: 3px 4px; }"),
                       palette::kSlate800, palette::kSlate200, palette::kWhite, palette::kBlue100,
                       palette::kSlate500, palette::kSlate50)
            .arg(table->objectName()));
}

PacketTable::PacketTable(QWidget* parent) : QTableWidget(0, ColumnCount, parent) {
    setObjectName(QStringLiteral("packetTable"));
    setHorizontalHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Tijd"), QStringLiteral("Van"),
                               QStringLiteral("Naar"), QStringLiteral("Protocol"),
                               QStringLiteral("Samenvatting")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setMinimumSectionSize(28);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setShowGrid(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    applyCompactTableLook(this);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_marking && row >= 0)
            emit rowPicked(row);
    });
}

void PacketTable::setEvents(const std::vector<packets::PacketEvent>& events,
                            const std::vector<model::Device>& devices) {
    if (events == m_events && rowCount() == static_cast<int>(events.size()))
        return;
    m_events = events;
    m_marking = true;
    clearContents();
    setRowCount(static_cast<int>(events.size()));
    const QFont mono = monospaceFont();
    for (int row = 0; row < rowCount(); ++row) {
        const auto& event = events[static_cast<std::size_t>(row)];
        const auto layer = packets::layerOf(event);
        const QColor tint = palette::withAlpha(palette::layerColour(layer), 22);
        auto* nr = cell(QString::number(event.n));
        auto* time = cell(QStringLiteral("%1 ms").arg(event.timeMs));
        // Names in the cells, ports in the tooltips: the table must fit a narrow window.
        auto* from = cell(qtText(packets::deviceName(devices, event.fromId)));
        auto* to = cell(qtText(packets::deviceName(devices, event.toId)));
        from->setToolTip(endText(devices, event.fromId, event.fromPort));
        to->setToolTip(endText(devices, event.toId, event.toPort));
        auto* protocol = cell(qtText(packets::protocolName(event.protocol)));
        auto* summary = cell(qtText(event.summary));
        time->setFont(mono);
        QFont bold = font();
        bold.setBold(true);
        protocol->setFont(bold);
        protocol->setForeground(palette::layerColour(layer));
        protocol->setToolTip(qtText(packets::layerName(layer)) + QStringLiteral("laag"));
        summary->setToolTip(qtText(event.summary));
        if (event.dropped)
            summary->setForeground(palette::kRed600);
        const std::array items{nr, time, from, to, protocol, summary};
        for (int column = 0; column < ColumnCount; ++column) {
            items[static_cast<std::size_t>(column)]->setBackground(tint);
            setItem(row, column, items[static_cast<std::size_t>(column)]);
        }
    }
    setColumnWidth(Nr, 30);
    setColumnWidth(Time, 48);
    setColumnWidth(From, 70);
    setColumnWidth(To, 70);
    setColumnWidth(Protocol, 56);
    m_marking = false;
}

void PacketTable::markRow(std::optional<std::size_t> row) {
    m_marking = true;
    if (!row || static_cast<int>(*row) >= rowCount()) {
        clearSelection();
        setCurrentCell(-1, -1);
    } else {
        const int at = static_cast<int>(*row);
        if (currentRow() != at)
            setCurrentCell(at, Nr);
        // Again once laid out: a table that has just been shown has no rows' places yet.
        scrollToItem(item(at, Nr), QAbstractItemView::EnsureVisible);
        QTimer::singleShot(0, this, [this, at] {
            if (at < rowCount())
                scrollToItem(item(at, Nr), QAbstractItemView::EnsureVisible);
        });
    }
    m_marking = false;
}

PacketLayersBox::PacketLayersBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("packetLayers"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        palette::sheet(QStringLiteral("#packetLayers { background: %1; border-radius: 8px; }"
                                      "#packetLayers QLabel { font-size: 11px; color: %2; }"),
                       palette::kSlate100, palette::kSlate700));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);
    m_hint = new QLabel(QStringLiteral("Kies een bericht in de tabel of druk op \"Stap\" om de "
                                       "vier lagen ervan te zien."),
                        this);
    m_hint->setWordWrap(true);
    column->addWidget(m_hint);
    m_grid = new QWidget(this);
    auto* grid = new QGridLayout(m_grid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        auto* name = new QLabel(qtText(packets::layerName(kLayers[i])), m_grid);
        name->setStyleSheet(palette::sheet(QStringLiteral("font-weight: 700; color: %1;"),
                                           palette::layerColour(kLayers[i])));
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* line = new QLabel(m_grid);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, static_cast<int>(i), 0);
        grid->addWidget(line, static_cast<int>(i), 1);
        m_names[i] = name;
        m_lines[i] = line;
    }
    grid->setColumnStretch(1, 1);
    column->addWidget(m_grid);
    m_dropped = new QLabel(this);
    m_dropped->setTextFormat(Qt::PlainText);
    m_dropped->setWordWrap(true);
    m_dropped->setStyleSheet(
        palette::sheet(QStringLiteral("font-weight: 600; color: %1;"), palette::kRed600));
    column->addWidget(m_dropped);
    showEvent(nullptr, {});
}

void PacketLayersBox::showEvent(const packets::PacketEvent* event,
                                const std::vector<model::Device>& devices) {
    m_hint->setVisible(!event);
    m_grid->setVisible(event);
    m_dropped->setVisible(event && event->dropped);
    if (!event)
        return;
    const auto lines = packets::layerLines(*event, devices);
    for (std::size_t i = 0; i < lines.size() && i < m_lines.size(); ++i) {
        const QString text = qtText(lines[i].text);
        if (m_lines[i]->text() != text)
            m_lines[i]->setText(text);
    }
    if (event->dropped)
        m_dropped->setText(
            QStringLiteral("Hier stopt het bij %1: %2")
                .arg(qtText(packets::deviceName(devices, event->toId)), qtText(event->summary)));
}

} // namespace zyp::app
