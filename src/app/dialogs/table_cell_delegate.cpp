/*
 * Measures and paints table cells whose text wraps to the column's width. The text is split into
 * pieces that a line may end after, and linesAt packs these into lines for a given width. Row
 * height, the test for elided text and painting go through linesAt with the same font and side
 * space, so a row sized by heightAt holds what paint draws at that width. The natural and minimum
 * widths tell a table how far a column can shrink before text has to wrap or be cut.
 */
#include "dialogs/table_cell_delegate.h"

#include "style/palette.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QTableView>
#include <algorithm>

namespace zyp::app {

namespace {

constexpr int kCellPadding = 8;
constexpr int kLinePadding = 8; // above and below the lines of a wrapped cell
constexpr int kIconGap = 6;
const QColor kRowLine = palette::kSlate100;

// A piece of text that a line may end after: a word up to a space, or the part of a word up to
// a hyphen or an underscore ("EnterpriseRouter-", "1"; "ROUTER_", "CONSUMER").
struct Piece {
    QString text;
    bool spaceAfter = false;
};

// Collects characters until a space, hyphen or underscore ends the piece. The space is dropped and
// noted in spaceAfter, while the other two stay on the piece they end: "ROUTER_CONSUMER 1" gives
// "ROUTER_", "CONSUMER" with spaceAfter, and "1".
QList<Piece> piecesOf(const QString& text) {
    QList<Piece> pieces;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            // Leading and repeated spaces arrive here with nothing collected, and must not add an
            // empty piece.
            if (!current.isEmpty())
                pieces.append({current, true});
            current.clear();
            continue;
        }
        current += c;
        if (c == QLatin1Char('-') || c == QLatin1Char('_')) {
            pieces.append({current, false});
            current.clear();
        }
    }
    if (!current.isEmpty())
        pieces.append({current, false});
    return pieces;
}

} // namespace

TableCellDelegate::TableCellDelegate(QTableView* table, int minimumRowHeight)
    : QStyledItemDelegate(table), m_table(table), m_minimumRowHeight(minimumRowHeight) {}

QFont TableCellDelegate::fontOf(const QModelIndex& index) const {
    const QVariant font = index.data(Qt::FontRole);
    // Measuring and painting both have to take the font from here, or lines would break at other
    // places than they were measured for.
    return font.canConvert<QFont>() ? font.value<QFont>() : m_table->font();
}

int TableCellDelegate::chromeWidth(const QModelIndex& index) const {
    const bool icon = !index.data(Qt::DecorationRole).value<QIcon>().isNull();
    // 16 px without an icon; with one 16 px wide it is 16 + 16 + 6 = 38. paint lays out the same
    // parts by itself, so change both together.
    return 2 * kCellPadding + (icon ? m_table->iconSize().width() + kIconGap : 0);
}

int TableCellDelegate::naturalWidth(const QModelIndex& index) const {
    const QFontMetrics metrics(fontOf(index));
    return chromeWidth(index) + metrics.horizontalAdvance(index.data().toString());
}

// At this width linesAt has room for exactly the widest piece, so nothing is elided; one pixel
// less and that piece is cut.
int TableCellDelegate::minimumWidth(const QModelIndex& index) const {
    const QFontMetrics metrics(fontOf(index));
    int widest = 0;
    for (const auto& piece : piecesOf(index.data().toString()))
        widest = std::max(widest, metrics.horizontalAdvance(piece.text));
    return chromeWidth(index) + widest;
}

// Fills each line greedily. If every character were 1 px wide and the room 8, "ROUTER_CONSUMER 1"
// would give "ROUTER_", "CONSUMER" and "1"; with a room of 7, "CONSUMER" would be elided and cut
// set.
TableCellDelegate::Lines TableCellDelegate::linesAt(const QModelIndex& index, int width) const {
    const QFontMetrics metrics(fontOf(index));
    // A column narrower than its padding and icon counts as no room, not as a negative width.
    const int room = std::max(0, width - chromeWidth(index));
    Lines out;
    QString line;
    bool space = false; // the line's last piece was followed by a space
    for (const auto& piece : piecesOf(index.data().toString())) {
        const QString joined = line.isEmpty()
                                   ? piece.text
                                   : line + (space ? QStringLiteral(" ") : QString()) + piece.text;
        space = piece.spaceAfter;
        if (metrics.horizontalAdvance(joined) <= room) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            out.lines << line;
        line = piece.text;
        // Too wide even alone, the piece takes a line of its own; clearing the line makes the next
        // piece start afresh.
        if (metrics.horizontalAdvance(piece.text) > room) {
            out.lines << metrics.elidedText(piece.text, Qt::ElideRight, room);
            out.cut = true;
            line.clear();
        }
    }
    if (!line.isEmpty())
        out.lines << line;
    return out;
}

int TableCellDelegate::heightAt(const QModelIndex& index, int width) const {
    const QFontMetrics metrics(fontOf(index));
    const auto lines = static_cast<int>(linesAt(index, width).lines.size());
    // Empty text has no lines and gets the minimum. With a minimum of 40 and a line spacing of 16,
    // one line needs 32 and gets 40, while two get 48.
    return std::max(m_minimumRowHeight, lines * metrics.lineSpacing() + 2 * kLinePadding);
}

bool TableCellDelegate::isCut(const QModelIndex& index, int width) const {
    return linesAt(index, width).cut;
}

QSize TableCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The height belongs to the column's present width, not to the natural width beside it, so it
    // has to be asked for again after a column is resized.
    return {naturalWidth(index), heightAt(index, m_table->columnWidth(index.column()))};
}

void TableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QRect& cell = option.rect;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        painter->fillRect(cell, background.value<QBrush>());
    // bottom() is the last pixel row inside the cell, so the background has to be filled first or
    // it would cover the line.
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), kRowLine);

    int left = cell.left() + kCellPadding;
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
        const QSize size = m_table->iconSize();
        icon.paint(painter, QRect(QPoint(left, cell.center().y() - size.height() / 2), size));
        left += size.width() + kIconGap;
    }

    const QFont font = fontOf(index);
    const QFontMetrics metrics(font);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->save();
    painter->setFont(font);
    painter->setPen(foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                    : option.palette.color(QPalette::Text));
    const auto lines = linesAt(index, cell.width()).lines;
    const int lineHeight = metrics.lineSpacing();
    // The 1 keeps the row line out of the centring: two 16 px lines in a 49 px cell start (49 - 1
    // - 32) / 2 = 8 px down.
    int top = cell.top() + (cell.height() - 1 - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const auto& line : lines) {
        painter->drawText(QRect(left, top, cell.right() - kCellPadding - left + 1, lineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
    painter->restore();
}

} // namespace zyp::app
