#pragma once

#include "model/network.h"
#include "sim/ip_table.h"

#include <QWidget>
#include <vector>

class QLabel;
class QTableWidget;

namespace zyp::app {

class FloatingDialog;
class TableCellDelegate;

// The body of the IP-table dialog: every interface of the network with its address, broadcast
// domain and status, conflicts marked red with a summary above. It only shows what the engine
// computed.
class IpTableDialog : public QWidget {
    Q_OBJECT
public:
    explicit IpTableDialog(QWidget* parent = nullptr);

    // The network as it is now: `assignments` from its network status, `less` the user's order of
    // names. Call again after every change while the dialog is open.
    void setNetwork(const model::Network& network, const sim::Assignments& assignments,
                    bool showNetworkWarnings, const sim::NameLess& less = sim::plainNameLess);
    void setTable(const sim::IpTable& table);

    QTableWidget* table() const { return m_table; }
    QWidget* summaryBox() const { return m_summaryBox; }
    QLabel* summaryText() const { return m_summaryText; }
    QLabel* emptyText() const { return m_emptyText; }

    // Tall enough for every row; a dialog frame caps it and the table scrolls.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Widths that fill `available` px of table, and a row's height at those widths.
    std::vector<int> columnWidthsFor(int available) const;
    int rowHeightFor(int row, const std::vector<int>& widths) const;
    int headerHeightFor(const std::vector<int>& widths) const;
    QFont headerFont() const;
    void fitColumns();

    QTableWidget* m_table = nullptr;
    TableCellDelegate* m_delegate = nullptr;
    QWidget* m_summaryBox = nullptr;
    QLabel* m_summaryText = nullptr;
    QLabel* m_emptyText = nullptr;
};

inline constexpr int kIpTableCardWidth = 920;

// The dialog in its frame: table icon, title "IP-tabel", a "Sluiten" footer; hidden until opened.
struct IpTableWindow {
    FloatingDialog* frame = nullptr;
    IpTableDialog* body = nullptr;
};
IpTableWindow createIpTableWindow(QWidget* window);

} // namespace zyp::app
