#include "dialogs/ip_table_dialog.h"

#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace zyp::app {

namespace {

constexpr int kRowHeight = 34;
constexpr int kBodyWidth = kIpTableCardWidth - 40; // the card's padding on both sides
const QColor kConflictBackground = palette::kRed50;
const QColor kConflictRed = palette::kRed600;
const QColor kSummaryText = palette::kRed800;
const QString kWarningIcon = QStringLiteral("triangle-exclamation-point");

enum Column { Name, Type, Address, Mask, Domain, Vlan, Status };

constexpr int kCellPadding = 8;
const QColor kRowLine = palette::kSlate100;

// Cells with side padding and a thin line below, over the row's own background.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
            painter->fillRect(option.rect, background.value<QBrush>());
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                          kRowLine);
        QStyleOptionViewItem inner(option);
        inner.rect = option.rect.adjusted(kCellPadding, 0, -kCellPadding, -1);
        QStyledItemDelegate::paint(painter, inner, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + 2 * kCellPadding, size.height()};
    }
};

} // namespace

IpTableDialog::IpTableDialog(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ipTableDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_summaryBox = new QFrame(this);
    m_summaryBox->setObjectName(QStringLiteral("ipTableSummary"));
    m_summaryBox->setStyleSheet(palette::sheet(
        QStringLiteral(
            "#ipTableSummary { background: %1; border: 1px solid %2; border-radius: 8px; }"),
        palette::kRed50, palette::kRed200));
    auto* summaryLayout = new QHBoxLayout(m_summaryBox);
    summaryLayout->setContentsMargins(12, 10, 12, 10);
    summaryLayout->setSpacing(8);
    auto* summaryIcon = new QLabel(m_summaryBox);
    summaryIcon->setPixmap(linePixmap(kWarningIcon.toStdString(), 16, kSummaryText));
    summaryIcon->setFixedSize(16, 16);
    summaryLayout->addWidget(summaryIcon, 0, Qt::AlignTop);
    m_summaryText = new QLabel(m_summaryBox);
    m_summaryText->setWordWrap(true);
    m_summaryText->setTextFormat(Qt::PlainText);
    QFont summaryFont = m_summaryText->font();
    summaryFont.setPixelSize(12);
    m_summaryText->setFont(summaryFont);
    m_summaryText->setStyleSheet(palette::sheet(QStringLiteral("color: %1;"), palette::kRed800));
    summaryLayout->addWidget(m_summaryText, 1);
    layout->addWidget(m_summaryBox);

    m_emptyText = new QLabel(this);
    m_emptyText->setObjectName(QStringLiteral("ipTableEmpty"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    QFont emptyFont = m_emptyText->font();
    emptyFont.setPixelSize(13);
    m_emptyText->setFont(emptyFont);
    m_emptyText->setStyleSheet(
        palette::sheet(QStringLiteral("color: %1; padding: 24px;"), palette::kSlate500));
    layout->addWidget(m_emptyText);

    m_table = new QTableWidget(0, static_cast<int>(sim::kIpTableColumns.size()), this);
    m_table->setObjectName(QStringLiteral("ipTable"));
    QStringList headers;
    for (const auto column : sim::kIpTableColumns)
        headers << qtText(column).toUpper();
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->setItemDelegate(new CellDelegate(m_table));
    m_table->viewport()->installEventFilter(this);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setWordWrap(false);
    m_table->setIconSize(QSize(14, 14));
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont tableFont = m_table->font();
    tableFont.setPixelSize(13);
    m_table->setFont(tableFont);
    m_table->setStyleSheet(palette::sheet(
        QStringLiteral(
            "QTableWidget { background: %1; color: %2; border: none; }"
            "QHeaderView::section { background: %1; color: %3; font-size: 11px;"
            " font-weight: 700; border: none; border-bottom: 2px solid %4; padding: 8px; }"),
        palette::kWhite, palette::kSlate900, palette::kSlate500, palette::kSlate200));
    applyThinScrollBars(m_table);
    layout->addWidget(m_table, 1);

    setTable({});
}

void IpTableDialog::setNetwork(const model::Network& network, const sim::Assignments& assignments,
                               bool showNetworkWarnings, const sim::NameLess& less) {
    setTable(sim::ipTable(network.devices, network.cables, assignments, showNetworkWarnings, less));
}

void IpTableDialog::setTable(const sim::IpTable& table) {
    const bool empty = table.rows.empty();
    m_emptyText->setText(empty ? qtText(table.emptyText.empty() ? sim::kIpTableNoDevices
                                                                : std::string_view(table.emptyText))
                               : QString());
    m_emptyText->setVisible(empty);
    m_table->setVisible(!empty);
    m_summaryText->setText(QString::fromStdString(table.summary));
    m_summaryBox->setVisible(!table.summary.empty());

    const QFont base = m_table->font();
    QFont bold = base;
    bold.setBold(true);
    QFont mono = monospaceFont();
    mono.setPixelSize(13);
    QFont monoBold = mono;
    monoBold.setBold(true);
    const QIcon warning = lineIcon(kWarningIcon.toStdString(), kConflictRed);

    m_table->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const auto& row = table.rows[static_cast<std::size_t>(r)];
        const QString cells[] = {
            QString::fromStdString(row.label),     QString::fromStdString(row.typeKey),
            QString::fromStdString(row.ipAddress), QString::fromStdString(row.subnetMask),
            QString::fromStdString(row.domain),    QString::fromStdString(row.vlan),
            QString::fromStdString(row.status)};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(c == Address || c == Mask ? mono : base);
            if (row.conflict) {
                item->setBackground(kConflictBackground);
                item->setToolTip(QString::fromStdString(row.conflictTooltip));
            }
            m_table->setItem(r, c, item);
        }
        m_table->item(r, Name)->setFont(bold);
        if (row.conflict) {
            m_table->item(r, Name)->setIcon(warning);
            m_table->item(r, Address)->setFont(monoBold);
            m_table->item(r, Address)->setForeground(kConflictRed);
            auto* status = m_table->item(r, Status);
            status->setIcon(warning);
            status->setFont(bold);
            status->setForeground(kConflictRed);
        }
    }
    fitColumns();
    updateGeometry();
}

