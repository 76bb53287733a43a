#pragma once

#include "packets/packet_events.h"

#include <QTableWidget>
#include <QWidget>
#include <vector>

class QLabel;

namespace zyp::app {

// The small tables of the device windows: 11 px rows, a light header, thin scroll bars. Set the
// table's object name first.
void applyCompactTableLook(QTableWidget* table);

// The messages of a test, one row each: nr, tijd, van, naar, protocol, samenvatting, tinted by
// the layer the message is about; a dropped message's summary is red. It only shows rows: what a
// click picks is up to its owner.
class PacketTable : public QTableWidget {
    Q_OBJECT
public:
    explicit PacketTable(QWidget* parent = nullptr);
    // Rows only change when the events do; names come from `devices`.
    void setEvents(const std::vector<packets::PacketEvent>& events,
                   const std::vector<model::Device>& devices);
    // Marks the row and scrolls it into view; none clears the mark.
    void markRow(std::optional<std::size_t> row);

signals:
    void rowPicked(int row);

private:
    std::vector<packets::PacketEvent> m_events;
    bool m_marking = false;
};

// The four layers of one message in plain Dutch, each after its coloured layer name, and for a
// dropped message what stopped it.
class PacketLayersBox : public QWidget {
    Q_OBJECT
public:
    explicit PacketLayersBox(QWidget* parent = nullptr);
    // None shows the hint to pick a message.
    void showEvent(const packets::PacketEvent* event, const std::vector<model::Device>& devices);
    QLabel* lineLabel(int layer) const { return m_lines[static_cast<std::size_t>(layer)]; }
    QLabel* droppedLabel() const { return m_dropped; }
    QLabel* hintLabel() const { return m_hint; }

private:
    std::array<QLabel*, 4> m_names{};
    std::array<QLabel*, 4> m_lines{};
    QLabel* m_dropped = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_grid = nullptr;
};

} // namespace zyp::app
