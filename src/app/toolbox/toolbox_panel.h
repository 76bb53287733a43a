#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <memory>

class QAbstractButton;
class QLabel;
class QMimeData;

namespace zyp::editor {
struct Derived;
}

namespace zyp::app {

// What the toolbox shows of the network below its items.
struct ToolboxSummary {
    std::size_t activeConnections = 0; // the number of active LAN routes
    bool outOfBandInUse = false;       // adds the management network to the legend
    bool operator==(const ToolboxSummary&) const = default;
};

ToolboxSummary toolboxSummary(const editor::Derived& derived);

// The data a dragged toolbox item carries: plain text that a drop on the canvas reads back with
// editor::droppedItem.
std::unique_ptr<QMimeData> toolboxMimeData(const QString& itemKey);

// The panel at the left of the window: the device items by category, the number of LAN
// connections that carry traffic and the legend of the port colours. It places nothing itself;
// the window turns a click or a drop into a new device.
class ToolboxPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 230;

    explicit ToolboxPanel(QWidget* parent = nullptr);

    // Cheap to call after every change: the texts are only rebuilt when the summary differs.
    void setNetworkSummary(const ToolboxSummary& summary);
    const ToolboxSummary& networkSummary() const { return m_summary; }

    // Which categories are unfolded; every category with items starts open.
    bool isCategoryOpen(const QString& categoryKey) const;
    void setCategoryOpen(const QString& categoryKey, bool open);

signals:
    void itemClicked(const QString& itemKey);
    // A drag of an item began; the canvas remembers the key in case the drop carries no data.
    void dragStarted(const QString& itemKey);
    // The drag ended, dropped or not.
    void dragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildCategory(int index);
    QWidget* buildStatus();
    QWidget* buildLegend();
    void startDrag(QWidget* row, const QString& itemKey, const QPoint& hotSpot);
    void showSummary();

    ToolboxSummary m_summary;
    QSet<QString> m_open;
    QHash<QString, QAbstractButton*> m_categoryHeaders;
    QHash<QString, QWidget*> m_categoryBodies;
    QLabel* m_statusIcon = nullptr;
    QLabel* m_statusText = nullptr;
    QWidget* m_outOfBandEntry = nullptr;
};

} // namespace zyp::app