void IpTableDialog::fitColumns() {
    // Every column as wide as its widest cell; room to spare is shared out in proportion, as a
    // table across the full width would do. Narrower than that, the table scrolls sideways.
    auto* header = m_table->horizontalHeader();
    const QAbstractItemView* view = m_table; // the table's override is not public
    const int columns = m_table->columnCount();
    std::vector<int> widths(static_cast<std::size_t>(columns));
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        const int width = std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
        widths[static_cast<std::size_t>(c)] = width;
        total += width;
    }
    const int spare = std::max(0, m_table->viewport()->width() - total);
    int handedOut = 0;
    for (int c = 0; c < columns; ++c) {
        const int natural = widths[static_cast<std::size_t>(c)];
        int extra = total > 0 ? static_cast<int>(static_cast<qint64>(spare) * natural / total) : 0;
        if (c == columns - 1)
            extra = spare - handedOut;
        handedOut += extra;
        header->resizeSection(c, natural + extra);
    }
}

bool IpTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

QSize IpTableDialog::sizeHint() const {
    return {kBodyWidth, heightForWidth(kBodyWidth)};
}

bool IpTableDialog::hasHeightForWidth() const {
    return true;
}

int IpTableDialog::heightForWidth(int width) const {
    int height = 0;
    if (!m_summaryBox->isHidden()) {
        const int box = m_summaryBox->heightForWidth(width);
        height += (box >= 0 ? box : m_summaryBox->sizeHint().height()) + layout()->spacing();
    }
    if (!m_emptyText->isHidden())
        return height + m_emptyText->heightForWidth(width);
    // All rows without scrolling; the frame caps the height and the table scrolls then.
    return height + m_table->horizontalHeader()->sizeHint().height() +
           m_table->rowCount() * m_table->verticalHeader()->defaultSectionSize() +
           m_table->horizontalScrollBar()->sizeHint().height();
}

IpTableWindow createIpTableWindow(QWidget* window) {
    auto* frame = new FloatingDialog(QStringLiteral("table"), QStringLiteral("IP-tabel"), window);
    frame->setObjectName(QStringLiteral("ipTableWindow"));
    CardSize size;
    size.width = kIpTableCardWidth;
    frame->setCardSize(size);
    auto* body = new IpTableDialog;
    frame->setBody(body, FloatingDialog::BodyScroll::Own);
    frame->addCloseFooter();
    return {frame, body};
}

} // namespace zyp::app
