#include "dialogs/ip_table_dialog.h"

#include "dialogs/column_fit.h"
#include "dialogs/table_cell_delegate.h"
#include "host/app_fonts.h"
#include "host/qt_text.h"
#include "icons/line_icons.h"
#include "model/shown_text.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace zyp::app {

namespace {

constexpr int kRowHeight = 34;
// The header cells' style sheet: 11 px bold, 8 px padding, a 2 px line below.
constexpr int kHeaderFontPx = 11;
// The padding and line repeat numbers written in the constructor's style sheet. Change them
// together, or the header is measured differently from how it is drawn.
constexpr int kHeaderPadding = 8;
constexpr int kHeaderLine = 2;
constexpr int kBodyWidth = kIpTableCardWidth - 40; // the card's padding on both sides
const QColor kConflictBackground = palette::kRed50;
const QColor kConflictRed = palette::kRed600;
const QColor kSummaryText = palette::kRed800;
const QString kWarningIcon = QStringLiteral("triangle-exclamation-point");

// The order must match the cells array in setTable, and the number of entries that of
// sim::kIpTableColumns: fitColumns expects an item in every column.
enum Column { Name, Type, Address, Mask, Domain, Vlan, Status };

// Set on a cell whose text had to be elided: its tooltip then starts with the whole text.
constexpr int kCutRole = Qt::UserRole + 1;

// A cell that makes its tooltip when the view asks for it: the conflict explanation of a row names
// every other row on its address, thousands when a whole network shares one.
class IpTableItem : public QTableWidgetItem {
public:
    // `row` is an index into the shared table's rows and must be valid, since data() uses it
    // unchecked.
    IpTableItem(const QString& text, std::shared_ptr<const sim::IpTable> table, std::size_t row)
        : QTableWidgetItem(text), m_table(std::move(table)), m_row(row) {}

    // Other roles go to the base class. For a tooltip, an elided cell in a conflict row gives its
    // text, a line break and the explanation; a whole cell in a row without conflict gives an
    // invalid QVariant, so no tooltip appears.
    QVariant data(int role) const override {
        if (role != Qt::ToolTipRole)
            return QTableWidgetItem::data(role);
        QStringList tip;
        if (QTableWidgetItem::data(kCutRole).toBool())
            tip << text();
        const auto& line = m_table->rows[m_row];
        if (line.conflict)
            tip << QString::fromStdString(sim::conflictTooltip(*m_table, line));
        return tip.isEmpty() ? QVariant() : QVariant(tip.join(QLatin1Char('\n')));
    }

private:
    // Shared by all cells of one filling, so the rows live until the last of those cells is
    // replaced or removed.
    std::shared_ptr<const sim::IpTable> m_table;
    std::size_t m_row;
};

} // namespace

IpTableDialog::IpTableDialog(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ipTableDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_summaryBox = new QFrame(this);
    m_summaryBox->setObjectName(QStringLiteral("ipTableSummary"));
    // The selector names the box because a bare QFrame rule would also put the border around the
    // labels inside it, as QLabel is a QFrame.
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
    // Otherwise QLabel guesses the format, and text that looks like markup would be rendered as
    // such.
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
    m_table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Only fitColumns sets the widths. They already add up to the viewport's width, so neither the
    // user nor a stretched last section may alter them.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_delegate = new TableCellDelegate(m_table, kRowHeight);
    m_table->setItemDelegate(m_delegate);
    // The viewport is watched rather than the table, because its width also changes when the
    // vertical scroll bar comes or goes.
    m_table->viewport()->installEventFilter(this);
    // A narrow column wraps its title rather than cut it; the header grows to fit (fitColumns).
    m_table->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    m_table->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setWordWrap(true);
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

    // Starts in the empty state, so that the text, the visibility and the sizes are consistent
    // before the first network arrives. It needs all the widgets made above.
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

    const auto shown = std::make_shared<const sim::IpTable>(table);
    m_table->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const auto& row = table.rows[static_cast<std::size_t>(r)];
        const QString cells[] = {QString::fromStdString(model::shownText(row.label)),
                                 QString::fromStdString(row.typeKey),
                                 QString::fromStdString(row.ipAddress),
                                 QString::fromStdString(row.subnetMask),
                                 QString::fromStdString(row.domain),
                                 QString::fromStdString(row.vlan),
                                 QString::fromStdString(row.status)};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new IpTableItem(cells[c], shown, static_cast<std::size_t>(r));
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(c == Address || c == Mask ? mono : base);
            if (row.conflict)
                item->setBackground(kConflictBackground);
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

std::vector<int> IpTableDialog::columnWidthsFor(int available) const {
    // Sized to the content; a narrow card wraps the cells rather than scroll sideways. Addresses
    // and masks stay whole as long as there is any room for them.
    const QFontMetrics title(headerFont());
    std::vector<ColumnNeeds> needs;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        const QString text = m_table->horizontalHeaderItem(c)->text();
        int word = 0;
        for (const auto& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            word = std::max(word, title.horizontalAdvance(part));
        // The title sets the starting point and the cells can only raise it. With words of 30 and
        // 50 px and a 4 px space, the column wants 84 + 16 = 100 px and needs at least 50 + 16 =
        // 66. With no rows, the titles alone decide.
        ColumnNeeds need{title.horizontalAdvance(text) + 2 * kHeaderPadding,
                         word + 2 * kHeaderPadding, c == Address || c == Mask};
        for (int r = 0; r < m_table->rowCount(); ++r) {
            const QModelIndex index = m_table->model()->index(r, c);
            need.natural = std::max(need.natural, m_delegate->naturalWidth(index));
            need.minimum = std::max(need.minimum, m_delegate->minimumWidth(index));
        }
        needs.push_back(need);
    }
    return fitColumnWidths(needs, available);
}

// The tallest cell at these widths decides, but a row is never lower than kRowHeight.
int IpTableDialog::rowHeightFor(int row, const std::vector<int>& widths) const {
    int height = kRowHeight;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        height = std::max(height, m_delegate->heightAt(m_table->model()->index(row, c),
                                                       widths[static_cast<std::size_t>(c)]));
    return height;
}

// Rebuilds the font that the style sheet gives the header sections, so that titles are measured as
// they are drawn.
QFont IpTableDialog::headerFont() const {
    QFont font = m_table->font();
    font.setPixelSize(kHeaderFontPx);
    font.setBold(true);
    return font;
}

// Finds the title that wraps onto the most lines and makes the whole header that tall.
int IpTableDialog::headerHeightFor(const std::vector<int>& widths) const {
    const QFontMetrics title(headerFont());
    int lines = 1;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // At least 1 px, since a very narrow column can be smaller than its own padding.
        const int room = std::max(1, widths[static_cast<std::size_t>(c)] - 2 * kHeaderPadding);
        const QRect box = title.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap,
                                             m_table->horizontalHeaderItem(c)->text());
        // Rounds to the nearest whole line, as a text box need not be an exact multiple of the
        // line spacing. With a spacing of 14, a box of 27 gives (27 + 7) / 14 = 2 lines, and the
        // header becomes 2 * 14 + 16 + 2 = 46 px.
        lines = std::max(lines, (box.height() + title.lineSpacing() / 2) / title.lineSpacing());
    }
    return lines * title.lineSpacing() + 2 * kHeaderPadding + kHeaderLine;
}

