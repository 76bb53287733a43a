/*
 * Lays out one table block as a grid of word-wrapping labels inside a scroll area. The constructor
 * makes the labels and measures their text, deriving for each column a minimum from its widest
 * word and a stretch from its longest text; the minimums add up to m_minimumWidth. The size
 * methods work from that sum: at or above it the table follows the given width, below it the table
 * keeps the sum and scrolls sideways.
 */
#include "help/help_table_block.h"

#include "host/qt_text.h"
#include "shell/floating_dialog.h"
#include "style/palette.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace zyp::app {

namespace {

// Has to equal the 10px side padding of QLabel in tableSheet(), because column widths are measured
// from the bare text and the padding is added by hand.
constexpr int kCellPaddingX = 10;
constexpr int kBorder = 1;
constexpr int kFirstColumnMinimum = 110;
constexpr int kScrollBarHeight = 10;

// The cells' 7px radius is the frame's 8px less its 1px border, so the header background follows
// the inside of the rounded corner. The attribute selectors match properties that addCell sets on
// each label.
QString tableSheet() {
    return palette::sheet(
        QStringLiteral(
            "QFrame#helpTable { background: %1; border: 1px solid %2; border-radius: 8px; }"
            "QLabel { padding: 8px 10px; border: none; border-bottom: 1px solid %3;"
            " background: transparent; color: %4; }"
            "QLabel[head=\"true\"] { background: %5; color: %6;"
            " border-bottom: 1px solid %2; }"
            "QLabel[corner=\"left\"] { border-top-left-radius: 7px; }"
            "QLabel[corner=\"right\"] { border-top-right-radius: 7px; }"
            "QLabel[corner=\"both\"] { border-top-left-radius: 7px;"
            " border-top-right-radius: 7px; }"
            "QLabel[lastRow=\"true\"] { border-bottom: none; }"
            "QLabel[first=\"true\"] { color: %7; }"),
        palette::kWhite, palette::kSlate200, palette::kSlate100, palette::kSlate700,
        palette::kSlate50, palette::kSlate500, palette::kSlate800);
}

// The widest single word of `text`: a column never gets narrower, so no word is broken.
int widestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const auto& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

HelpTableBlock::HelpTableBlock(const help::Block& block, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("helpTableBlock"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    applyThinScrollBars(this);

    auto* table = new QFrame;
    table->setObjectName(QStringLiteral("helpTable"));
    table->setStyleSheet(tableSheet());
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    grid->setSpacing(0);

    QFont headFont = font();
    headFont.setPixelSize(11);
    headFont.setBold(true);
    QFont bodyFont = font();
    bodyFont.setPixelSize(13);
    QFont firstFont = bodyFont;
    firstFont.setWeight(QFont::DemiBold);

    const int columns = static_cast<int>(block.headers.size());
    const int rows = static_cast<int>(block.rows.size());
    std::vector<int> columnMinimum(static_cast<std::size_t>(columns), 0);
    std::vector<int> columnNatural(static_cast<std::size_t>(columns), 0);
    // Makes one label, widens its column's two measures where needed and files the label in
    // m_cells, which must therefore have its lines before the first call.
    auto addCell = [&](int row, int column, const QString& text, const QFont& cellFont) {
        auto* label = new QLabel(text, table);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFont(cellFont);
        label->setProperty("head", row == 0);
        label->setProperty("first", row > 0 && column == 0);
        // Body rows sit at grid rows 1 to `rows`, so this marks the last one, or the header line
        // when there is no body.
        label->setProperty("lastRow", row == rows);
        if (row == 0 && (column == 0 || column == columns - 1))
            label->setProperty("corner", columns == 1 ? "both" : column == 0 ? "left" : "right");
        const QFontMetrics metrics(cellFont);
        auto& minimum = columnMinimum[static_cast<std::size_t>(column)];
        minimum = std::max(minimum, widestWord(metrics, text) + 2 * kCellPaddingX);
        auto& natural = columnNatural[static_cast<std::size_t>(column)];
        natural = std::max(natural, metrics.horizontalAdvance(text) + 2 * kCellPaddingX);
        grid->addWidget(label, row, column);
        m_cells[static_cast<std::size_t>(row)].push_back(label);
    };
    m_cells.resize(static_cast<std::size_t>(rows) + 1);
    for (int c = 0; c < columns; ++c)
        addCell(0, c, qtText(block.headers[static_cast<std::size_t>(c)]).toUpper(), headFont);
    for (int r = 0; r < rows; ++r) {
        const auto& cells = block.rows[static_cast<std::size_t>(r)];
        // Counts by the headers: a shorter row is filled up with empty cells and surplus cells are
        // dropped, so every line of m_cells has `columns` entries, as the minimum-width loop below
        // requires.
        for (int c = 0; c < columns; ++c) {
            const auto index = static_cast<std::size_t>(c);
            addCell(r + 1, c, index < cells.size() ? qtText(cells[index]) : QString(),
                    c == 0 ? firstFont : bodyFont);
        }
    }
    if (columns > 0)
        columnMinimum[0] = std::max(columnMinimum[0], kFirstColumnMinimum);
    // With widest words of 60 and 45 px, two columns need 80 and 65; the first is raised to 110,
    // and with both borders the minimum becomes 110 + 65 + 2 = 177.
    m_minimumWidth = 2 * kBorder;
    for (int c = 0; c < columns; ++c) {
        const int minimum = columnMinimum[static_cast<std::size_t>(c)];
        for (const auto& line : m_cells)
            line[static_cast<std::size_t>(c)]->setMinimumWidth(minimum);
        m_minimumWidth += minimum;
        // The room beyond the minimum goes to the columns by the length of their longest line,
        // so a short first column does not take half the table.
        grid->setColumnStretch(c, std::max(minimum, columnNatural[static_cast<std::size_t>(c)]));
    }
    table->setMinimumWidth(m_minimumWidth);
    setWidget(table);
    m_table = table;
}

QLabel* HelpTableBlock::cell(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_cells.size()))
        return nullptr;
    const auto& line = m_cells[static_cast<std::size_t>(row)];
    return column >= 0 && column < static_cast<int>(line.size())
               ? line[static_cast<std::size_t>(column)]
               : nullptr;
}

// At a width of 150 against a minimum of 177, the result is the table's height at 177 plus 10 for
// the scroll bar; at 400 it is the height at 400 with nothing added.
int HelpTableBlock::heightForWidth(int width) const {
    const bool scrolls = width < m_minimumWidth;
    const int tableHeight = m_table->heightForWidth(std::max(width, m_minimumWidth));
    // QWidget::heightForWidth gives -1 when nothing in the layout depends on the width, as in a
    // table without cells; the minimum hint then takes its place.
    return std::max(tableHeight, m_table->minimumSizeHint().height()) +
           (scrolls ? kScrollBarHeight : 0);
}

QSize HelpTableBlock::sizeHint() const {
    return {m_minimumWidth, heightForWidth(m_minimumWidth)};
}

QSize HelpTableBlock::minimumSizeHint() const {
    // Any width: narrower than the table, it scrolls.
    return {kFirstColumnMinimum, heightForWidth(kFirstColumnMinimum)};
}

void HelpTableBlock::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The height depends on the width: the surrounding layout asks again.
    const int wanted = heightForWidth(width());
    // Asked only on a mismatch, so that a resize to the wanted height ends the round of layouts.
    if (wanted != height())
        updateGeometry();
}

} // namespace zyp::app
