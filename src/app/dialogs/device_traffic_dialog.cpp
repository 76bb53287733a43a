#include "dialogs/device_traffic_dialog.h"

#include "editor/packet_replay.h"
#include "host/qt_text.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"
#include "widgets/packet_table.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zyp::app {

DeviceTrafficView::DeviceTrafficView(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_intro->setStyleSheet(
        palette::sheet(QStringLiteral("font-size: 12px; color: %1;"), palette::kSlate600));
    column->addWidget(m_intro);
    m_table = new PacketTable(this);
    m_table->setMinimumHeight(140);
    column->addWidget(m_table, 1);
    m_layers = new PacketLayersBox(this);
    column->addWidget(m_layers);
    connect(m_table, &PacketTable::rowPicked, this, [this](int row) {
        const auto at = static_cast<std::size_t>(row);
        m_layers->showEvent(at < m_events.size() ? &m_events[at] : nullptr, m_devices);
    });
}

void DeviceTrafficView::setTraffic(const std::vector<packets::PacketEvent>& events,
                                   const std::vector<model::Device>& devices,
                                   const std::string& deviceId) {
    auto mine = editor::eventsOf(events, deviceId);
    const auto name = qtText(packets::deviceName(devices, deviceId));
    if (mine.empty())
        m_intro->setText(
            QStringLiteral("%1 heeft bij de laatste test niets verstuurd of ontvangen. "
                           "Verstuur een ping of open een pagina.")
                .arg(name));
    else
        m_intro->setText(
            QStringLiteral("Wat %1 bij de laatste test verstuurde en ontving: %2 berichten.")
                .arg(name)
                .arg(mine.size()));
    const bool same = mine == m_events;
    m_events = std::move(mine);
    m_devices = devices;
    m_table->setEvents(m_events, m_devices);
    m_table->setVisible(!m_events.empty());
    m_layers->setVisible(!m_events.empty());
    if (!same)
        m_layers->showEvent(nullptr, m_devices);
}

DeviceTrafficWindow createDeviceTrafficWindow(QWidget* window) {
    auto* frame = new FloatingDialog(QStringLiteral("arrow-left-right"),
                                     QStringLiteral("Verkeer van dit apparaat"), window);
    frame->setObjectName(QStringLiteral("deviceTrafficWindow"));
    CardSize size;
    size.width = 640;
    frame->setCardSize(size);
    auto* body = new DeviceTrafficView;
    frame->setBody(body, FloatingDialog::BodyScroll::Scroll);
    frame->addCloseFooter();
    return {frame, body};
}

} // namespace zyp::app