void IpTableDialog::fitColumns() {
    const auto widths = columnWidthsFor(m_table->viewport()->width());
    auto* header = m_table->horizontalHeader();
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
    header->setFixedHeight(headerHeightFor(widths));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        m_table->setRowHeight(r, rowHeightFor(r, widths));
        for (int c = 0; c < m_table->columnCount(); ++c) {
            // A cell that had to be elided shows its whole text on hovering, above the conflict
            // explanation of its row.
            const bool cut = m_delegate->isCut(m_table->model()->index(r, c),
                                               widths[static_cast<std::size_t>(c)]);
            // Stored for whole cells too, so that a column that has become wide enough drops the
            // extra tooltip line.
            m_table->item(r, c)->setData(kCutRole, cut);
        }
    }
}

// The viewport already has its new width when this event arrives. The event is passed on, so the
// table still handles the resize itself.
bool IpTableDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

QSize IpTableDialog::sizeHint() const {
    return {kBodyWidth, heightForWidth(kBodyWidth)};
}

// A parent layout asks for heightForWidth only when this is true.
bool IpTableDialog::hasHeightForWidth() const {
    return true;
}

int IpTableDialog::heightForWidth(int width) const {
    int height = 0;
    // isHidden rather than isVisible: before the dialog is shown, isVisible is false for every
    // child and the box would not be counted.
    if (!m_summaryBox->isHidden()) {
        // A negative height means the box does not depend on its width, and its size hint is used
        // instead.
        const int box = m_summaryBox->heightForWidth(width);
        height += (box >= 0 ? box : m_summaryBox->sizeHint().height()) + layout()->spacing();
    }
    // The table is hidden when this text shows, so its header and rows do not count.
    if (!m_emptyText->isHidden())
        return height + m_emptyText->heightForWidth(width);
    // All rows without scrolling, wrapped as they will be at this width; the frame caps the
    // height and the table scrolls then.
    const auto widths = columnWidthsFor(width);
    // For example, a one-line header of 14 + 16 + 2 = 32 px and three rows of 34 make 134. A
    // summary box of 40 px adds 52, its 12 px of spacing included.
    height += headerHeightFor(widths);
    for (int r = 0; r < m_table->rowCount(); ++r)
        height += rowHeightFor(r, widths);
    return height;
}

IpTableWindow createIpTableWindow(QWidget* window) {
    auto* frame = new FloatingDialog(QStringLiteral("table"), QStringLiteral("IP-tabel"), window);
    frame->setObjectName(QStringLiteral("ipTableWindow"));
    CardSize size;
    size.width = kIpTableCardWidth;
    frame->setCardSize(size);
    auto* body = new IpTableDialog;
    // The table scrolls its own rows, which keeps the header in view while they move.
    frame->setBody(body, FloatingDialog::BodyScroll::Own);
    frame->addCloseFooter();
    return {frame, body};
}

} // namespace zyp::app
