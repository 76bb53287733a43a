#pragma once

#include "packets/packet_events.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;

namespace zyp::app {

class FloatingDialog;
class PacketLayersBox;
class PacketTable;

// "Verkeer van dit apparaat": the messages of the last test that one device sent or received,
// with the four layers of the one picked in the table.
class DeviceTrafficView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceTrafficView(QWidget* parent = nullptr);
    // `events` are the whole test's; the view keeps those of `deviceId`.
    void setTraffic(const std::vector<packets::PacketEvent>& events,
                    const std::vector<model::Device>& devices, const std::string& deviceId);

    QLabel* introLabel() const { return m_intro; }
    PacketTable* table() const { return m_table; }
    PacketLayersBox* layers() const { return m_layers; }

private:
    QLabel* m_intro = nullptr;
    PacketTable* m_table = nullptr;
    PacketLayersBox* m_layers = nullptr;
    std::vector<packets::PacketEvent> m_events;
    std::vector<model::Device> m_devices;
};

struct DeviceTrafficWindow {
    FloatingDialog* frame = nullptr;
    DeviceTrafficView* body = nullptr;
};
// The view in its frame, with a "Sluiten" footer; hidden until opened.
DeviceTrafficWindow createDeviceTrafficWindow(QWidget* window);

} // namespace zyp::app
