#include "inspector/mac_table_section.h"

#include "editor/workspace.h"
#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "model/device_ports.h"
#include "widgets/packet_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kRowHeight = 22;
constexpr int kMostRowsShown = 8;

} // namespace

MacTableSection::MacTableSection(std::string switchId, QWidget* parent)
    : Section(QStringLiteral("table"), QStringLiteral(" MAC-adrestabel"), parent),
      m_switchId(std::move(switchId)) {
    m_empty = hint(QStringLiteral("Nog leeg: de switch leert een MAC-adres zodra er een bericht "
                                  "binnenkomt. Verstuur een ping vanaf een PC."),
                   this);
    add(m_empty);
    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("macTable"));
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("MAC-adres"), QStringLiteral("Poort"), QStringLiteral("VLAN")});
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setColumnWidth(0, 150);
    m_table->setColumnWidth(1, 70);
    applyCompactTableLook(m_table);
    add(m_table);
    m_table->hide();
}

void MacTableSection::refresh(const editor::Workspace& workspace) {
    const auto& devices = workspace.live().devices;
    auto learned = editor::learnedBy(workspace.packets(), devices, m_switchId);
    if (m_filled && learned == m_shown)
        return;
    m_filled = true;
    m_shown = std::move(learned);
    m_empty->setVisible(m_shown.empty());
    m_table->setVisible(!m_shown.empty());
    m_table->setRowCount(static_cast<int>(m_shown.size()));
    const auto device = std::find_if(devices.begin(), devices.end(),
                                     [&](const model::Device& d) { return d.id == m_switchId; });
    const QFont mono = monospaceFont();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto& entry = m_shown[static_cast<std::size_t>(row)];
        auto* mac = new QTableWidgetItem(qtText(entry.mac));
        mac->setFont(mono);
        const auto port = device == devices.end() ? std::to_string(entry.port + 1)
                                                  : model::interfaceName(*device, entry.port);
        m_table->setItem(row, 0, mac);
        m_table->setItem(row, 1, new QTableWidgetItem(qtText(port)));
        m_table->setItem(row, 2, new QTableWidgetItem(QString::number(entry.vlan)));
    }
    const int rows = std::min(m_table->rowCount(), kMostRowsShown);
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() + rows * kRowHeight +
                            4);
}

} // namespace zyp::app
